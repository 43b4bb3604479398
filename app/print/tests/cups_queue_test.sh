#!/usr/bin/env bash
# Prints a small chart from the print studio through a real CUPS queue and
# checks the PDF that cups-pdf makes of it is on Letter paper: the queue's own
# default, which the studio must take without being told.
#
#   cups_queue_test.sh PRINT_TESTS
#
# The scheduler is private to this test: its configuration, spool, logs and
# socket live in a temporary folder, it listens on that socket only (no port,
# no browsing), and it runs in a mount namespace of its own where that folder
# stands in for /etc/cups, since cups-pdf reads its settings (where the PDF
# goes) only from there. Nothing else on the machine sees its printer.
#
# Exits 77 (skipped) where cupsd, cups-pdf or poppler's pdfinfo is missing,
# or where the scheduler cannot be started (it needs root for the namespace
# and for cups-pdf).
set -euo pipefail
print_tests=$1
skip() {
  echo "SKIPPED: $*"
  exit 77
}

for tool in cupsd lpadmin lpstat pdfinfo unshare; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (packages cups, poppler-utils)"
done
backend=/usr/lib/cups/backend/cups-pdf
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -e "$backend" ] && [ -e "$ppd" ] || skip "cups-pdf is not installed (printer-driver-cups-pdf)"
[ "$(id -u)" -eq 0 ] || skip "a private CUPS scheduler with cups-pdf needs root"

tmp=$(mktemp -d "${TMPDIR:-/tmp}/wz-cups.XXXXXX")
# Filters run as the scheduler's unprivileged user and must reach the spool.
chmod 755 "$tmp"
cupsd_pid=
cleanup() {
  if [ -n "$cupsd_pid" ]; then
    kill "$cupsd_pid" 2>/dev/null || true
    wait "$cupsd_pid" 2>/dev/null || true
  fi
  rm -rf "$tmp"
}
trap cleanup EXIT
trap "exit 1" INT TERM HUP
fail() {
  echo "FAIL: $*" >&2
  for f in "$tmp/log/error_log" "$tmp/log/cups-pdf_log" "$tmp/program.out"; do
    [ -s "$f" ] && { echo "--- $f" >&2; tail -40 "$f" >&2; }
  done
  exit 1
}

conf=$tmp/etc
mkdir -p "$conf/ppd" "$conf/ssl" "$tmp/spool/tmp" "$tmp/state" "$tmp/cache" "$tmp/log" \
  "$tmp/out" "$tmp/pdfspool" "$tmp/sock"
# Only this script's user may reach the socket.
chmod 700 "$tmp/sock"
cp /etc/cups/raw.types /etc/cups/raw.convs "$conf/" 2>/dev/null || true
socket=$tmp/sock/cups.sock

cat >"$conf/cups-files.conf" <<EOF
ServerRoot $conf
RequestRoot $tmp/spool
TempDir $tmp/spool/tmp
StateDir $tmp/state
CacheDir $tmp/cache
AccessLog $tmp/log/access_log
ErrorLog $tmp/log/error_log
PageLog $tmp/log/page_log
Printcap $tmp/state/printcap
EOF
cat >"$conf/cupsd.conf" <<EOF
LogLevel info
Listen $socket
Browsing No
BrowseLocalProtocols none
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
cat >"$conf/cups-pdf.conf" <<EOF
Out $tmp/out
AnonDirName $tmp/out
Spool $tmp/pdfspool
Log $tmp/log
LogType 3
Grp root
EOF

# The namespace's own /etc/cups lasts as long as the scheduler in it.
unshare --mount --propagation private true 2>/dev/null ||
  skip "cannot make a mount namespace for the private scheduler"
unshare --mount --propagation private sh -c \
  'mount --bind "$1" /etc/cups && exec cupsd -f -c "$1/cupsd.conf" -s "$1/cups-files.conf"' \
  cupsd "$conf" >"$tmp/log/cupsd.out" 2>&1 &
cupsd_pid=$!

export CUPS_SERVER=$socket
running() { [ -S "$socket" ] && [ "$(lpstat -r 2>/dev/null)" = "scheduler is running" ]; }
for _ in $(seq 100); do
  running && break
  kill -0 "$cupsd_pid" 2>/dev/null || break
  sleep 0.1
done
if ! running; then
  cat "$tmp/log/cupsd.out" >&2
  skip "the private CUPS scheduler did not start"
fi

lpadmin -p wzletter -E -v cups-pdf:/ -P "$ppd" -o PageSize=Letter ||
  fail "lpadmin could not add the cups-pdf queue"
lpadmin -d wzletter || fail "lpadmin could not make the queue the default"

WZ_TEST_CUPS_QUEUE=wzletter QT_QPA_PLATFORM=offscreen \
  "$print_tests" --gtest_filter='PrintThroughCupsTest.*' \
  >"$tmp/program.out" 2>&1 || fail "the print studio's job failed"
grep -q '\[  SKIPPED \]' "$tmp/program.out" && fail "the print test skipped: $(cat "$tmp/program.out")"

pdf=
for _ in $(seq 300); do
  pdf=$(find "$tmp/out" -name '*.pdf' -size +0 -print -quit)
  [ -n "$pdf" ] && [ -z "$(lpstat -o 2>/dev/null)" ] && break
  pdf=
  sleep 0.1
done
[ -n "$pdf" ] || fail "no PDF came out of cups-pdf within 30 seconds"

info=$(pdfinfo "$pdf") || fail "pdfinfo cannot read $pdf"
echo "$info"
pages=$(awk '/^Pages:/ {print $2}' <<<"$info")
[ "${pages:-0}" -ge 1 ] || fail "the PDF has no pages"
sizes=$(pdfinfo -f 1 -l "$pages" "$pdf" | grep -c 'size: *612 x 792 pts' || true)
[ "$sizes" -eq "$pages" ] || fail "not every page is Letter (612 x 792 pts): $(pdfinfo -f 1 -l "$pages" "$pdf" | grep "^Page.*size")"
echo "PASS: $pages Letter pages through the cups-pdf queue"
