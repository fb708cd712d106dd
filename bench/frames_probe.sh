# Sourced by the whole-program scripts. add_frames_probe PROGRAM NAME: puts an uprobe called NAME
# on PROGRAM's FramePipeline::FinishFrame, to count the frames it shows, and prints the perf event;
# prints nothing where that cannot be done (not root, no perf, no symbol).
add_frames_probe() {
  local address
  { [ "$(id -u)" = 0 ] && command -v perf >/dev/null; } || return 0
  address=$(nm -C "$1" 2>/dev/null | awk '$2 == "T" && $3 ~ /^FramePipeline::FinishFrame\(/ { print $1; exit }')
  { [ -n "$address" ] && perf probe -q -x "$1" -a "$2=0x$address" >/dev/null 2>&1; } || return 0
  perf probe -l 2>/dev/null | awk -v name="$2" '$0 ~ name { print $1; exit }'
}
