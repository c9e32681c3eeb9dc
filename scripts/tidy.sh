#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over every source file of src/ and tools/ that
# the given build compiles (default: the release build, which must exist: scripts/build.sh
# release). Any finding fails the run; each is printed with its file, line and check.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
[ -f "$build/compile_commands.json" ] || {
    echo "tidy.sh: no $build/compile_commands.json; build it first (scripts/build.sh release)" >&2
    exit 2
}
# The project's own sources only: not the code CMake generates (moc, uic) in the build folder.
python3 - "$build/compile_commands.json" "$PWD" >"$build/tidy-files.txt" <<'PY'
import json, os, sys
root = sys.argv[2]
for entry in json.load(open(sys.argv[1])):
    path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
    if path.startswith((root + "/src/", root + "/tools/")):
        print(path)
PY
echo "tidy: $(wc -l <"$build/tidy-files.txt") files"
# xargs exits non-zero when any clang-tidy run reports a finding.
xargs -a "$build/tidy-files.txt" -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet
echo "tidy: clean"
