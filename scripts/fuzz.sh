#!/usr/bin/env bash
# Builds the fuzzers of the chart reader and the old-format pattern reader
# with clang into build-fuzz/ (or $WZ_FUZZ_BUILD_DIR) and runs each from its
# seeds for $1 seconds (default 20). A crash, a sanitizer report or an input
# that does not read back the same fails the run, and the input is kept in
# build-fuzz/fuzz/crashes/. Skipped, with a note, where clang is missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${WZ_FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${1:-20}
if ! command -v clang >/dev/null || ! command -v clang++ >/dev/null; then
  echo "fuzz.sh: clang is not installed; the readers' fuzzers are skipped"
  exit 0
fi
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "${launcher[@]}" -DWZ_FUZZ=ON -DWZ_SANITIZE=ON -DWZ_BUILD_TESTS=OFF -DWZ_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target chart_reader_fuzz wzw_reader_fuzz

crashes=$build/fuzz/crashes
mkdir -p "$crashes"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# fuzz WHAT FUZZER DICTIONARY CORPUS SEEDS
fuzz() {
  local what=$1 fuzzer=$2 dict=$3 corpus=$4 seeds=$5
  local log=$build/fuzz/last-run-$fuzzer.log
  mkdir -p "$corpus"
  # The corpus grows from run to run; the seeds stay as the build wrote them.
  echo "Fuzzing the $what for $seconds seconds (log: $log)"
  if ! "$build/bin/$fuzzer" -max_total_time="$seconds" -rss_limit_mb=2048 -dict="$dict" \
    -artifact_prefix="$crashes/$fuzzer-" -print_final_stats=1 "$corpus" "$seeds" >"$log" 2>&1; then
    # The report from its first line, without libFuzzer's progress lines.
    grep -v -e '^#[0-9]' -e 'Uses: ' "$log" |
      sed -n '/ERROR\|runtime error\|deadly signal/,$p' | head -n 200 >&2 || true
    echo "fuzz.sh: the $what failed on an input; kept in $crashes:" >&2
    ls -l "$crashes" >&2
    exit 1
  fi
  grep -e 'DONE' -e '^stat::' "$log"
}

fuzz "chart reader" chart_reader_fuzz "$root/fuzz/chart.dict" "$build/fuzz/corpus" \
  "$build/fuzz/seeds"
fuzz "old-format pattern reader" wzw_reader_fuzz "$root/fuzz/wzw.dict" \
  "$build/fuzz/wzw-corpus" "$build/fuzz/wzw-seeds"
