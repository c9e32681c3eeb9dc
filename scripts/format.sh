#!/usr/bin/env bash
# Formats the C++ sources with clang-format and the project's .clang-format.
#   format.sh          rewrites every source file in place
#   format.sh --check  changes nothing; lists the files that are not formatted and exits 1
#                      when there is one (the test command runs this as the test "format")
set -euo pipefail
cd "$(dirname "$0")/.."

command -v clang-format >/dev/null ||
    { echo "format.sh: clang-format is missing (package clang-format)" >&2; exit 2; }
mapfile -d '' files < <(find src tests tools bench fuzz -type f \
    \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) -print0 | sort -z)

if [ "${1:-}" = --check ]; then
    unformatted=()
    for file in "${files[@]}"; do
        clang-format --dry-run -Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
    done
    if [ ${#unformatted[@]} -gt 0 ]; then
        echo "Not formatted (run scripts/format.sh): ${#unformatted[@]} of ${#files[@]} files"
        printf '  %s\n' "${unformatted[@]}"
        exit 1
    fi
    echo "format.sh: all ${#files[@]} files formatted"
else
    clang-format -i "${files[@]}"
fi
