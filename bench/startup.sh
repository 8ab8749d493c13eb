#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up time of vellumor, from launch until both windows are on the
# screen, in paired runs against a bare Qt program that shows two windows of
# the same titles and sizes (bench/bare_startup.cpp); and vellumor's peak
# memory. Runs in an X server of its own.
# Usage: bench/startup.sh [build folder] [pairs]
set -euo pipefail
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" "$0" "$@"
fi
build="${1:-build}"
pairs="${2:-20}"

# Milliseconds from launching $1 until both windows are mapped; the program is then ended.
startup() {
    local start ready pid
    start=$(date +%s%N)
    "$@" &
    pid=$!
    until xdotool search --onlyvisible --name '^Control Panel$' >/dev/null \
        && xdotool search --onlyvisible --name '^Vellumor$' >/dev/null; do
        sleep 0.002
    done
    ready=$(date +%s%N)
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo $(((ready - start) / 1000))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

ours=() bare=() ratios=()
for _ in $(seq "$pairs"); do
    a=$(startup "$build/bin/vellumor")
    b=$(startup "$build/bench/bare_startup")
    ours+=("$a") bare+=("$b")
    ratios+=("$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.4f", a / b }')")
done
memory=$(mktemp)
(/usr/bin/time -f "%M" -o "$memory" "$build/bin/vellumor" &
    until xdotool search --onlyvisible --name '^Vellumor$' >/dev/null; do sleep 0.01; done
    xdotool mousemove --sync 182 200 click 1 # Exit
    wait)
echo "vellumor start-up: median $(printf '%s\n' "${ours[@]}" | median) us over $pairs runs"
echo "bare Qt start-up:  median $(printf '%s\n' "${bare[@]}" | median) us"
echo "ratio (median of the $pairs paired ratios): $(printf '%s\n' "${ratios[@]}" | median)"
echo "vellumor peak memory: $(cat "$memory") KiB"
rm -f "$memory"
