#!/usr/bin/env bash
# Builds the readers' fuzzers with clang into build-fuzz/ (or
# $WZ_FUZZ_BUILD_DIR) and runs each from its seeds: the chart reader and the
# old-format pattern reader for $1 seconds (default 20), the smaller readers
# (toolbar layout, settings store, palette file, message file, the engine's
# chart data block, motif file, the PCX and TGA picture readers, the Open
# Cross-Stitch reader, the thread catalogue reader and the picture reader) for half that. A crash, a sanitizer report, an input that
# takes over 10 seconds or one that breaks a harness's check fails the run,
# and the input is kept in build-fuzz/fuzz/crashes/. Skipped, with a note,
# where clang is missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${WZ_FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${1:-20}
small=$(((seconds + 1) / 2))
if ! command -v clang >/dev/null || ! command -v clang++ >/dev/null; then
  echo "fuzz.sh: clang is not installed; the readers' fuzzers are skipped"
  exit 0
fi
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "${launcher[@]}" -DWZ_FUZZ=ON -DWZ_SANITIZE=ON -DWZ_BUILD_TESTS=OFF -DWZ_BUILD_BENCH=OFF >/dev/null
fuzzers=(chart_reader_fuzz wzw_reader_fuzz layout_reader_fuzz registry_reader_fuzz
  palette_reader_fuzz message_reader_fuzz data_block_fuzz motif_reader_fuzz pcx_reader_fuzz
  tga_reader_fuzz oxs_reader_fuzz catalogue_reader_fuzz picture_reader_fuzz)
cmake --build "$build" --target "${fuzzers[@]}"

crashes=$build/fuzz/crashes
mkdir -p "$crashes"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/fuzz/lsan.supp:print_suppressions=0

# fuzz WHAT SECONDS FUZZER DICTIONARY CORPUS SEEDS (DICTIONARY may be "")
fuzz() {
  local what=$1 time=$2 fuzzer=$3 dict=$4 corpus=$5 seeds=$6
  local log=$build/fuzz/last-run-$fuzzer.log
  local options=()
  [ -z "$dict" ] || options=(-dict="$dict")
  mkdir -p "$corpus"
  # The corpus grows from run to run; the seeds stay as the build wrote them.
  # Inputs kept in the repository (fuzz/corpus/NAME/, NAME the harness's
  # name without "_fuzz") are read as further seeds: findings stay found.
  local kept=("$root/fuzz/corpus/${fuzzer%_fuzz}")
  [ -d "${kept[0]}" ] || kept=()
  echo "Fuzzing the $what for $time seconds (log: $log)"
  if ! "$build/bin/$fuzzer" -max_total_time="$time" -timeout=10 -rss_limit_mb=2048 \
    "${options[@]}" -artifact_prefix="$crashes/$fuzzer-" -print_final_stats=1 "$corpus" "$seeds" "${kept[@]}" >"$log" 2>&1; then
    # The report from its first line, without libFuzzer's progress lines.
    grep -v -e '^#[0-9]' -e 'Uses: ' "$log" |
      sed -n '/ERROR\|runtime error\|deadly signal/,$p' | head -n 200 >&2 || true
    echo "fuzz.sh: the $what failed on an input; kept in $crashes:" >&2
    ls -l "$crashes" >&2
    exit 1
  fi
  grep -e 'DONE' -e '^stat::' "$log"
}

fuzz "chart reader" "$seconds" chart_reader_fuzz "$root/fuzz/chart.dict" "$build/fuzz/corpus" \
  "$build/fuzz/seeds"
fuzz "old-format pattern reader" "$seconds" wzw_reader_fuzz "$root/fuzz/wzw.dict" \
  "$build/fuzz/wzw-corpus" "$build/fuzz/wzw-seeds"
fuzz "toolbar layout reader" "$small" layout_reader_fuzz "" "$build/fuzz/layout-corpus" \
  "$build/fuzz/layout-seeds"
fuzz "settings store" "$small" registry_reader_fuzz "" "$build/fuzz/registry-corpus" \
  "$build/fuzz/registry-seeds"
fuzz "palette file reader" "$small" palette_reader_fuzz "" "$build/fuzz/palette-corpus" \
  "$build/fuzz/palette-seeds"
fuzz "message file reader" "$small" message_reader_fuzz "" "$build/fuzz/message-corpus" \
  "$build/fuzz/message-seeds"
fuzz "chart data block" "$small" data_block_fuzz "" "$build/fuzz/block-corpus" \
  "$build/fuzz/block-seeds"
fuzz "PCX picture reader" "$small" pcx_reader_fuzz "" "$build/fuzz/pcx-corpus" \
  "$build/fuzz/pcx-seeds"
fuzz "TGA picture reader" "$small" tga_reader_fuzz "" "$build/fuzz/tga-corpus" \
  "$build/fuzz/tga-seeds"
fuzz "motif file reader" "$small" motif_reader_fuzz "" "$build/fuzz/motif-corpus" \
  "$build/fuzz/motif-seeds"
fuzz "Open Cross-Stitch reader" "$small" oxs_reader_fuzz "" "$build/fuzz/oxs-corpus" \
  "$build/fuzz/oxs-seeds"
fuzz "thread catalogue reader" "$small" catalogue_reader_fuzz "" "$build/fuzz/catalogue-corpus" \
  "$build/fuzz/catalogue-seeds"
fuzz "picture reader" "$small" picture_reader_fuzz "" "$build/fuzz/picture-corpus" \
  "$build/fuzz/picture-seeds"
