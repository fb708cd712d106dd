#!/usr/bin/env bash
# CPU of the whole program beside a GStreamer motion view of the same virtual camera, in one run.
#
#   bench/whole_program.sh [WIDTHxHEIGHT[:FORMAT] ...]
#
# FORMAT is the camera's: YUY2 (the default), I420, NV12 or MJPEG. Without arguments: YUY2 at
# 640x480, 1280x720 and 1920x1080, then 1920x1080 in I420, NV12 and MJPEG, the last as a USB
# webcam gives 1080p at 30 fps.
#
# QUENVALE_BUILD: the build folder (default build/); QUENVALE_PROGRAM: another binary to measure.
#
# Runs on a private X server with a window manager. Each subject runs alone for MEASURE_SECONDS
# (default 10) after WARMUP_SECONDS (default 4); its CPU time (user + system, all threads) comes
# from /proc/PID/stat. TOGETHER=1 runs the three at the same time over one window instead, so
# that load from elsewhere on a shared machine weighs on all three alike. The subjects, each on
# the virtual camera at the given size and format, 30 fps:
#   camera  - the camera alone into fakesink: the cost of producing the frames
#   gst     - GStreamer's videodiff (luma only) scaled to 640 wide into ximagesink; MJPEG decoded
#             by jpegdec first
#   program - Quenvale in its 640 x 480 window in snake view, camera started by a click
# The ratio is (program - camera) / (gst - camera): what each view costs on top of the camera.
# With MJPEG a further subject and its ratio, dec-r = (program - decode) / (gst - decode), what
# each view costs beyond decoding, which both do with the same jpegdec:
#   decode  - the camera and jpegdec alone into fakesink
# FLOOR=1 adds a fourth subject and its ratio, computed alike:
#   floor   - bench/paint_floor.cpp: a bare Qt widget repainting a 640 x 480 picture for every
#             frame through the same kind of hand-over, with no pixel work: what showing every
#             frame through Qt Widgets costs before the program does anything with the pixels
# ROUNDS (default 3) runs the three that many times, one after the other, and prints the median
# ratio, as the machine's other load moves single figures.
# Run as root with perf installed, it also counts the frames the program shows per second (an
# uprobe on FramePipeline::FinishFrame), to see that it keeps the camera's 30 fps.
# PROFILE=<folder> (with perf, as root) also records the program's profile over each input's last
# measuring window (`perf record -g`) into <folder>/<input>.perf.data, and writes where its time
# went, function by function, to <folder>/<input>.txt.
# MEMORY_LOAD=1 runs `stress-ng --stream 1` on the last core for the whole run: a memory-bandwidth
# load like a browser's on a laptop, under which a frame's passes over memory cost what they do
# there rather than what a large idle cache makes them cost.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUENVALE_BUILD:-$root/build}
if [ -z "${QUENVALE_IN_DESKTOP:-}" ]; then
  exec "$root/tests/e2e/with-desktop.sh" "$0" "$@"
fi
warmup=${WARMUP_SECONDS:-4}
seconds=${MEASURE_SECONDS:-10}
rounds=${ROUNDS:-3}
together=${TOGETHER:-0}
sizes=("$@")
[ ${#sizes[@]} -eq 0 ] &&
  sizes=(640x480 1280x720 1920x1080 1920x1080:I420 1920x1080:NV12 1920x1080:MJPEG)

program=${QUENVALE_PROGRAM:-$build/src/quenvale}
plugins="$build/tests/virtualcam/gst-plugins"
floor=""
needs=("$program" "$plugins")
if [ "${FLOOR:-0}" = 1 ]; then
  floor=$build/bench/quenvale_paint_floor
  needs+=("$floor")
fi
for need in "${needs[@]}"; do
  [ -e "$need" ] || { echo "missing $need: build first" >&2; exit 1; }
done
gst-inspect-1.0 videodiff >/dev/null 2>&1 ||
  { echo "videodiff missing: install gstreamer1.0-plugins-bad (scripts/install-deps.sh)" >&2; exit 1; }

scratch=$(mktemp -d)
stress_pid=""
frames_event=""
cleanup() {
  [ -n "$stress_pid" ] && { kill "$stress_pid" 2>/dev/null; wait "$stress_pid" 2>/dev/null; }
  [ -n "$frames_event" ] && perf probe -q -d "$frames_event" >/dev/null 2>&1
  rm -rf "$scratch"
}
trap cleanup EXIT
export GST_PLUGIN_PATH="$plugins"
export GST_REGISTRY="$scratch/registry.bin"
export QUENVALE_VCAM_COUNT=1
hz=$(getconf CLK_TCK)

ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# The frames-shown probe, when perf and the rights for it are there.
# shellcheck source=frames_probe.sh
. "$root/bench/frames_probe.sh"
frames_event=$(add_frames_probe "$program" quenvale_frame_shown)

if [ "${MEMORY_LOAD:-0}" = 1 ]; then
  command -v stress-ng >/dev/null ||
    { echo "stress-ng missing: install it (scripts/install-deps.sh)" >&2; exit 1; }
  stress-ng --stream 1 --taskset "$(($(nproc) - 1))" --quiet &
  stress_pid=$!
  echo "memory load: stress-ng --stream 1 on CPU $(($(nproc) - 1))"
fi

# CPU seconds per second of each process named over one measuring window, in the order given; 0
# for one that died.
measure() {
  local pid start=() end=() i
  sleep "$warmup"
  for pid in "$@"; do start+=("$(ticks "$pid" 2>/dev/null || echo -)")
  done
  sleep "$seconds"
  for pid in "$@"; do end+=("$(ticks "$pid" 2>/dev/null || echo -)")
  done
  for i in "${!start[@]}"; do
    awk -v a="${start[$i]}" -v b="${end[$i]}" -v hz="$hz" -v s="$seconds" \
      'BEGIN { printf "%.4f\n", (a == "-" || b == "-") ? 0 : (b - a) / hz / s }'
  done
}

stop() {
  kill "$@" 2>/dev/null || true
  wait "$@" 2>/dev/null || true
}

started=""
start_gst() {  # name, pipeline after the camera's caps; sets started
  local name=$1 caps=$2 rest=$3
  # shellcheck disable=SC2086
  gst-launch-1.0 -q quenvalevcamsrc camera=0 ! "$caps" ! $rest >"$scratch/$name.log" 2>&1 &
  started=$!
}

window_of() {  # title pattern: prints the visible window's id once it is there, or nothing
  local window=""
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -1)
    [ -n "$window" ] && break
    sleep 0.1
  done
  echo "$window"
}

start_program() {  # sets started, or leaves it empty when no window came
  local pid window x y w h
  started=""
  QT_QPA_PLATFORM=xcb "$program" >"$scratch/program.log" 2>&1 &
  pid=$!
  window=$(window_of '^Quenvale$')
  if [ -z "$window" ]; then
    stop "$pid"
    return
  fi
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  sleep 1  # the press guard after start
  # xwininfo, because xdotool misplaces a window that the window manager has reparented.
  read -r x y w h < <(xwininfo -id "$window" | awk -F: '
    /Absolute upper-left X/ { x = $2 } /Absolute upper-left Y/ { y = $2 }
    /Width/ { w = $2 } /Height/ { h = $2 } END { print x + 0, y + 0, w + 0, h + 0 }')
  xdotool mousemove --sync $((x + w / 2)) $((y + h * 4 / 10)) click 1  # the camera icon
  echo "window ${w}x${h}" >>"$scratch/program.log"
  started=$pid
}

start_floor() {  # caps; sets started, or leaves it empty when no window came
  local pid
  started=""
  QT_QPA_PLATFORM=xcb "$floor" "$1" >"$scratch/floor.log" 2>&1 &
  pid=$!
  if [ -z "$(window_of '^Quenvale paint floor$')" ]; then
    stop "$pid"
    return
  fi
  started=$pid
}

profile_dir=${PROFILE:-}
if [ -n "$profile_dir" ]; then
  mkdir -p "$profile_dir"
  profile_dir=$(cd "$profile_dir" && pwd)
fi
# Records the program over the measuring window, in the background; sets profiler.
profiler=""
profile() {
  profiler=""
  [ -n "$profile_dir" ] || return 0
  (sleep "$warmup" && perf record -q -g -e cpu-clock -p "$1" -o "$profile_dir/$size.perf.data" \
    -- sleep "$seconds" >/dev/null 2>&1) &
  profiler=$!
}

# Counts the program's frames over the measuring window, in the background; sets counter.
counter=""
count_frames() {
  counter=""
  rm -f "$scratch/frames"
  [ -n "$frames_event" ] || return 0
  (sleep "$warmup" && perf stat -x, -e "$frames_event" -p "$1" -o "$scratch/frames" \
    -- sleep "$seconds" >/dev/null 2>&1) &
  counter=$!
}

run_gst() {  # name, caps, pipeline: prints its CPU when run alone
  local pid
  start_gst "$@"
  pid=$started
  measure "$pid"
  stop "$pid"
}

run_program() {  # prints its CPU when run alone, 0 without a window
  local pid
  start_program
  [ -n "$started" ] || { echo 0; return; }
  pid=$started
  count_frames "$pid"
  profile "$pid"
  measure "$pid"
  [ -n "$counter" ] && wait "$counter" 2>/dev/null
  [ -n "$profiler" ] && wait "$profiler" 2>/dev/null
  stop "$pid"
}

# All three at once over the same window, so that the machine's other load weighs on each alike.
# caps, gst pipeline, decoder or nothing: prints camera, gst, program, floor and decode CPU, one per
# line (0 for a subject not run)
run_together() {
  local program_pid camera_pid gst_pid floor_pid="" decode_pid=""
  if [ -n "$floor" ]; then
    start_floor "$1"
    floor_pid=$started
    [ -n "$floor_pid" ] || { printf '0\n0\n0\n0\n0\n'; return; }
  fi
  start_program
  # shellcheck disable=SC2086
  [ -n "$started" ] || { stop $floor_pid; printf '0\n0\n0\n0\n0\n'; return; }
  program_pid=$started
  start_gst camera "$1" "fakesink sync=true"
  camera_pid=$started
  start_gst gst "$1" "$2"
  gst_pid=$started
  if [ -n "$3" ]; then
    start_gst decode "$1" "$3 ! fakesink sync=true"
    decode_pid=$started
  fi
  xdotool windowraise "$(xdotool search --onlyvisible --name '^Quenvale$' | tail -1)" 2>/dev/null || true
  count_frames "$program_pid"
  profile "$program_pid"
  local cpu
  # shellcheck disable=SC2086
  cpu=$(measure "$camera_pid" "$gst_pid" "$program_pid" $floor_pid $decode_pid)
  sed -n 1,3p <<<"$cpu"
  if [ -n "$floor_pid" ]; then sed -n 4p <<<"$cpu"; else echo 0; fi
  if [ -n "$decode_pid" ]; then tail -1 <<<"$cpu"; else echo 0; fi
  [ -n "$counter" ] && wait "$counter" 2>/dev/null
  [ -n "$profiler" ] && wait "$profiler" 2>/dev/null
  # shellcheck disable=SC2086
  stop "$program_pid" "$camera_pid" "$gst_pid" $floor_pid $decode_pid
}

run_floor() {  # caps: prints the floor's CPU when run alone
  local pid
  start_floor "$1"
  [ -n "$started" ] || { echo 0; return; }
  pid=$started
  measure "$pid"
  stop "$pid"
}

median() {  # what, ratios...: their median, lowest and highest for the current size
  local what=$1
  shift
  printf '%s\n' "$@" | sort -n |
    awk -v s="$size" -v what="$what" '{ r[NR] = $1 } END {
      m = NR % 2 ? r[(NR + 1) / 2] : (r[NR / 2] + r[NR / 2 + 1]) / 2
      printf "%-16s median %s %.2f of %d rounds (lowest %.2f, highest %.2f)\n", s, what, m, NR, r[1], r[NR]
    }'
}

printf '%-16s %8s %8s %8s %10s %10s %7s %5s' input camera gst program gst-cam program-cam ratio fps
[ -n "$floor" ] && printf ' %8s %10s %7s %5s' floor floor-cam floor-r fps
printf ' %8s %7s\n' decode dec-r
for size in "${sizes[@]}"; do
  format=YUY2
  [[ $size == *:* ]] && format=${size#*:}
  dimensions=${size%%:*}
  width=${dimensions%x*}
  height=${dimensions#*x}
  export QUENVALE_VCAM_SIZES=$dimensions:$format
  decoder=""
  case $format in
    YUY2 | I420 | NV12)
      caps="video/x-raw,format=$format,width=$width,height=$height,framerate=30/1" ;;
    MJPEG)
      caps="image/jpeg,width=$width,height=$height,framerate=30/1"
      decoder=jpegdec ;;
    *) echo "unknown camera format $format: YUY2, I420, NV12 or MJPEG" >&2; exit 1 ;;
  esac
  ratios=()
  floor_ratios=()
  decode_ratios=()
  view="${decoder:+$decoder ! }videoconvert ! video/x-raw,format=I420 ! videodiff ! videoscale ! \
video/x-raw,width=640,height=$((640 * height / width)) ! videoconvert ! ximagesink sync=true"
  for round in $(seq "$rounds"); do
    # Qt 6.4's camera pipeline now and then stalls after its first frame: try again.
    for _ in 1 2 3; do
      if [ "$together" = 1 ]; then
        results=$(run_together "$caps" "$view" "$decoder")
        camera=$(sed -n 1p <<<"$results")
        gst=$(sed -n 2p <<<"$results")
        prog=$(sed -n 3p <<<"$results")
        floor_cpu=$(sed -n 4p <<<"$results")
        decode_cpu=$(sed -n 5p <<<"$results")
      else
        camera=$(run_gst camera "$caps" "fakesink sync=true")
        # shellcheck disable=SC2086
        gst=$(run_gst gst "$caps" "$view")
        prog=$(run_program)
        floor_cpu=0
        [ -n "$floor" ] && floor_cpu=$(run_floor "$caps")
        decode_cpu=0
        [ -n "$decoder" ] && decode_cpu=$(run_gst decode "$caps" "$decoder ! fakesink sync=true")
      fi
      awk -v c="$camera" -v p="$prog" 'BEGIN { exit !(p > c) }' && break
      echo "  $size: the program's camera delivered no frames; trying again" >&2
    done
    fps=-
    if [ -s "$scratch/frames" ]; then
      fps=$(awk -F, -v s="$seconds" '$3 ~ /quenvale_frame_shown/ { printf "%.1f", $1 / s }' \
        "$scratch/frames")
    fi
    floor_fps=-
    if [ -n "$floor" ] && [ -s "$scratch/floor.log" ]; then
      floor_fps=$(awk '/^paint floor: 300 pictures in/ && $6 > 0 { f = sprintf("%.1f", 300 / $6) }
        END { print f ? f : "-" }' "$scratch/floor.log")
    fi
    line=$(awk -v s="$size" -v c="$camera" -v g="$gst" -v p="$prog" -v f="${fps:--}" \
      -v fl="$floor_cpu" -v ff="$floor_fps" -v withfloor="${floor:+1}" -v d="$decode_cpu" \
      -v withdecode="${decoder:+1}" 'BEGIN {
      gv = g - c; pv = p - c; fv = fl - c
      printf "%-16s %8.3f %8.3f %8.3f %10.3f %10.3f %7s %5s", s, c, g, p, gv, pv,
             (gv > 0 && pv > 0) ? sprintf("%.2f", pv / gv) : "n/a", f
      if (withfloor)
        printf " %8.3f %10.3f %7s %5s", fl, fv, (gv > 0 && fv > 0) ? sprintf("%.2f", fv / gv) : "n/a", ff
      if (withdecode)
        printf " %8.3f %7s", d, (g > d && p > d) ? sprintf("%.2f", (p - d) / (g - d)) : "n/a"
      else
        printf " %8s %7s", "-", "-"
      printf "\n"
    }')
    echo "$line"
    ratio=$(awk '{ print $7 }' <<<"$line")
    [ "$ratio" != n/a ] && ratios+=("$ratio")
    if [ -n "$floor" ]; then
      floor_ratio=$(awk '{ print $11 }' <<<"$line")
      [ "$floor_ratio" != n/a ] && floor_ratios+=("$floor_ratio")
    fi
    decode_ratio=$(awk '{ print $NF }' <<<"$line")
    [ -n "$decoder" ] && [ "$decode_ratio" != n/a ] && decode_ratios+=("$decode_ratio")
    if awk -v c="$camera" -v p="$prog" 'BEGIN { exit !(p <= c) }'; then
      echo "  the program used no more CPU than the camera alone: its figure is not valid" >&2
      cat "$scratch/program.log" >&2
    fi
  done
  [ ${#ratios[@]} -gt 0 ] && median ratio "${ratios[@]}"
  [ ${#floor_ratios[@]} -gt 0 ] && median "floor ratio" "${floor_ratios[@]}"
  [ ${#decode_ratios[@]} -gt 0 ] && median "ratio beyond decoding" "${decode_ratios[@]}"
  if [ -s "$profile_dir/$size.perf.data" ]; then
    # By library first: one without symbols (libjpeg's, say) splits into many addresses.
    for sort in dso dso,symbol; do
      perf report -i "$profile_dir/$size.perf.data" --no-children -g none --sort "$sort" \
        --percent-limit 0.5 --stdio 2>/dev/null | grep -v '^#' | grep . | sed -E 's/ +$//'
      echo
    done >"$profile_dir/$size.txt"
    echo "$size: profile in $profile_dir/$size.txt"
  fi

done
echo "CPU: $(awk -F': ' '/model name/ { print $2; exit }' /proc/cpuinfo)," \
  "$(awk -F': ' '/cache size/ { print $2; exit }' /proc/cpuinfo) cache per core as /proc/cpuinfo says," \
  "$(grep -qw avx512bw /proc/cpuinfo && echo with || echo without) AVX-512" \
  "${QUENVALE_SIMD:+(program held to $QUENVALE_SIMD by QUENVALE_SIMD)}"
echo "CPU in cores (CPU seconds per second); ratio = (program - camera) / (gst - camera);"
echo "fps: frames the program showed per second (- without perf and root)"
echo "dec-r = (program - decode) / (gst - decode), MJPEG only: beyond what jpegdec costs both"
if [ -n "$floor" ]; then
  echo "floor-r = (floor - camera) / (gst - camera): Qt's repaint and the hand-over alone"
fi
