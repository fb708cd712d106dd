#!/usr/bin/env bash
# Installs what is missing, builds Quenvale with all that `cmake --install build` installs, and
# starts it; any arguments go to the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build" --target quenvale_installable
exec "$root/build/src/quenvale" "$@"
