#!/usr/bin/env bash
# Configures and builds one variant of the project, as CMakePresets.json describes it.
#   build.sh release|dev|asan|fuzz
# The build folders are build/<variant>; the executable of a release build is
# build/release/brenlowick.
set -euo pipefail
cd "$(dirname "$0")/.."

variant=${1:-release}
case "$variant" in
release | dev | asan | fuzz) ;;
*) echo "build.sh: unknown variant $variant (release, dev, asan or fuzz)" >&2; exit 2 ;;
esac

cmake --preset "$variant" >/dev/null
cmake --build --preset "$variant"
