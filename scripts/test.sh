#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite. With --sanitize, builds into
# build-asan/ with AddressSanitizer and UndefinedBehaviorSanitizer instead,
# then fuzzes the chart and old-format pattern readers for 20 seconds each and
# the smaller readers for 10 (build-fuzz/, with clang).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
extra=()
sanitize=0
if [ "${1:-}" = "--sanitize" ]; then
  sanitize=1
  export WZ_BUILD_DIR=$root/build-asan
  extra=(-DWZ_SANITIZE=ON -DWZ_BUILD_BENCH=OFF)
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}
  export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
fi
"$root/scripts/build.sh" "${extra[@]}"
export QT_QPA_PLATFORM=offscreen
# A test that hangs fails after five minutes rather than holding up the run.
# A failed test is run again, up to twice: SANE's test device can deadlock
# its reader thread inside the C library's allocator when it is stopped (a
# hazard of the backend, seen in about 1 in 40 scans), and that must not fail
# the whole run. A test that fails three times still fails it.
ctest --test-dir "${WZ_BUILD_DIR:-$root/build}" --output-on-failure -j "$(nproc)" --timeout 300 \
  --repeat until-pass:3
# A run this short finds little worth keeping, and the merge would replay
# every kept input again: the repository's corpus is left as it is.
[ "$sanitize" -eq 0 ] || WZ_FUZZ_KEEP=0 "$root/scripts/fuzz.sh" 20
