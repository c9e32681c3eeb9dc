#!/usr/bin/env bash
# Installs what the tests need (Debian 12, as root), builds the project and runs every test:
#   1. the whole suite (unit, window and printer tests) in a release build, and clang-tidy's
#      checks (.clang-tidy) over src/ and tools/;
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
ctest --preset release -j "$jobs"
scripts/tidy.sh build/release

echo "== sanitizer build and suite"
# The sanitizers' settings are the asan test preset's (CMakePresets.json).
scripts/build.sh asan
ctest --preset asan -j "$jobs"

echo "== end-to-end desk sessions"
ctest --preset e2e

echo "== the Debian package"
deb=$(scripts/package.sh | tail -n 1)
python3 tests/package/test_package.py "$deb"

echo "== fuzzing"
scripts/build.sh fuzz
scripts/fuzz.sh "${FUZZ_SECONDS:-60}"

echo "== all tests passed"
