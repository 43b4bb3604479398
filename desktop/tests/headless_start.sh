# Sourced by the install and package tests: the program started headless in
# a home folder of its own, answering from a script, and the wait for its
# first dialog. The caller defines fail().

# start_headless HOME ANSWERS OUTPUT COMMAND...: starts COMMAND in HOME (with
# its XDG folders there, offscreen, every question answered from ANSWERS and
# logged to HOME/shown.log), its output to OUTPUT; sets program_pid.
start_headless() {
  local home=$1 answers=$2 output=$3
  shift 3
  (cd "$home" && exec env HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
    XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=offscreen \
    WZSTUDIO_SCRIPT="$answers" WZSTUDIO_SCRIPT_LOG="$home/shown.log" "$@" >"$output" 2>&1) &
  program_pid=$!
}

# wait_for_new_size_dialog HOME: the new-size dialog, which comes after the
# data files, the engine and the catalogues are loaded, within 15 seconds.
wait_for_new_size_dialog() {
  local home=$1
  for _ in $(seq 150); do
    grep -qx 'dialog|frmNewSize' "$home/shown.log" 2>/dev/null && return 0
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended before its first dialog"
    sleep 0.1
  done
  fail "no new-size dialog in 15 s"
}
