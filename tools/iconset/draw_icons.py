#!/usr/bin/env python3
"""Draws the Quenvale icon artwork as SVG Tiny 1.2 files.

The SVGs in resources/icons/ and resources/appicon/ are the sources the program and the build
use; this script is how they were made and how to change them: edit a number here, run

    python3 tools/iconset/draw_icons.py

and look at the contact sheet that the ImageBook tests write (icon-contact-sheet.png in the build
tree). The build never runs this script.

Qt SVG (6.4) renders SVG Tiny: no clip paths, masks or filters. Shapes that must stay inside the
almond of an eye (the pupil, its band, the human iris) are therefore clipped here, as polygons,
against the convex almond.

Layout of the set (128 x 128 user units, centre 64,64):
  frame.svg   the shared frame: cream disc (#FFF6E1) with a near-black ring (#010101) from
              radius 54 to 64. ImageBook renders it under every symbol.
  <name>.svg  one symbol each on a transparent background, kept inside radius ~58 so that the
              anti-aliased rim of the disc (and so the alpha mask) is the frame's alone.
  camera_back has no SVG: ImageBook mirrors the rendered camera_front.
  ../appicon/quenvale.svg  the reptile eye of eye_snake alone, cropped to its bounds.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, 'resources', 'icons')
APP = os.path.join(os.path.dirname(OUT), 'appicon')
os.makedirs(OUT, exist_ok=True)
os.makedirs(APP, exist_ok=True)

def f(v):
    s = ('%.2f' % v).rstrip('0').rstrip('.')
    return '0' if s == '-0' else s

HEAD = ('<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
        'width="128" height="128" viewBox="0 0 128 128">\n')

def write(name, title, body, folder=OUT, head=HEAD):
    with open(os.path.join(folder, name + '.svg'), 'w') as fh:
        fh.write(head)
        fh.write('  <title>%s</title>\n' % title)
        fh.write(body)
        fh.write('</svg>\n')


# ---------- geometry helpers (no clipping in SVG Tiny: clip convex shapes here) ----------
def cubic_pts(p0, p1, p2, p3, n=48):
    out = []
    for i in range(1, n + 1):
        t = i / n; u = 1 - t
        out.append((u*u*u*p0[0] + 3*u*u*t*p1[0] + 3*u*t*t*p2[0] + t*t*t*p3[0],
                    u*u*u*p0[1] + 3*u*u*t*p1[1] + 3*u*t*t*p2[1] + t*t*t*p3[1]))
    return out

def closed_cubics(start, segs):
    pts = [start]; cur = start
    for (c1, c2, e) in segs:
        pts += cubic_pts(cur, c1, c2, e); cur = e
    return pts[:-1]

def circle_pts(cx, cy, r, n=160):
    return [(cx + r * math.cos(2 * math.pi * i / n), cy + r * math.sin(2 * math.pi * i / n)) for i in range(n)]

def area(poly):
    return sum(poly[i][0] * poly[(i+1) % len(poly)][1] - poly[(i+1) % len(poly)][0] * poly[i][1] for i in range(len(poly))) / 2

def clip(subject, clipper):
    # Sutherland-Hodgman; clipper must be convex
    if area(clipper) < 0: clipper = clipper[::-1]
    out = subject
    for i in range(len(clipper)):
        a, b = clipper[i], clipper[(i + 1) % len(clipper)]
        inside = lambda p: (b[0]-a[0])*(p[1]-a[1]) - (b[1]-a[1])*(p[0]-a[0]) >= 0
        def inter(p, q):
            x1, y1 = p; x2, y2 = q; x3, y3 = a; x4, y4 = b
            den = (x1-x2)*(y3-y4) - (y1-y2)*(x3-x4)
            t = ((x1-x3)*(y3-y4) - (y1-y3)*(x3-x4)) / den
            return (x1 + t*(x2-x1), y1 + t*(y2-y1))
        inp = out; out = []
        if not inp: break
        s = inp[-1]
        for e in inp:
            if inside(e):
                if not inside(s): out.append(inter(s, e))
                out.append(e)
            elif inside(s):
                out.append(inter(s, e))
            s = e
    return out

def poly_d(poly):
    # drop points closer than 0.35 px to keep the markup small
    kept = [poly[0]]
    for p in poly[1:]:
        if math.hypot(p[0]-kept[-1][0], p[1]-kept[-1][1]) >= 0.35: kept.append(p)
    return 'M ' + ' '.join('%s %s' % (f(x), f(y)) for x, y in kept) + ' Z'

def lens(top, bottom, half):
    # vertical lens from top to bottom, widest (about 0.75*half) in the middle
    (x, y0), y1 = top, bottom[1]
    h = y1 - y0
    return closed_cubics(top, [((x + half, y0 + 0.28*h), (x + half, y1 - 0.28*h), (x, y1)),
                               ((x - half, y1 - 0.28*h), (x - half, y0 + 0.28*h), (x, y0))])

# ---------- frame ----------
write('frame', 'Quenvale icon frame: cream disc with a near-black ring (outer radius 64, inner 54)',
      '  <circle cx="64" cy="64" r="59" fill="#FFF6E1" stroke="#010101" stroke-width="10"/>\n')

# ---------- cine camera ----------
def reel(cx, cy, r):
    s = '      <circle cx="%s" cy="%s" r="%s"/>\n' % (f(cx), f(cy), f(r))
    holes = ''
    for k in range(5):
        a = math.radians(-90 + 72 * k + 18)
        holes += '      <circle cx="%s" cy="%s" r="%s"/>\n' % (f(cx + 0.52 * r * math.cos(a)), f(cy + 0.52 * r * math.sin(a)), f(0.2 * r))
    holes += '      <circle cx="%s" cy="%s" r="%s"/>\n' % (f(cx), f(cy), f(0.12 * r))
    return s, holes

def camera():
    # local coordinates, camera centred near the origin
    r1 = reel(-21, -19, 13.5)
    r2 = reel(7, -19, 13.5)
    body = '      <rect x="-37" y="-4" width="52" height="28" rx="4"/>\n'
    neck = '      <rect x="14" y="4" width="6" height="12"/>\n'
    hood = '      <path d="M 19 6 L 40 -3 L 40 23 L 19 14 Z"/>\n'
    s = '    <g fill="#5D5D5D">\n' + r1[0] + r2[0] + body + neck + hood + '    </g>\n'
    s += '    <g fill="#292727">\n' + r1[1] + r2[1] + '    </g>\n'
    return s

CAM_SHIFT = (62.5, 66)
def camera_group(scale=1.0, dx=0.0, dy=0.0):
    t = 'translate(%s %s)' % (f(CAM_SHIFT[0] * 1 + dx), f(CAM_SHIFT[1] + dy))
    if scale != 1.0:
        t += ' scale(%s)' % f(scale)
    return '  <g transform="%s">\n' % t + camera() + '  </g>\n'

write('camera_on', 'Camera on: a grey cine camera', camera_group())

def polar(r, deg):
    a = math.radians(deg)
    return 64 + r * math.cos(a), 64 + r * math.sin(a)

x1, y1 = polar(57, 135)
x2, y2 = polar(57, -45)
h1 = polar(49, 135); h2 = polar(49, -45)
bar = ('  <path d="M %s %s L %s %s" stroke="#FFF6E1" stroke-width="15" fill="none"/>\n' % (f(h1[0]), f(h1[1]), f(h2[0]), f(h2[1])) +
       '  <path d="M %s %s L %s %s" stroke="#000000" stroke-width="8" fill="none"/>\n' % (f(x1), f(y1), f(x2), f(y2)))
write('camera_off', 'Camera off: the cine camera crossed by a black bar', camera_group() + bar)

# ---------- switch camera ----------
def arrow(r, start, end, width, head_half, head_len):
    # arc from start to end degrees, going counter-clockwise on screen (decreasing angle)
    sx, sy = polar(r, start); ex, ey = polar(r, end)
    large = 1 if (start - end) > 180 else 0
    d = 'M %s %s A %s %s 0 %d 0 %s %s' % (f(sx), f(sy), f(r), f(r), large, f(ex), f(ey))
    a = math.radians(end)
    tx, ty = math.sin(a), -math.cos(a)      # travel direction
    nx, ny = math.cos(a), math.sin(a)       # outward normal
    # arrow head: base across the arc at the end point, tip ahead along the circle
    tip = polar(r, end - math.degrees(head_len / r))
    b1 = (ex + nx * head_half, ey + ny * head_half)
    b2 = (ex - nx * head_half, ey - ny * head_half)
    # pull the base back slightly so the stroke end is hidden by the head
    back = 1.0
    b1 = (b1[0] - tx * back, b1[1] - ty * back); b2 = (b2[0] - tx * back, b2[1] - ty * back)
    return ('  <path d="%s" fill="none" stroke="#000000" stroke-width="%s"/>\n' % (d, f(width)) +
            '  <path d="M %s %s L %s %s L %s %s Z" fill="#000000"/>\n' % (f(b1[0]), f(b1[1]), f(tip[0]), f(tip[1]), f(b2[0]), f(b2[1])))

R = 41
sw = (camera_group(0.66, 1.5, -1.5) +
      arrow(R, 215, 104, 7.5, 9.5, 14) + arrow(R, 35, -76, 7.5, 9.5, 14))
write('camera_front', 'Front camera: the cine camera circled by two counter-clockwise arrows', sw)

# ---------- settings cog ----------
def cog(R1, R2, half, hole):
    pts = []
    d = ''
    da = math.degrees(math.asin(half / R1))
    for k in range(8):
        a = 45 * k - 90 + 22.5
        ar = math.radians(a)
        ux, uy = math.cos(ar), math.sin(ar); vx, vy = -uy, ux
        p_in1 = polar(R1, a - da)
        o1 = (64 + ux * R2 - vx * half, 64 + uy * R2 - vy * half)
        o2 = (64 + ux * R2 + vx * half, 64 + uy * R2 + vy * half)
        p_in2 = polar(R1, a + da)
        if k == 0:
            d += 'M %s %s ' % (f(p_in1[0]), f(p_in1[1]))
        else:
            d += 'A %s %s 0 0 1 %s %s ' % (f(R1), f(R1), f(p_in1[0]), f(p_in1[1]))
        d += 'L %s %s L %s %s L %s %s ' % (f(o1[0]), f(o1[1]), f(o2[0]), f(o2[1]), f(p_in2[0]), f(p_in2[1]))
    first = polar(R1, -90 + 22.5 - da)
    d += 'A %s %s 0 0 1 %s %s Z ' % (f(R1), f(R1), f(first[0]), f(first[1]))
    d += 'M %s 64 A %s %s 0 1 0 %s 64 A %s %s 0 1 0 %s 64 Z' % (f(64 + hole), f(hole), f(hole), f(64 - hole), f(hole), f(hole), f(64 + hole))
    return d

write('settings', 'Settings: a dark cog wheel with eight square teeth',
      '  <path d="%s" fill="#1E221C" fill-rule="evenodd" stroke="#888888" stroke-width="2" stroke-linejoin="round"/>\n' % cog(29, 41, 7, 11.5))

# ---------- about ----------
about = ('  <g transform="translate(64 72) skewX(-13) translate(-64 -72)" fill="#000000">\n'
         '    <path d="M 45 53 L 71 48 L 71 87 Q 71 91 75 91 L 81 91 L 81 97 L 47 97 L 47 91 L 53 91 Q 57 91 57 87 L 57 61 Q 57 58 54 58 L 45 58 Z"/>\n'
         '  </g>\n'
         '  <circle cx="69" cy="33" r="8" fill="#000000"/>\n')
write('about_icon', 'About: a black italic serif letter i', about)

# ---------- eyes ----------
SNAKE_T = 'rotate(-9 64 64)'
EYE = 'M 18 66 C 36 44 84 40 110 62 C 90 86 42 90 18 66 Z'
EYE_POLY = closed_cubics((18, 66), [((36, 44), (84, 40), (110, 62)), ((90, 86), (42, 90), (18, 66))])
def snake_eye(transform):
    band = clip(lens((64, 38), (64, 92), 15), EYE_POLY)
    pupil = clip(lens((64, 40), (64, 90), 4.6), EYE_POLY)
    return ('  <g transform="%s">\n' % transform +
            '    <path d="%s" fill="#E0D15B"/>\n' % EYE +
            '    <path d="%s" fill="#D5C124"/>\n' % poly_d(band) +
            '    <path d="%s" fill="#000000"/>\n' % poly_d(pupil) +
            '    <ellipse cx="64.9" cy="57" rx="1.2" ry="3.6" fill="#A6A6A6"/>\n'
            '    <path d="%s" fill="none" stroke="#2D4B09" stroke-width="2.5" stroke-linejoin="round"/>\n' % EYE +
            '    <path d="M 23 64 C 19 66 16 67 12.5 66.5 C 16 70 20 71 26 70 Z M 104 58 C 108 58 111 57 114.5 55.5 C 113 61 110 65 105 67 Z" fill="#2D4B09"/>\n'
            '    <path d="M 111 63 C 94 47 64 42 40 48 C 30 50 22 44 17 30 C 32 36 46 32 66 31 C 90 30 106 42 111 63 Z" fill="#2D4B09"/>\n'
            '  </g>\n')
write('eye_snake', 'Snake view: a reptile eye with a slit pupil', snake_eye(SNAKE_T))

HEYE = 'M 20 67 C 40 43 88 43 108 67 C 88 90 40 90 20 67 Z'
HEYE_POLY = closed_cubics((20, 67), [((40, 43), (88, 43), (108, 67)), ((88, 90), (40, 90), (20, 67))])
human = ('  <path d="%s" fill="#F0EFEC"/>\n' % HEYE +
         '  <path d="%s" fill="#3C231B"/>\n' % poly_d(clip(circle_pts(64, 66, 18), HEYE_POLY)) +
         '  <circle cx="64" cy="66" r="8" fill="#000000"/>\n'
         '  <circle cx="70" cy="59.5" r="3.6" fill="#FFFFFF"/>\n'
         '  <path d="%s" fill="none" stroke="#1B1B1B" stroke-width="3" stroke-linejoin="round"/>\n' % HEYE +
         '  <path d="M 22 41 C 40 16 86 12 106 36 C 86 22 44 24 22 41 Z" fill="#000000" stroke="#000000" stroke-width="2" stroke-linejoin="round"/>\n')
write('eye_human', 'Human view: a human eye with a brown iris', human)

# ---------- application icon ----------
APPHEAD = ('<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
           'width="256" height="256" viewBox="10.5 5 104 104">\n')
write('quenvale', 'Quenvale: a reptile eye', snake_eye(SNAKE_T), folder=APP, head=APPHEAD)
