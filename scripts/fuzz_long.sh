#!/usr/bin/env bash
# The long runs by hand: runs each named fuzzer (all of them when none is
# named) from its seeds and kept corpus until it has used $WZ_FUZZ_CPU CPU
# seconds (default 3600) and its coverage has not grown for
# $WZ_FUZZ_FLAT CPU seconds (default 1800), whichever is later. CPU time, not
# wall time, so that a run beside other work still counts what it did. Each
# run's log and a line of figures (executions, coverage, CPU seconds) go to
# $WZ_FUZZ_LOGS (default build-fuzz/fuzz/long). Build the fuzzers first with
# scripts/fuzz.sh; afterwards scripts/fuzz.sh merges what the runs found
# into the repository's corpus (its own short run reads the same folders).
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${WZ_FUZZ_BUILD_DIR:-$root/build-fuzz}
logs=${WZ_FUZZ_LOGS:-$build/fuzz/long}
cpu_goal=${WZ_FUZZ_CPU:-3600}
flat_goal=${WZ_FUZZ_FLAT:-1800}
fuzzers=("$@")
[ "${#fuzzers[@]}" -gt 0 ] || fuzzers=(chart_reader_fuzz wzw_reader_fuzz layout_reader_fuzz
  registry_reader_fuzz palette_reader_fuzz message_reader_fuzz data_block_fuzz
  motif_reader_fuzz pcx_reader_fuzz tga_reader_fuzz oxs_reader_fuzz catalogue_reader_fuzz
  picture_reader_fuzz png16_decoder_fuzz help_reader_fuzz editing_fuzz)
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/fuzz/lsan.supp:print_suppressions=0
tick=$(getconf CLK_TCK)
mkdir -p "$logs" "$build/fuzz/crashes"

# The folders scripts/fuzz.sh gives each fuzzer: its working corpus and
# seeds under build-fuzz/fuzz/ (the chart reader's have no prefix).
folder_prefix() {
  case $1 in
    chart_reader_fuzz) echo "" ;;
    data_block_fuzz) echo "block-" ;;
    editing_fuzz) echo "editing-" ;;
    png16_decoder_fuzz) echo "png16-" ;;
    *) local name=${1%_reader_fuzz} && echo "$name-" ;;
  esac
}

# CPU seconds (user and system) process $1 has used.
cpu_seconds() {
  local stat fields
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  read -r -a fields <<<"${stat##*) }"
  echo $(((fields[11] + fields[12]) / tick))
}

for fuzzer in "${fuzzers[@]}"; do
  prefix=$(folder_prefix "$fuzzer")
  corpus=$build/fuzz/${prefix}corpus seeds=$build/fuzz/${prefix}seeds
  options=(-timeout=10)
  [ "$fuzzer" != editing_fuzz ] || options=(-timeout=60)
  case $fuzzer in
    chart_reader_fuzz) options+=(-dict="$root/fuzz/chart.dict") ;;
    wzw_reader_fuzz) options+=(-dict="$root/fuzz/wzw.dict") ;;
  esac
  mkdir -p "$corpus"
  log=$logs/$fuzzer.log
  "$build/bin/$fuzzer" "${options[@]}" -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/fuzz/crashes/$fuzzer-" "$corpus" "$seeds" \
    "$root/fuzz/corpus/${fuzzer%_fuzz}" >"$log" 2>&1 &
  pid=$!
  cpu=0 best=0 grew=0
  while sleep 20 && cpu=$(cpu_seconds $pid); do
    cov=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 | cut -d' ' -f2)
    if [ "${cov:-0}" -gt "$best" ]; then best=$cov grew=$cpu; fi
    if [ "$cpu" -ge "$cpu_goal" ] && [ $((cpu - grew)) -ge "$flat_goal" ]; then
      kill -INT $pid
      break
    fi
  done
  wait $pid
  status=$?
  # libFuzzer stops with 72 on the interrupt that ends a run in time.
  result=passed
  [ $status -eq 0 ] || [ $status -eq 72 ] || [ $status -eq 130 ] || result="FAILED ($status)"
  last=$(grep -E '^#[0-9]+' "$log" | tail -n 1)
  echo "$fuzzer: $result, $cpu CPU s, coverage $best (last grew at $grew CPU s): $last" |
    tee -a "$logs/summary.txt"
done
