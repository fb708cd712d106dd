#!/usr/bin/env bash
# CPU of the whole program with and without the virtual camera, one consumer linked, in one run.
#
#   bench/virtual_camera_cpu.sh [WIDTHxHEIGHT ...]   (default 640x480 1280x720 1920x1080; 30 fps)
#
# QUENVALE_BUILD: the build folder (default build/). Needs pipewire, wireplumber, dbus-daemon and
# gstreamer1.0-pipewire. On a private X server and in a private PipeWire session, for each size:
# the test camera alone into fakesink (the camera's own cost), then Quenvale in snake view with the
# camera on in its 640 x 480 window, ROUNDS (default 2) times MEASURE_SECONDS (default 20) with the
# view alone, then after P with one consumer (pipewiresrc ! fakesink) reading the node, then P
# again, so that the machine's other load falls on both alike. The CPU is user + system of all the
# program's threads from /proc/PID/stat; the consumer's own is not counted. It prints the medians
# and what the virtual camera adds against the view's own cost net of the camera.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUENVALE_BUILD:-$root/build}
if [ -z "${QUENVALE_IN_DESKTOP:-}" ]; then
  exec "$root/tests/e2e/with-desktop.sh" "$0" "$@"
fi
seconds=${MEASURE_SECONDS:-20}
rounds=${ROUNDS:-2}
[ $# -gt 0 ] || set -- 640x480 1280x720 1920x1080
program=$build/src/quenvale
hz=$(getconf CLK_TCK)

scratch=$(mktemp -d)
# shellcheck source=bench/pipewire_session.sh
source "$root/bench/pipewire_session.sh"
pid=""
consumer=""
cleanup() {
  kill ${consumer:+"$consumer"} ${pid:+"$pid"} 2>/dev/null || true
  stop_pipewire_session
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
start_camera_session "$build" "$scratch" || exit 1

cpu_of() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# Prints the CPU of process $1, in cores, over one window.
measure() {
  local a b
  a=$(cpu_of "$1")
  sleep "$seconds"
  b=$(cpu_of "$1")
  awk -v a="$a" -v b="$b" -v hz="$hz" -v s="$seconds" 'BEGIN { printf "%.4f\n", (b - a) / hz / s }'
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

summary=()
for size in "$@"; do
  w=${size%x*} h=${size#*x}
  export QUENVALE_VCAM_SIZES=$size
  gst-launch-1.0 -q quenvalevcamsrc camera=0 ! \
    "video/x-raw,format=YUY2,width=$w,height=$h,framerate=30/1" ! fakesink sync=true \
    >"$scratch/camera.log" 2>&1 &
  pid=$!
  sleep 2
  camera=$(measure "$pid")
  kill "$pid"
  wait "$pid" 2>/dev/null || true

  QT_QPA_PLATFORM=xcb "$program" --start --resolution "$size" >"$scratch/program.log" 2>&1 &
  pid=$!
  window=""
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name '^Quenvale$' 2>/dev/null | tail -1) || true
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "no window" >&2; cat "$scratch/program.log" >&2; exit 1; }
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  sleep 4  # the press guard after start, the camera up
  : >"$scratch/view" && : >"$scratch/vcam"
  echo "$size: camera alone $camera cores"
  printf '  %-6s %-16s %8s\n' round state cpu
  for round in $(seq "$rounds"); do
    cpu=$(measure "$pid")
    echo "$cpu" >>"$scratch/view"
    printf '  %-6s %-16s %8s\n' "$round" view "$cpu"
    xdotool key --window "$window" p
    for _ in $(seq 100); do pw-cli ls Node 2>/dev/null | grep -q 'quenvale-motion-camera' && break; sleep 0.1; done
    gst-launch-1.0 -q pipewiresrc target-object=quenvale-motion-camera ! video/x-raw ! fakesink sync=false \
      >"$scratch/consumer.log" 2>&1 &
    consumer=$!
    sleep 2
    cpu=$(measure "$pid")
    echo "$cpu" >>"$scratch/vcam"
    kill -0 "$consumer" 2>/dev/null || { echo "the consumer ended:" >&2; cat "$scratch/consumer.log" >&2; }
    printf '  %-6s %-16s %8s\n' "$round" "virtual camera" "$cpu"
    kill "$consumer" 2>/dev/null || true
    wait "$consumer" 2>/dev/null || true
    consumer=""
    xdotool key --window "$window" p
    sleep 2
  done
  xdotool key --window "$window" Escape
  wait "$pid" 2>/dev/null || true
  pid=""
  view=$(median <"$scratch/view")
  vcam=$(median <"$scratch/vcam")
  summary+=("$(awk -v s="$size" -v c="$camera" -v v="$view" -v x="$vcam" 'BEGIN {
    net = v - c; add = x - v
    printf "| %s | %.3f | %.3f | %.3f | %.3f | %.3f | %s |", s, c, v, x, net, add,
      (net > 0 ? sprintf("%.2f", add / net) : "-") }')")
done

echo
grep -m1 'model name' /proc/cpuinfo
grep -qw avx512f /proc/cpuinfo && echo "AVX-512: yes" || echo "AVX-512: no"
lscpu 2>/dev/null | grep -E '^(L1d|L2|L3) cache' || true
echo
echo "CPU in cores, medians of $rounds rounds of $seconds s; added / view net is the target's"
echo "ratio (at most 1)."
echo
echo "| size | camera alone | view | view + virtual camera | view net of the camera | virtual camera adds | added / view net |"
echo "|---|---|---|---|---|---|---|"
printf '%s\n' "${summary[@]}"
