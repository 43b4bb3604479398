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
source "$(dirname "$0")/headless_start.sh"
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
start_headless "$home" "$tmp/answers" "$tmp/program.out" "$program"
wait_for_new_size_dialog "$home"
echo "packaged as $(basename "$deb"), unpacked and started"
