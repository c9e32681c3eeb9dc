#!/usr/bin/env bash
# Installs what the tests need (Debian 12, as root), builds the project and runs every test:
#   1. the whole suite (unit, window and printer tests) in a release build;
#   2. the same suite again in a build with AddressSanitizer and UndefinedBehaviorSanitizer;
#   3. the end-to-end desk sessions against the real executable under Xvfb with a real CUPS
#      (CTest label e2e, left out of the two suites above; they start cupsd, which needs root);
#   4. the Debian package: built, installed, used by two operators, removed and purged;
#   5. each fuzz target for a bounded time (FUZZ_SECONDS, 60 by default).
# Any failure stops the run with a non-zero exit.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh test

jobs=$(nproc)
echo "== release build and suite"
scripts/build.sh release
(cd build/release && ctest --output-on-failure -j "$jobs" -LE e2e)

echo "== sanitizer build and suite"
scripts/build.sh asan
(cd build/asan && \
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
    LSAN_OPTIONS=suppressions="$PWD/../../tests/lsan.supp" \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --output-on-failure -j "$jobs" -LE e2e)

echo "== end-to-end desk sessions"
(cd build/release && ctest -L e2e --output-on-failure)

echo "== the Debian package"
deb=$(scripts/package.sh | tail -n 1)
python3 tests/package/test_package.py "$deb"

echo "== fuzzing"
scripts/build.sh fuzz
scripts/fuzz.sh "${FUZZ_SECONDS:-60}"

echo "== all tests passed"
