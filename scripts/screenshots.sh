#!/usr/bin/env bash
# Renders every window to docs/screenshots/<Window>.png on the offscreen platform.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh release >/dev/null
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" build/release/tools/screenshots docs/screenshots
