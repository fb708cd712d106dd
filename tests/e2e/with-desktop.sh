#!/usr/bin/env bash
# Runs a command on a private X server with a window manager, as on a user's desktop: Xvfb alone
# has none, and without one there are no title bars, no maximised and no full-screen windows.
# Usage: with-desktop.sh COMMAND [ARGS...]
set -euo pipefail
if [ -z "${QUENVALE_IN_DESKTOP:-}" ]; then
  export QUENVALE_IN_DESKTOP=1
  # Xvfb takes a free display number itself (-displayfd): tests started side by side that chose
  # one by looking, as xvfb-run -a does, could end up with a window manager that never connected.
  dir=$(mktemp -d)
  trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; rm -rf "$dir"' EXIT
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
  xvfb=$!
  for _ in $(seq 200); do
    [ -s "$dir/display" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.05
  done
  if [ ! -s "$dir/display" ]; then
    echo "with-desktop.sh: Xvfb did not start" >&2
    cat "$dir/xvfb.log" >&2
    exit 1
  fi
  export DISPLAY=":$(tr -d '[:space:]' <"$dir/display")"
  unset XAUTHORITY
  status=0
  "$0" "$@" || status=$?
  exit "$status"
fi

wm_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
log=$(mktemp)
wm=
trap 'kill $wm 2>/dev/null || true; rm -f "$log"' EXIT
# A window manager that fails to start is started again; without one every test of full screen
# would fail for a reason that is not the program's.
for _ in 1 2 3; do
  openbox --sm-disable >"$log" 2>&1 &
  wm=$!
  for _ in $(seq 100); do
    wm_up && break
    kill -0 "$wm" 2>/dev/null || break
    sleep 0.1
  done
  wm_up && break
  # One that is still starting would fight the next for the display.
  kill "$wm" 2>/dev/null || true
  wait "$wm" 2>/dev/null || true
done
if ! wm_up; then
  echo "with-desktop.sh: the window manager did not start on $DISPLAY" >&2
  cat "$log" >&2
  exit 1
fi
"$@"
