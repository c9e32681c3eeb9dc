#!/usr/bin/env bash
# Installs what the program needs (Debian 12, as root), builds it and starts it from its own
# folder, build/release. Settings (brenlowk.ini) and the log (LOG) live next to the executable.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh run
scripts/build.sh release

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "run.sh: built build/release/brenlowick, but there is no display to show it on (no DISPLAY or WAYLAND_DISPLAY); start it from a desktop session." >&2
    exit 1
fi
exec build/release/brenlowick
