#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds vellumor and runs every test: once in a
# release build (with the install, format and clang-tidy checks, the Debian
# packages built twice and compared, and a short benchmark run), once more
# built with AddressSanitizer and UndefinedBehaviorSanitizer, and short runs
# of the fuzz targets. The tests run on every core, those that need all of
# them or a display of their own one at a time (tests/CMakeLists.txt).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --tests

# Everything the README names in build/: the tests, the benchmarks and the
# package check, whatever an earlier run.sh left in its cache.
scripts/build.sh build -DBUILD_TESTING=ON -DVELLUMOR_BUILD_BENCHMARKS=ON -DVELLUMOR_REQUIRE_E2E=ON \
    -DVELLUMOR_REQUIRE_BYTES_EVERYWHERE=ON -DVELLUMOR_PACKAGE_CHECK=ON

# The sanitizer and fuzz builds go on meanwhile, at the lowest priority: they
# take only the time the release tests leave a core idle, and their own tests
# run after those, alone. The sanitizers' build is at -O1, as AddressSanitizer
# advises, with line tables, which is all their reports need.
others_log=$(mktemp)
# (A process group of its own, so that a failing release test stops it
# whole; but not a session of its own, which the kernel would schedule as an
# equal of this one, whatever its priority.)
set -m
nice -n 19 bash -c '
    set -e
    scripts/build.sh build-sanitize -DBUILD_TESTING=ON -DVELLUMOR_REQUIRE_E2E=ON \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" \
        -DVELLUMOR_SANITIZE=ON -DVELLUMOR_BUILD_BENCHMARKS=OFF -DVELLUMOR_STATIC_CHECKS=OFF
    scripts/build.sh build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DVELLUMOR_FUZZ=ON \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo' > "$others_log" 2>&1 &
others=$!
set +m
trap 'kill -- "-$others" 2>/dev/null || true; rm -f "$others_log"' EXIT

ctest --test-dir build --output-on-failure --no-tests=error -j "$(nproc)"

status=0
wait "$others" || status=$?
cat "$others_log"
[ $status -eq 0 ] || { echo "the sanitizer or fuzz build failed"; exit 1; }
ctest --test-dir build-sanitize --output-on-failure --no-tests=error -j "$(nproc)"
ctest --test-dir build-fuzz --output-on-failure --no-tests=error -j "$(nproc)"
