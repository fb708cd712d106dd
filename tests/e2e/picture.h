#pragma once

#include <QImage>
#include <QRect>

#include <functional>

// Simple measures of a screenshot.
namespace picture {

inline int Luma(QRgb p) {
  return (qRed(p) * 299 + qGreen(p) * 587 + qBlue(p) * 114) / 1000;
}

// Fraction of the pixels in `area` (excluding `skip`) for which `test` holds.
inline double Fraction(const QImage& image, const QRect& area,
                       const std::function<bool(QRgb)>& test, const QRect& skip = {}) {
  long hits = 0, total = 0;
  const QRect r = area.intersected(image.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      if (skip.contains(x, y)) continue;
      ++total;
      if (test(image.pixel(x, y))) ++hits;
    }
  return total ? double(hits) / double(total) : 0.0;
}

inline bool Dark(QRgb p) {
  return Luma(p) < 24;
}
inline bool Bright(QRgb p) {
  return Luma(p) > 80;
}
inline bool Black(QRgb p) {
  return qRed(p) < 8 && qGreen(p) < 8 && qBlue(p) < 8;
}
// The camera picture's yellow marker.
inline bool Yellow(QRgb p) {
  return qRed(p) > 170 && qGreen(p) > 150 && qBlue(p) < 110;
}

// The warning callout's dark ground and its light text.
inline bool CalloutGround(QRgb p) {
  return qRed(p) >= 26 && qRed(p) <= 52 && qGreen(p) >= 30 && qGreen(p) <= 56 && qBlue(p) >= 36 &&
         qBlue(p) <= 62 && qBlue(p) > qRed(p);
}
inline bool CalloutInk(QRgb p) {
  return qRed(p) > 200 && qGreen(p) > 190 && qBlue(p) > 150;
}
// The callout with readable text somewhere in `area`.
inline bool CalloutIn(const QImage& shot, const QRect& area) {
  return Fraction(shot, area, CalloutGround) > 0.03 && Fraction(shot, area, CalloutInk) > 0.002;
}

// Centre of the pixels for which `test` holds, or (-1, -1).
inline QPoint Centroid(const QImage& image, const QRect& area,
                       const std::function<bool(QRgb)>& test) {
  long sx = 0, sy = 0, n = 0;
  const QRect r = area.intersected(image.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (test(image.pixel(x, y))) {
        sx += x;
        sy += y;
        ++n;
      }
  return n ? QPoint(int(sx / n), int(sy / n)) : QPoint(-1, -1);
}

}  // namespace picture
