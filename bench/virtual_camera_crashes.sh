#!/usr/bin/env bash
# Consumers of the virtual camera that die while they read it, and what that costs the program.
#
#   bench/virtual_camera_crashes.sh [CONSUMERS]   (default 1000)
#
# QUENVALE_BUILD: the build folder (default build/). SEED (default 1) makes the run repeatable.
# Needs pipewire, wireplumber, dbus-daemon and gstreamer1.0-pipewire.
#
# In a private PipeWire session, Quenvale runs with --virtual-camera --start on the test camera
# (offscreen). Then CONSUMERS consumers (gst-launch-1.0 pipewiresrc ! fakesink) come one after
# the other, each of one kind:
#   stream - a third: killed with SIGKILL 0.1 to 1.5 s after its first frame
#   early  - killed with SIGKILL 0 to 0.3 s after it started, mid-negotiation or before
#   pair   - a tenth: two that link at once, both killed mid-stream 0.1 to 1 s after their first frames
#   normal - the rest: reads 20 frames and ends on its own
# After each, a new consumer must read 20 frames within 10 s; the run stops at the first that
# does not. Every 200 consumers, and at the start, it prints the program's resident memory and
# open files from /proc, and at the start and the end its CPU over MEASURE_SECONDS (default 10)
# with one consumer linked.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUENVALE_BUILD:-$root/build}
consumers=${1:-1000}
seconds=${MEASURE_SECONDS:-10}
RANDOM=${SEED:-1}
program=$build/src/quenvale
node=quenvale-motion-camera
hz=$(getconf CLK_TCK)

scratch=$(mktemp -d)
# shellcheck source=bench/pipewire_session.sh
source "$root/bench/pipewire_session.sh"
pid=""
cleanup() {
  set +e
  kill ${pid:+"$pid"} 2>/dev/null
  kill -9 ${c1:+"$c1"} ${cpid:+"$cpid"} 2>/dev/null
  stop_pipewire_session
  wait 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT
trap exit INT TERM
start_camera_session "$build" "$scratch" || exit 1

QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="quenvale.virtualcamera.info=true" \
  "$program" --virtual-camera --start >"$scratch/program.log" 2>&1 &
pid=$!
for _ in $(seq 200); do pw-cli ls Node 2>/dev/null | grep -q "\"$node\"" && break; sleep 0.1; done
pw-cli ls Node 2>/dev/null | grep -q "\"$node\"" || {
  echo "no node" >&2
  cat "$scratch/program.log" >&2
  exit 1
}

# A consumer that prints a line for each frame it reads; it takes the shell's place, so that $! of
# a consumer started in the background is gst-launch's own.
consumer() {
  exec gst-launch-1.0 -v pipewiresrc target-object=$node "$@" ! video/x-raw ! fakesink silent=false
}
# Starts a consumer in the background, its frames in $1; sets `cpid`.
launch() {
  consumer >"$1" 2>&1 &
  cpid=$!
}
# Waits up to 10 s for the first frame in log $1.
first_frame() {
  for _ in $(seq 200); do
    grep -q 'chain' "$1" 2>/dev/null && return 0
    sleep 0.05
  done
  return 1
}
# Whether a consumer reads 20 frames within 10 s.
served() {
  timeout -s KILL 10 gst-launch-1.0 -q pipewiresrc target-object=$node num-buffers=20 ! video/x-raw ! \
    fakesink >/dev/null 2>&1
}
pause() { # $1 to $2 ms
  sleep "$(awk -v r=$RANDOM -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", (a + r / 32768 * (b - a)) / 1000 }')"
}
rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status"; }
fds() { find "/proc/$pid/fd" -mindepth 1 -maxdepth 1 | wc -l; }
cpu_with_consumer() {
  local a b c
  consumer -q >/dev/null 2>&1 &
  c=$!
  sleep 2
  a=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
  sleep "$seconds"
  b=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
  kill -9 "$c"
  wait "$c" 2>/dev/null || true
  awk -v a="$a" -v b="$b" -v hz="$hz" -v s="$seconds" 'BEGIN { printf "%.4f", (b - a) / hz / s }'
}
report() { printf '%6s consumers: RSS %s kB, %s open files, %s killed\n' "$1" "$(rss_kb)" "$(fds)" "$killed"; }

sleep 3
killed=0
served || { echo "the first consumer was not served" >&2; exit 1; }
cpu_before=$(cpu_with_consumer)
report 0
declare -A kinds=()
for ((n = 1; n <= consumers; n++)); do
  roll=$((RANDOM % 30))
  if ((roll < 10)); then
    kind=stream
    launch "$scratch/c1.log"
    first_frame "$scratch/c1.log" || { echo "consumer $n ($kind) got no frame" >&2; exit 1; }
    pause 100 1500
    kill -9 "$cpid"
    wait "$cpid" 2>/dev/null || true
    killed=$((killed + 1))
  elif ((roll < 13)); then
    kind=pair
    launch "$scratch/c1.log"
    c1=$cpid
    launch "$scratch/c2.log"
    for log in c1 c2; do
      first_frame "$scratch/$log.log" || { echo "consumer $n ($kind) got no frame" >&2; exit 1; }
    done
    pause 100 1000
    kill -9 "$c1" "$cpid"
    wait "$c1" "$cpid" 2>/dev/null || true
    killed=$((killed + 2))
  elif ((roll < 20)); then
    kind=early
    consumer >/dev/null 2>&1 &
    cpid=$!
    pause 0 300
    kill -9 "$cpid"
    wait "$cpid" 2>/dev/null || true
    killed=$((killed + 1))
  else
    kind=normal
    served || { echo "consumer $n ($kind) was not served" >&2; exit 1; }
  fi
  kinds[$kind]=$((${kinds[$kind]:-0} + 1))
  if ! served; then
    echo "after consumer $n ($kind, $killed killed) the next was not served" >&2
    pw-dump >"$scratch/stuck.json" 2>/dev/null && cp "$scratch/stuck.json" /tmp/virtual-camera-stuck.json
    tail -20 "$scratch/program.log" >&2
    exit 1
  fi
  if ((n % 200 == 0)); then report "$n"; fi
done
cpu_after=$(cpu_with_consumer)
echo
for k in "${!kinds[@]}"; do echo "$k: ${kinds[$k]}"; done
echo "CPU with one consumer: $cpu_before cores before, $cpu_after after"
echo "program log lines: $(grep -c . "$scratch/program.log" || true)"
grep -i "virtual camera" "$scratch/program.log" | sort | uniq -c | sort -rn | head -5 || true
