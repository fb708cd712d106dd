# A private PipeWire session for the bench scripts, as the tests start it: dbus-daemon, pipewire and
# wireplumber with its device monitors off, in a runtime folder of their own. Sourced; it exports
# what clients need to reach the session.

pipewire_daemons=()

# start_pipewire_session FOLDER: starts the daemons with FOLDER/run as the runtime folder and
# their logs in FOLDER; fails when wireplumber does not join.
start_pipewire_session() {
  local scratch=$1 root
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  mkdir -p "$scratch/run"
  export XDG_RUNTIME_DIR="$scratch/run" PIPEWIRE_RUNTIME_DIR="$scratch/run"
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$scratch/run/bus"
  unset PIPEWIRE_REMOTE
  dbus-daemon --session --nofork --nopidfile --address="$DBUS_SESSION_BUS_ADDRESS" \
    >"$scratch/dbus.log" 2>&1 &
  pipewire_daemons+=($!)
  for _ in $(seq 100); do [ -S "$scratch/run/bus" ] && break; sleep 0.1; done
  pipewire >"$scratch/pipewire.log" 2>&1 &
  pipewire_daemons+=($!)
  for _ in $(seq 100); do [ -S "$scratch/run/pipewire-0" ] && break; sleep 0.1; done
  XDG_CONFIG_HOME="$root/tests/pipewire/config" XDG_STATE_HOME="$scratch/state" wireplumber \
    >"$scratch/wireplumber.log" 2>&1 &
  pipewire_daemons+=($!)
  for _ in $(seq 200); do
    pw-cli ls Client 2>/dev/null | grep -q '"WirePlumber"' && return 0
    sleep 0.1
  done
  echo "no PipeWire session" >&2
  return 1
}

# Ends the daemons, newest first.
stop_pipewire_session() {
  local i
  for ((i = ${#pipewire_daemons[@]} - 1; i >= 0; i--)); do
    kill "${pipewire_daemons[i]}" 2>/dev/null || true
  done
  pipewire_daemons=()
}

# start_camera_session BUILD FOLDER: one test camera for the program (the quenvalevcam plugin of
# BUILD), its settings in FOLDER, and the private session there.
start_camera_session() {
  export GST_PLUGIN_PATH="$1/tests/virtualcam/gst-plugins"
  export GST_REGISTRY="$2/registry.bin"
  export QUENVALE_VCAM_COUNT=1
  export XDG_CONFIG_HOME="$2/config"
  mkdir -p "$XDG_CONFIG_HOME"
  start_pipewire_session "$2"
}
