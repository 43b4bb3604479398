#!/usr/bin/env bash
# Start-up time and memory of wzstudio beside a minimal Qt program that shows
# one dialog (build/bin/minimal_dialog), under a bare Xvfb. Run by hand:
#
#   bench/startup_bench.sh [RUNS]                # RUNS timed starts of each (default 10)
#   bench/startup_bench.sh RUNS --main-window    # the main window first
#
# Prints each program's median time to its first mapped window and resident
# memory, the ratio of the times, and whether the goals hold (at most 1.10x
# the minimal program's time; at most 40 MB with an empty design).
# wzstudio's first window is its new-size dialog; with --main-window the
# dialog is answered by script, so that the first window is the main
# window, and build/bin/plain_main_window (a plain Qt
# window of the same menus, toolbars, palette rows and grid) is timed too.
# $WZ_BUILD_DIR (default build/) holds the programs, $WZ_BENCH_DISPLAY
# (default :94) is the display used.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${WZ_BUILD_DIR:-$root/build}
display=${WZ_BENCH_DISPLAY:-:94}
runs=${1:-10}
main_window=false
[ "${2:-}" != --main-window ] || main_window=true
max_ratio=1.10
max_resident_mb=40
for p in wzstudio minimal_dialog; do
  [ -x "$build/bin/$p" ] || { echo "startup_bench.sh: build $build/bin/$p first" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "startup_bench.sh: Xvfb is not installed" >&2; exit 1; }

tmp=$(mktemp -d "${TMPDIR:-/tmp}/wz-startup.XXXXXX")
Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
xvfb_pid=$!
cleanup() {
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
sleep 0.5
kill -0 "$xvfb_pid" 2>/dev/null || {
  cat "$tmp/xvfb.log" >&2
  echo "startup_bench.sh: Xvfb did not start on $display (set WZ_BENCH_DISPLAY)" >&2
  exit 1
}

# A user of its own, with the symbol font installed (else the program's first
# window would be the offer to install it) and the font cache made.
export HOME=$tmp/home XDG_DATA_HOME=$tmp/home/.local/share XDG_CONFIG_HOME=$tmp/home/.config
export XDG_CACHE_HOME=$tmp/home/.cache DISPLAY=$display
unset QT_QPA_PLATFORM WAYLAND_DISPLAY WZSTUDIO_SCRIPT WZSTUDIO_SCRIPT_LOG
mkdir -p "$XDG_DATA_HOME/fonts"
cp "$build/bin/PellinorSymbols.ttf" "$XDG_DATA_HOME/fonts/"
fc-cache "$XDG_DATA_HOME/fonts" >/dev/null 2>&1 || true
# Memory is read with an empty design: the new-size dialog accepted at once.
printf 'No\n' >"$tmp/answers"

# An unoptimised build starts slower than the minimal program for that alone.
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' "$build/CMakeCache.txt" 2>/dev/null || true)
echo "Build: $build (CMAKE_BUILD_TYPE=${build_type:-none})"
case "$build_type" in
Release | RelWithDebInfo | MinSizeRel) ;;
*) echo "note: not an optimised build; scripts/build.sh makes RelWithDebInfo" ;;
esac
echo "Timing $runs starts of each on $display (plus one warm-up each and 3 memory runs)..."
programs=("wzstudio=$build/bin/wzstudio" "minimal_dialog=$build/bin/minimal_dialog")
if $main_window; then
  [ -x "$build/bin/plain_main_window" ] || { echo "startup_bench.sh: build $build/bin/plain_main_window first" >&2; exit 1; }
  programs=("wzstudio=env WZSTUDIO_SCRIPT=$tmp/answers $build/bin/wzstudio"
    "plain_main_window=$build/bin/plain_main_window" "minimal_dialog=$build/bin/minimal_dialog")
fi
python3 "$root/bench/first_window.py" --runs "$runs" --memory-runs 3 --settle 1.5 \
  --memory-command "wzstudio=env WZSTUDIO_SCRIPT=$tmp/answers $build/bin/wzstudio" \
  "${programs[@]}" | tee "$tmp/result"

awk -v max_ratio="$max_ratio" -v max_mb="$max_resident_mb" '
  { for (i = 2; i <= NF; i++) { split($i, kv, "="); v[$1, kv[1]] = kv[2] } }
  END {
    ratio = v["wzstudio", "first_window_ms_median"] / v["minimal_dialog", "first_window_ms_median"]
    mb = v["wzstudio", "resident_mb_median"]
    printf "first window: wzstudio %.1f ms, minimal_dialog %.1f ms, ratio %.2fx (goal <= %.2fx): %s\n",
      v["wzstudio", "first_window_ms_median"], v["minimal_dialog", "first_window_ms_median"],
      ratio, max_ratio, ratio <= max_ratio ? "ok" : "OVER"
    printf "resident memory: wzstudio %.1f MB with an empty design (goal <= %d MB): %s; minimal_dialog %.1f MB\n",
      mb, max_mb, mb <= max_mb ? "ok" : "OVER", v["minimal_dialog", "resident_mb_median"]
    plain = v["plain_main_window", "first_window_ms_median"]
    if (plain != "")
      printf "beside a plain window of the same content: %.1f ms, ratio %.2fx; %.1f MB\n",
        plain, v["wzstudio", "first_window_ms_median"] / plain, v["plain_main_window", "resident_mb_median"]
  }' "$tmp/result"
