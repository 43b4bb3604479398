#!/usr/bin/env bash
# Makes the Debian package from the build, unpacks it into a temporary root
# and starts the program from there headless: it must answer --version and
# reach its first dialog with nothing from the build tree. Lintian, where
# installed, must report no errors.
#
#   package_test.sh BUILD_DIR [CPACK]
#
# Exits 77 (skipped) where dpkg-deb is missing.
set -euo pipefail
build=$1
cpack=${2:-cpack}
command -v dpkg-deb >/dev/null || { echo "SKIP: no dpkg-deb"; exit 77; }
tmp=$(mktemp -d "${TMPDIR:-/tmp}/wz-package.XXXXXX")
program_pid=
cleanup() {
  [ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  [ -s "$tmp/home/shown.log" ] && cat "$tmp/home/shown.log" >&2
  exit 1
}

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/out" >"$tmp/cpack.log" 2>&1 || {
  cat "$tmp/cpack.log" >&2
  fail "cpack"
}
deb=$(find "$tmp/out" -maxdepth 1 -name 'weftanza-studio_*.deb' -print -quit)
[ -n "$deb" ] || fail "no package was made"
# grep reads its whole input: with pipefail, a grep -q that stops early would
# fail the pipeline through the writer's broken pipe.
dpkg-deb -f "$deb" Depends | grep 'libqt6widgets6' >/dev/null || fail "the package does not depend on Qt"
dpkg-deb -c "$deb" | grep './usr/share/man/man1/wzstudio.1.gz' >/dev/null || fail "no manual page"
if command -v lintian >/dev/null; then
  lintian "$deb" >"$tmp/lintian.log" 2>&1 || true
  ! grep '^E:' "$tmp/lintian.log" >&2 || fail "lintian reports errors"
fi

root=$tmp/root
dpkg -x "$deb" "$root"
program=$root/usr/bin/wzstudio
"$program" --version | grep 'Weftanza Studio' >/dev/null || fail "--version"
for f in $(find "$root/usr/lib" -type f -perm -u+x); do
  ! readelf -d "$f" 2>/dev/null | grep -F "$build" || fail "$f looks into the build tree"
done

home=$tmp/home
mkdir -p "$home" "$home/runtime"
chmod 700 "$home/runtime"
printf 'No\n' >"$tmp/answers"  # to the symbol font installer's offer
(cd "$home" && exec env HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
  XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=offscreen \
  WZSTUDIO_SCRIPT="$tmp/answers" WZSTUDIO_SCRIPT_LOG="$home/shown.log" "$program" \
  >"$tmp/program.out" 2>&1) &
program_pid=$!
for _ in $(seq 150); do
  grep -qx 'dialog|frmNewSize' "$home/shown.log" 2>/dev/null && break
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended before its first dialog"
  sleep 0.1
done
grep -qx 'dialog|frmNewSize' "$home/shown.log" 2>/dev/null || fail "no new-size dialog in 15 s"
echo "packaged as $(basename "$deb"), unpacked and started"
