#!/usr/bin/env bash
# Configures and builds one variant of the project.
#   build.sh release|asan|fuzz
# The build folders are build/<variant>; the executable of a release build is
# build/release/brenlowick.
set -euo pipefail
cd "$(dirname "$0")/.."

variant=${1:-release}
case "$variant" in
release) options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
asan) options=(-DCMAKE_BUILD_TYPE=Debug -DBRENLOWICK_SANITIZE=ON -DBRENLOWICK_BENCH=OFF) ;;
fuzz) options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRENLOWICK_FUZZ=ON -DBRENLOWICK_TESTS=OFF
               -DCMAKE_CXX_COMPILER=clang++) ;;
*) echo "build.sh: unknown variant $variant (release, asan or fuzz)" >&2; exit 2 ;;
esac

cmake -S . -B "build/$variant" -G Ninja "${options[@]}" >/dev/null
cmake --build "build/$variant"
