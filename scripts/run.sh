#!/usr/bin/env bash
# Sets up, builds and starts Weftanza Studio (under Xvfb when there is no display).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
program=${WZ_BUILD_DIR:-$root/build}/bin/wzstudio
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$program" "$@"
fi
exec xvfb-run -a -s "-screen 0 1600x1000x24" "$program" "$@"
