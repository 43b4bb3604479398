#!/usr/bin/env bash
# Builds the fuzzers with clang into build-fuzz/ (or $WZ_FUZZ_BUILD_DIR) and
# runs each from its seeds: the chart reader and the old-format pattern
# reader for $1 seconds (default 20), the others (toolbar layout, settings
# store, palette file, message file, the engine's chart data block, motif
# file, the PCX and TGA picture readers, the Open Cross-Stitch reader, the
# thread catalogue reader, the picture reader, our 16-bit PNG decoder, the
# help file and the editing sequences) for half that. Further arguments name the only fuzzers to run
# (e.g. `scripts/fuzz.sh 600 editing_fuzz`). A crash, a sanitizer report, an
# input that takes over 10 seconds (an editing sequence over 60) or one that
# breaks a harness's check fails the run, and the input is kept in
# build-fuzz/fuzz/crashes/. After a run
# that passed, the inputs that reached new coverage are merged into the
# harness's corpus kept in the repository (fuzz/corpus/NAME/), unless
# WZ_FUZZ_KEEP=0 (the test script's short run). Skipped, with a note, where
# clang is missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${WZ_FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${1:-20}
small=$(((seconds + 1) / 2))
only=("${@:2}")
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
  tga_reader_fuzz oxs_reader_fuzz catalogue_reader_fuzz picture_reader_fuzz png16_decoder_fuzz
  help_reader_fuzz editing_fuzz)
[ "${#only[@]}" -eq 0 ] || fuzzers=("${only[@]}")
cmake --build "$build" --target "${fuzzers[@]}"

crashes=$build/fuzz/crashes
mkdir -p "$crashes"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/fuzz/lsan.supp:print_suppressions=0

# The corpus kept in the repository stays small: files of at most 4 KB, at
# most 200 files and 400 KB a harness.
max_file=4096
max_files=200
max_bytes=409600

# keep_finds FUZZER CORPUS KEPT LOG TIMEOUT: merges the inputs of CORPUS
# that reach coverage KEPT lacks into KEPT (libFuzzer's -merge=1: only those,
# smallest first), then takes out again those of them beyond the limits,
# largest first. What KEPT held before stays: inputs that once broke a check
# are never dropped.
keep_finds() {
  local fuzzer=$1 corpus=$2 kept=$3 log=$4 timeout=$5
  local before
  before=$(mktemp)
  ls "$kept" | sort >"$before"
  if ! "$build/bin/$fuzzer" -merge=1 -max_len="$max_file" -timeout="$timeout" -rss_limit_mb=2048 \
    "$kept" "$corpus" >"$log" 2>&1; then
    echo "fuzz.sh: merging the finds of $fuzzer failed (log: $log)" >&2
    rm -f "$before"
    exit 1
  fi
  local added=0 name
  while read -r name; do
    local file=$kept/$name
    local files bytes
    files=$(find "$kept" -type f | wc -l)
    bytes=$(du -sb "$kept" | cut -f1)
    if [ "$(stat -c %s "$file")" -gt "$max_file" ] || [ "$files" -gt "$max_files" ] ||
      [ "$bytes" -gt "$max_bytes" ]; then
      rm -f "$file"
    else
      added=$((added + 1))
    fi
  done < <(ls "$kept" | sort | comm -13 "$before" - |
    while read -r n; do echo "$(stat -c %s "$kept/$n") $n"; done | sort -rn | cut -d' ' -f2)
  rm -f "$before"
  echo "fuzz.sh: $added new inputs kept in ${kept#"$root"/}"
}

# fuzz WHAT SECONDS FUZZER DICTIONARY CORPUS SEEDS (DICTIONARY may be "")
fuzz() {
  local what=$1 time=$2 fuzzer=$3 dict=$4 corpus=$5 seeds=$6
  local log=$build/fuzz/last-run-$fuzzer.log
  local options=()
  # An editing sequence runs the main window under the sanitizers: seconds
  # where a reader takes milliseconds.
  local timeout=10
  [ "$fuzzer" != editing_fuzz ] || timeout=60
  [ "${#only[@]}" -eq 0 ] || [[ " ${only[*]} " == *" $fuzzer "* ]] || return 0
  [ -z "$dict" ] || options=(-dict="$dict")
  mkdir -p "$corpus"
  # The corpus grows from run to run; the seeds stay as the build wrote them.
  # Inputs kept in the repository (fuzz/corpus/NAME/, NAME the harness's
  # name without "_fuzz") are read as further seeds: findings stay found.
  local kept=$root/fuzz/corpus/${fuzzer%_fuzz}
  mkdir -p "$kept"
  echo "Fuzzing the $what for $time seconds (log: $log)"
  if ! "$build/bin/$fuzzer" -max_total_time="$time" -timeout="$timeout" -rss_limit_mb=2048 \
    "${options[@]}" -artifact_prefix="$crashes/$fuzzer-" -print_final_stats=1 "$corpus" "$seeds" "$kept" >"$log" 2>&1; then
    # The report from its first line, without libFuzzer's progress lines.
    grep -v -e '^#[0-9]' -e 'Uses: ' "$log" |
      sed -n '/ERROR\|runtime error\|deadly signal/,$p' | head -n 200 >&2 || true
    echo "fuzz.sh: the $what failed on an input; kept in $crashes:" >&2
    ls -l "$crashes" >&2
    exit 1
  fi
  grep -e 'DONE' -e '^stat::' "$log"
  [ "${WZ_FUZZ_KEEP:-1}" != 0 ] || return 0
  keep_finds "$fuzzer" "$corpus" "$kept" "$build/fuzz/last-merge-$fuzzer.log" "$timeout"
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
fuzz "16-bit PNG decoder" "$small" png16_decoder_fuzz "" "$build/fuzz/png16-corpus" \
  "$build/fuzz/png16-seeds"
fuzz "help file" "$small" help_reader_fuzz "" "$build/fuzz/help-corpus" "$build/fuzz/help-seeds"
fuzz "editing sequences" "$small" editing_fuzz "" "$build/fuzz/editing-corpus" \
  "$build/fuzz/editing-seeds"
