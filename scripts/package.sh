#!/usr/bin/env bash
# Builds the Debian package into build/package/brenlowick_<version>_amd64.deb: a release build
# whose station folder is /var/lib/brenlowick (the installed executable's folder is never
# written), the install rules of cmake/Packaging.cmake, and CPack.
set -euo pipefail
cd "$(dirname "$0")/.."

# _FORTIFY_SOURCE as Debian builds its own packages (relro and now are set for every Linux
# build).
cmake -S . -B build/package -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS="-D_FORTIFY_SOURCE=2" \
    -DBRENLOWICK_STATION_DIR=/var/lib/brenlowick \
    -DBRENLOWICK_TESTS=OFF -DBRENLOWICK_BENCH=OFF >/dev/null
cmake --build build/package
rm -f build/package/brenlowick_*.deb
(cd build/package && cpack -G DEB >/dev/null)
ls build/package/brenlowick_*_amd64.deb
