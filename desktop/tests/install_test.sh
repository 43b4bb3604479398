#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks what went where, makes
# the program folder read-only, and starts the installed program headless
# through bin/wzstudio with a chart that does not exist: it must report the
# chart, ask for a new design's size (which the script accepts) and keep
# running, without writing anything under the prefix.
#
#   install_test.sh BUILD_DIR [CMAKE]
#
# Run by root, the program runs as the user "nobody", for whom the folder is
# really read-only; exits 77 (skipped) when that cannot be done.
set -euo pipefail
source "$(dirname "$0")/headless_start.sh"
build=$1
cmake=${2:-cmake}
tmp=$(mktemp -d "${TMPDIR:-/tmp}/wz-install.XXXXXX")
chmod 755 "$tmp"
program_pid=
cleanup() {
  [ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null || true
  chmod -R u+w "$tmp" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  for f in "$tmp/home/shown.log" "$tmp/program.out"; do
    [ -s "$f" ] && { echo "--- $f" >&2; cat "$f" >&2; }
  done
  exit 1
}

prefix=$tmp/prefix
"$cmake" --install "$build" --prefix "$prefix" >"$tmp/install.log" || {
  cat "$tmp/install.log" >&2
  fail "cmake --install failed"
}
app=$(find "$prefix" -type f -name wzstudio -path '*/weftanza/*' -print -quit)
[ -n "$app" ] || fail "no program folder under the prefix"
app=$(dirname "$app")

# Everything the program needs at run time is in its folder.
for f in wzstudio wzsplash wzfont libwze32.so libwzplatform.so WZSTUDIO.TXT WZSTUDIO.Palette \
  WZSTUDIO.HLP PellinorSymbols.ttf THREADS/make_catalogue.py; do
  [ -f "$app/$f" ] || fail "$f is not installed in $app"
done
for t in DMC Anchor Madeira Coates Appleton_Wool Paterna_Wool DMC_Wool "Mill Hill Beads" \
  "Anchor Tapisserie" Custom; do
  [ -f "$app/THREADS/$t.Threads" ] || fail "catalogue $t is not installed"
done
source=$(cd "$(dirname "$0")/../.." && pwd)
cursors=$(find "$source/data/cursors" -maxdepth 1 -name '*.txt' | wc -l)
[ "$cursors" -gt 0 ] && [ "$(find "$app" -maxdepth 1 -name '*.cur' | wc -l)" -eq "$cursors" ] ||
  fail "the tool cursors are not all installed"
for f in wzstudio wzsplash wzfont; do [ -x "$app/$f" ] || fail "$f is not executable"; done

# The libraries are found beside the programs, never in the build tree.
for f in wzstudio wzsplash wzfont libwze32.so; do
  runpath=$(readelf -d "$app/$f" | grep -E 'R(UN)?PATH' || true)
  case "$runpath" in
  *"$build"*) fail "$f still looks into the build tree: $runpath" ;;
  esac
done
# grep reads its whole input here: with pipefail, a grep -q that stops early
# would fail the pipeline through the writer's broken pipe.
readelf -d "$app/wzstudio" | grep -E 'R(UN)?PATH' | grep -F '[$ORIGIN]' >/dev/null ||
  fail "wzstudio does not look beside itself for its libraries"
ldd "$app/wzstudio" | grep "libwzplatform.so => $app/libwzplatform.so" >/dev/null ||
  fail "wzstudio does not find libwzplatform.so beside itself: $(ldd "$app/wzstudio")"

# bin/wzstudio leads to the program.
[ -L "$prefix/bin/wzstudio" ] || fail "bin/wzstudio is not a link"
[ "$(readlink -f "$prefix/bin/wzstudio")" = "$(readlink -f "$app/wzstudio")" ] ||
  fail "bin/wzstudio does not lead to $app/wzstudio"

# Desktop entry, icon and chart file type.
desktop=$prefix/share/applications/weftanza-studio.desktop
[ -f "$desktop" ] || fail "no desktop entry"
grep -qxF "Exec=\"$prefix/bin/wzstudio\" %f" "$desktop" || fail "desktop entry's Exec: $(grep Exec "$desktop")"
grep -qx 'Icon=weftanza-studio' "$desktop" || fail "desktop entry's icon"
grep -qx 'MimeType=application/x-weftanza-chart;application/x-oxs;' "$desktop" || fail "desktop entry's file type"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate"
fi
icon=$prefix/share/icons/hicolor/scalable/apps/weftanza-studio.svg
mime=$prefix/share/mime/packages/weftanza-studio.xml
[ -f "$icon" ] || fail "no icon"
[ -f "$mime" ] || fail "no chart file type"
if command -v xmllint >/dev/null; then
  xmllint --noout "$icon" "$mime" || fail "icon or file type is not well-formed XML"
fi
man=$prefix/share/man/man1/wzstudio.1.gz
[ -f "$man" ] && gzip -dc "$man" | grep 'print\\-pdf' >/dev/null || fail "no manual page listing the options"
png=$prefix/share/icons/hicolor/256x256/apps/weftanza-studio.png
file "$png" 2>/dev/null | grep -q 'PNG image data, 256 x 256' || fail "no 256-pixel icon"
metainfo=$prefix/share/metainfo/org.weftanza.studio.metainfo.xml
[ -f "$metainfo" ] || fail "no AppStream description"
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$metainfo" >"$tmp/appstream.log" 2>&1 || {
    cat "$tmp/appstream.log" >&2
    fail "appstreamcli validate"
  }
fi
grep -q '<glob pattern="\*\.chart"/>' "$mime" && grep -q '<glob pattern="\*\.CHART"/>' "$mime" ||
  fail "the file type does not match *.chart and *.CHART"
if command -v update-mime-database >/dev/null; then
  cp -r "$prefix/share/mime" "$tmp/mime"
  update-mime-database "$tmp/mime" >/dev/null 2>&1 || fail "update-mime-database"
  grep -q '^application/x-weftanza-chart:\*\.chart$' "$tmp/mime/globs" ||
    fail "the file type is not in the built database"
  grep -q '^application/x-oxs:\*\.oxs$' "$tmp/mime/globs" ||
    fail "the Open Cross-Stitch file type is not in the built database"
fi

# The installed program, run from a folder of its own.
home=$tmp/home
mkdir -p "$home"
mkdir -m 700 "$home/runtime"
printf 'No\n' >"$tmp/answers"  # to the symbol font installer's offer
run_as=()
if [ "$(id -u)" -eq 0 ]; then
  # Root writes into any folder: run as a user the folder is read-only for.
  if ! setpriv --reuid=65534 --regid=65534 --clear-groups true 2>/dev/null; then
    echo "SKIP: cannot run as another user to make the program folder read-only"
    exit 77
  fi
  chown -R 65534:65534 "$home"
  run_as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
chmod -R a-w "$prefix"
listing() { (cd "$prefix" && find . -printf '%p %y %s %T@ %m\n' | LC_ALL=C sort); }
listing >"$tmp/before"

start_headless "$home" "$tmp/answers" "$tmp/program.out" "${run_as[@]}" "$prefix/bin/wzstudio" \
  Missing.chart
wait_for_new_size_dialog "$home"
# The one critical message: the chart named on the command line is not one.
critical=$(grep '^critical|' "$home/shown.log" || true)
[ "$critical" = "critical|Weftanza 'Studio'|This is not a valid Weftanza Studio chart.|Ok" ] ||
  fail "the chart named on the command line was not tried, or something else went wrong"
sleep 1  # the main window's load and first drawing
kill -0 "$program_pid" 2>/dev/null || fail "the program ended after its first dialog"
grep -c . "$home/shown.log" | grep -x '[23]' >/dev/null || fail "more was shown than expected"
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
program_pid=

listing >"$tmp/after"
diff "$tmp/before" "$tmp/after" >&2 || fail "the program changed files under the prefix"
[ -d "$home/data/weftanza" ] || fail "the user's data folder was not made"
echo "installed into $prefix and ran from $app"
