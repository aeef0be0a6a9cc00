#!/usr/bin/env bash
# Fuzzes one target for CAPACITORES_FUZZ_SECONDS (60 by default) and reports
# how many inputs it ran and what it found. A finding fails the run and is
# kept in WORK/findings/ to be replayed: TARGET WORK/findings/crash-….
set -uo pipefail
target=$1
seeds=$2
work=$3
seconds=${CAPACITORES_FUZZ_SECONDS:-60}
name=$(basename "$target")
rm -rf "$work/findings"
mkdir -p "$work/corpus-$name" "$work/findings"
log="$work/$name.log"

ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
"$target" "$work/corpus-$name" "$seeds" \
    -max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$work/findings/" >"$log" 2>&1
status=$?

runs=$(awk '/stat::number_of_executed_units/ { print $2 }' "$log")
findings=$(find "$work/findings" -type f | wc -l)
corpus=$(find "$work/corpus-$name" -type f | wc -l)
echo "fuzz $name: ${runs:-?} executions in $seconds s, corpus $corpus inputs, $findings findings"
if [ "$status" -ne 0 ] || [ "$findings" -ne 0 ]; then
    tail -n 40 "$log"
    find "$work/findings" -type f
    exit 1
fi
