#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds vellumor and runs every test: once in a
# release build (with the install, format and clang-tidy checks, the Debian
# packages and Debian's own tools on them, and a short benchmark run), once more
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
ctest --test-dir build --output-on-failure --no-tests=error -j "$(nproc)"

# At -O1, as AddressSanitizer advises, with line tables, which is all the
# sanitizers' reports need.
scripts/build.sh build-sanitize -DBUILD_TESTING=ON -DVELLUMOR_REQUIRE_E2E=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" \
    -DVELLUMOR_SANITIZE=ON -DVELLUMOR_BUILD_BENCHMARKS=OFF -DVELLUMOR_STATIC_CHECKS=OFF
ctest --test-dir build-sanitize --output-on-failure --no-tests=error -j "$(nproc)"

scripts/build.sh build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DVELLUMOR_FUZZ=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo
ctest --test-dir build-fuzz --output-on-failure --no-tests=error -j "$(nproc)"
