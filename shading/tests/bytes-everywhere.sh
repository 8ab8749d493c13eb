#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The shading core gives the same bytes whatever builds it and wherever it
# runs: builds tst_bytes with every compiler, optimisation level and target
# below and checks each build against the recorded digests. Foreign targets
# run under qemu's user-mode emulation.
#
#   shading/tests/bytes-everywhere.sh SOURCE_DIR WORK_DIR
#   shading/tests/bytes-everywhere.sh --missing    (lists the tools it needs and lacks)
set -euo pipefail

# name | compiler and flags | how to run the result
# (The emulated ones first: they take longest, and the rest fill in beside them.)
builds=(
    "i386 (x87, excess precision)|i686-linux-gnu-g++ -O2|qemu-i386 -L /usr/i686-linux-gnu"
    "armhf (64-bit long double)|arm-linux-gnueabihf-g++ -O2|qemu-arm -L /usr/arm-linux-gnueabihf"
    "s390x (big-endian)|s390x-linux-gnu-g++ -O2|qemu-s390x -L /usr/s390x-linux-gnu"
    "arm64 (128-bit long double)|aarch64-linux-gnu-g++ -O2|qemu-aarch64 -L /usr/aarch64-linux-gnu"
    "g++ -O0|g++ -O0|"
    "g++ -O1|g++ -O1|"
    "g++ -O3 native|g++ -O3 -march=native|"
    "clang++ -O0|clang++ -O0|"
    "clang++ -O2|clang++ -O2|"
    "clang++ -O3 native|clang++ -O3 -march=native|"
    "g++ -O2 fast-math|g++ -O2 -ffast-math|"
    "clang++ -O2 fast-math|clang++ -O2 -ffast-math|"
)

if [ "${1:-}" = --missing ]; then
    for build in "${builds[@]}"; do
        IFS='|' read -r _ compile run <<<"$build"
        for tool in "${compile%% *}" ${run:+"${run%% *}"}; do
            command -v "$tool" >/dev/null || echo "$tool"
        done
    done | sort -u
    exit 0
fi

source_dir="$(cd "$1" && pwd)"
work="$2"
mkdir -p "$work"
digests="$source_dir/shading/tests/data/shading-digests.txt"
sources=("$source_dir/shading/tests/tst_bytes.cpp" "$source_dir"/shading/*.cpp)
includes=(-I"$source_dir/shading" -I"$source_dir/tests/support")

# Builds and checks one entry; its report goes to $work/NAME.log.
check() {
    local name="$1" compile="$2" run="$3"
    local binary="$work/tst_bytes-${name//[^A-Za-z0-9]/_}"
    {
        # shellcheck disable=SC2086 # the compiler and its flags are words
        if ! $compile -std=c++20 -Wall -Wextra -Wpedantic -Werror "${includes[@]}" \
            "${sources[@]}" -o "$binary" 2>&1; then
            echo "FAIL: $name: does not build"
            return 1
        fi
        local result
        # shellcheck disable=SC2086
        if result="$($run "$binary" "$digests")"; then
            echo "ok: $name: $(tail -n 1 <<<"$result")"
        else
            printf '%s\n' "$result" | head -n 20
            echo "FAIL: $name"
            return 1
        fi
    } >"$binary.log"
}

# As many at a time as the machine has cores: the emulated runs take a while.
cores="$(nproc)"
for build in "${builds[@]}"; do
    IFS='|' read -r name compile run <<<"$build"
    check "$name" "$compile" "$run" &
    while [ "$(jobs -rp | wc -l)" -ge "$cores" ]; do
        wait -n || true
    done
done
wait

failed=0
for build in "${builds[@]}"; do
    IFS='|' read -r name _ _ <<<"$build"
    log="$work/tst_bytes-${name//[^A-Za-z0-9]/_}.log"
    cat "$log"
    grep -q '^ok: ' "$log" || failed=1
done
exit $failed
