#!/usr/bin/env bash
# CPU of the whole program with and without a recording, in one run, on the virtual camera.
#
#   bench/recording_cpu.sh [WIDTHxHEIGHT]   (default 1280x720, 30 fps, YUY2)
#
# QUENVALE_BUILD: the build folder (default build/). The program runs in snake view with the
# camera on, in its 640 x 480 window on a private X server. ROUNDS (default 2) times it measures
# MEASURE_SECONDS (default 20) without recording, then presses Ctrl+R and measures as long while
# recording, then Ctrl+R again, so that the machine's other load falls on both alike. The CPU is
# user + system of all its threads from /proc/PID/stat. Run as root with perf installed, it also
# counts the frames the window shows per second (an uprobe on FramePipeline::FinishFrame). The
# videos go to a scratch folder; the frames in each file are counted against the time it covers.
# HUMAN=1 measures the human view instead.
# Beside the program, for the whole run, the camera alone streams the same format into fakesink
# (as bench/whole_program.sh's "camera"), measured over the same windows: the view's own cost is
# "off" less "camera", and what the recording adds is "recording" less "off".
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUENVALE_BUILD:-$root/build}
if [ -z "${QUENVALE_IN_DESKTOP:-}" ]; then
  exec "$root/tests/e2e/with-desktop.sh" "$0" "$@"
fi
seconds=${MEASURE_SECONDS:-20}
rounds=${ROUNDS:-2}
size=${1:-1280x720}
program=$build/src/quenvale

scratch=$(mktemp -d)
pid=""
camera_pid=""
trap 'kill "$pid" $camera_pid 2>/dev/null || true; rm -rf "$scratch"' EXIT
export GST_PLUGIN_PATH="$build/tests/virtualcam/gst-plugins"
export GST_REGISTRY="$scratch/registry.bin"
export QUENVALE_VCAM_COUNT=1 QUENVALE_VCAM_SIZES=$size
export XDG_CONFIG_HOME="$scratch/config"
mkdir -p "$XDG_CONFIG_HOME"
echo "XDG_VIDEOS_DIR=\"$scratch/Videos\"" >"$XDG_CONFIG_HOME/user-dirs.dirs"
hz=$(getconf CLK_TCK)

# shellcheck source=frames_probe.sh
. "$root/bench/frames_probe.sh"
frames_event=$(add_frames_probe "$program" quenvale_rec_frame)
[ -n "$frames_event" ] && trap 'kill "$pid" $camera_pid 2>/dev/null || true
  perf probe -q -d "$frames_event" >/dev/null 2>&1; rm -rf "$scratch"' EXIT

width=${size%x*} height=${size#*x}
gst-launch-1.0 -q quenvalevcamsrc camera=0 ! \
  "video/x-raw,format=YUY2,width=$width,height=$height,framerate=30/1" ! fakesink sync=true \
  >"$scratch/camera.log" 2>&1 &
camera_pid=$!

QT_QPA_PLATFORM=xcb "$program" --start --resolution "$size" >"$scratch/program.log" 2>&1 &
pid=$!
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --name '^Quenvale$' 2>/dev/null | tail -1) || true
  [ -n "${window:-}" ] && break
  sleep 0.1
done
[ -n "${window:-}" ] || { echo "no window" >&2; exit 1; }
xdotool windowfocus --sync "$window" 2>/dev/null || true
sleep 1  # the press guard after start
[ "${HUMAN:-0}" = 1 ] && xdotool key --window "$window" v
sleep 3  # camera up, first frames

# Prints "<cpu seconds per second> <the camera alone's> <frames shown per second or ->" over one
# window.
measure() {
  local a b ca cb
  rm -f "$scratch/frames"
  [ -n "$frames_event" ] &&
    perf stat -x, -e "$frames_event" -p "$pid" -o "$scratch/frames" -- sleep "$seconds" \
      >/dev/null 2>&1 &
  a=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
  ca=$(awk '{ print $14 + $15 }' "/proc/$camera_pid/stat")
  sleep "$seconds"
  b=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
  cb=$(awk '{ print $14 + $15 }' "/proc/$camera_pid/stat")
  wait 2>/dev/null || true
  fps=-
  [ -s "$scratch/frames" ] &&
    fps=$(awk -F, -v s="$seconds" '$3 ~ /quenvale_rec_frame/ { printf "%.1f", $1 / s }' \
      "$scratch/frames")
  awk -v a="$a" -v b="$b" -v ca="$ca" -v cb="$cb" -v hz="$hz" -v s="$seconds" -v f="$fps" \
    'BEGIN { printf "%.3f %.3f %s\n", (b - a) / hz / s, (cb - ca) / hz / s, f }'
}

printf '%-6s %-10s %8s %8s %6s\n' round state cpu camera fps
for round in $(seq "$rounds"); do
  read -r cpu camera fps < <(measure)
  printf '%-6s %-10s %8s %8s %6s\n' "$round" off "$cpu" "$camera" "$fps"
  xdotool key --window "$window" ctrl+r
  sleep 2
  read -r cpu camera fps < <(measure)
  printf '%-6s %-10s %8s %8s %6s\n' "$round" recording "$cpu" "$camera" "$fps"
  xdotool key --window "$window" ctrl+r
  sleep 3
done
xdotool key --window "$window" Escape
wait "$pid" 2>/dev/null || true
echo "files (frames over seconds, frames a second):"
ls "$scratch/Videos/Quenvale/"
for f in "$scratch"/Videos/Quenvale/*.webm; do
  gst-launch-1.0 -v filesrc location="$f" ! matroskademux ! fakesink silent=false 2>&1 |
    awk '/last-message = chain/ { n++; match($0, /pts: [0-9:.]+/); t = substr($0, RSTART + 5, RLENGTH - 5) }
      END { split(t, p, ":"); s = p[1] * 3600 + p[2] * 60 + p[3]; printf "  %d frames over %.2f s: %.1f fps\n", n, s, (n - 1) / s }'
done
