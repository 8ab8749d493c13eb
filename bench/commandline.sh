#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The command line against ImageMagick making a noise picture of the same
# size, as whole processes in paired runs: wall and CPU time for PNG and PPM
# output, and the ratio of the medians. Needs ImageMagick's convert, which
# scripts/install-deps.sh installs; installs nothing itself.
# Usage: bench/commandline.sh [build folder] [pairs]
set -euo pipefail
build="${1:-build}"
pairs="${2:-20}"
command -v convert >/dev/null || { echo "bench/commandline.sh needs ImageMagick's convert" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Microseconds of wall time, then of CPU time (user + system, to the
# millisecond that bash's time reports), for one run of "$@".
measure() {
    local start end TIMEFORMAT='%3U %3S'
    start=$(date +%s%N)
    { time "$@" >/dev/null 2>&1; } 2>"$work/time"
    end=$(date +%s%N)
    echo "$(((end - start) / 1000)) $(awk '{ printf "%d", ($1 + $2) * 1e6 }' "$work/time")"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

for format in png ppm; do
    ours_wall=() ours_cpu=() theirs_wall=() theirs_cpu=() ratios=()
    for _ in $(seq "$pairs"); do
        read -r ow oc < <(measure "$build/bin/vellumor" --shade 20 --output "$work/ours.$format")
        read -r tw tc < <(measure convert -size 256x256 xc:gray +noise Uniform "$work/theirs.$format")
        ours_wall+=("$ow") ours_cpu+=("$oc") theirs_wall+=("$tw") theirs_cpu+=("$tc")
        ratios+=("$(awk -v a="$ow" -v b="$tw" 'BEGIN { printf "%.4f", a / b }')")
    done
    ow=$(printf '%s\n' "${ours_wall[@]}" | median)
    tw=$(printf '%s\n' "${theirs_wall[@]}" | median)
    oc=$(printf '%s\n' "${ours_cpu[@]}" | median)
    tc=$(printf '%s\n' "${theirs_cpu[@]}" | median)
    printf '%s: vellumor %.0f us wall, %.0f us CPU, %d bytes; convert %.0f us wall, %.0f us CPU, %d bytes\n' \
        "$format" "$ow" "$oc" "$(stat -c %s "$work/ours.$format")" \
        "$tw" "$tc" "$(stat -c %s "$work/theirs.$format")"
    printf '%s: ratio of wall times, median of %d pairs: %s; of the medians: %.2f (CPU %.2f)\n' \
        "$format" "$pairs" "$(printf '%s\n' "${ratios[@]}" | median)" \
        "$(awk -v a="$ow" -v b="$tw" 'BEGIN { print a / b }')" \
        "$(awk -v a="$oc" -v b="$tc" 'BEGIN { print a / b }')"
done
