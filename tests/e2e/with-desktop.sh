#!/usr/bin/env bash
# Runs a command on a private X server with a window manager, as on a user's desktop: Xvfb alone
# has none, and without one there are no title bars, no maximised and no full-screen windows.
# Usage: with-desktop.sh COMMAND [ARGS...]
set -euo pipefail
if [ -z "${QUENVALE_IN_DESKTOP:-}" ]; then
  export QUENVALE_IN_DESKTOP=1
  exec xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" "$0" "$@"
fi
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
"$@"
