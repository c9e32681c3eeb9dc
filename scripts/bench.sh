#!/usr/bin/env bash
# Builds the release variant and runs the benchmark in a folder on the disk (the log's
# durability costs are the point). Prints every figure beside its baseline, as ratios.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh run
scripts/build.sh release >/dev/null
work=$(mktemp -d "$PWD/build/bench-XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"
echo "$(date -u '+%Y-%m-%d %H:%M UTC') on $(uname -n), $(nproc) cores, $(uname -r)"
"$OLDPWD/build/release/bench/brenlowick_bench"
