#!/usr/bin/env bash
# Runs every fuzz target of build/fuzz for a bounded time (seconds, 60 by default) on a copy of
# its seed corpus. A crash, a leak or undefined behaviour fails the run; the executions of each
# target are reported.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for target in fuzz_settings fuzz_recorddate fuzz_barcode fuzz_recordparser; do
    seeds=fuzz/corpus/${target#fuzz_}
    mkdir -p "$work/$target"
    cp -r "$seeds"/. "$work/$target"/
    if ! build/fuzz/fuzz/$target -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
            -print_final_stats=1 -artifact_prefix="$work/" "$work/$target" \
            >"$work/$target.log" 2>&1; then
        echo "fuzz: $target found a problem:"
        tail -n 60 "$work/$target.log"
        mkdir -p build/fuzz/findings && cp "$work"/crash-* "$work"/leak-* "$work"/timeout-* build/fuzz/findings/ 2>/dev/null || true
        status=1
        continue
    fi
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/$target.log" | grep -o '[0-9]*$')
    echo "fuzz: $target ran ${runs:-?} executions in ${seconds}s without a finding"
done
exit $status
