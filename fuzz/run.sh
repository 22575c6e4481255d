#!/usr/bin/env bash
# Runs every fuzz target of a ZARVEL_FUZZ build side by side for
# FUZZ_SECONDS (60 by default), each from its seed corpus in fuzz/corpus.
# Fails on any crash, hang (an input that takes longer than 10 s), memory
# blow-up or sanitizer report; the input that did it is left in the target's
# artifacts folder.
#   usage: fuzz/run.sh [build folder]      e.g. FUZZ_SECONDS=3600 fuzz/run.sh
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build-fuzz}" && pwd)"
seconds="${FUZZ_SECONDS:-60}"

names=() pids=()
for exe in "$build"/*_fuzz; do
    [ -x "$exe" ] || continue
    name="$(basename "$exe" _fuzz)"
    work="$build/fuzz-work/$name"
    mkdir -p "$work/corpus" "$work/artifacts"
    # New inputs go to the work corpus; the seeds in the repository stay as they are.
    "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$work/artifacts/" "$work/corpus" "$root/fuzz/corpus/$name" \
        >"$work/log" 2>&1 &
    names+=("$name") pids+=("$!")
done
if [ "${#names[@]}" -eq 0 ]; then
    echo "fuzz: no targets in $build" >&2
    exit 1
fi

passed=0 failed=0
for i in "${!names[@]}"; do
    name="${names[$i]}" log="$build/fuzz-work/${names[$i]}/log"
    if wait "${pids[$i]}"; then
        runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
        echo "fuzz $name: ${runs:-?} executions in ${seconds} s, nothing found"
        passed=$((passed + 1))
    else
        echo "fuzz $name: FAILED (log: $log)"
        grep -E 'property broken|ERROR:|SUMMARY:|Test unit written' "$log" | head -20
        failed=$((failed + 1))
    fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
