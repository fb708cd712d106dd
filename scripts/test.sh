#!/usr/bin/env bash
# Installs what is missing, builds Quenvale with its tests and runs every test.
# QUENVALE_SANITIZE=1 builds into build-sanitize with AddressSanitizer and UBSan instead.
# QUENVALE_BUILD_DIR sets another build directory, for either. QUENVALE_BUILD_BENCHMARKS=OFF leaves
# out the benchmarks, which no test runs (the sanitizer build always leaves them out).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
start=$SECONDS
bash "$root/scripts/install-deps.sh"
echo "test.sh: the packages (scripts/install-deps.sh) took $((SECONDS - start)) s"

build="${QUENVALE_BUILD_DIR:-$root/build}"
options=(-DCMAKE_BUILD_TYPE=Release -DQUENVALE_BUILD_BENCHMARKS="${QUENVALE_BUILD_BENCHMARKS:-ON}")
if [ "${QUENVALE_SANITIZE:-0}" = 1 ]; then
  build="${QUENVALE_BUILD_DIR:-$root/build-sanitize}"
  options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUENVALE_SANITIZE=ON -DQUENVALE_BUILD_BENCHMARKS=OFF)
  # Qt and GStreamer keep allocations for the life of the process; leaks there are not ours.
  export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
start=$SECONDS
cmake -S "$root" -B "$build" -G Ninja "${options[@]}" >/dev/null
cmake --build "$build"
echo "test.sh: the build took $((SECONDS - start)) s"
start=$SECONDS
cd "$build"
status=0
# Most tests wait on timers, X servers and streams more than they compute: three at a time, two of
# which may be end-to-end tests (tests/ctest-resources.json), keep two cores busier than two.
ctest --output-on-failure --timeout 600 -j"${QUENVALE_TEST_JOBS:-3}" || status=$?
echo "test.sh: the tests took $((SECONDS - start)) s"
exit "$status"
