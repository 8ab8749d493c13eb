#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Configures and builds vellumor: scripts/build.sh [folder [cmake options...]]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
shift || true
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
cmake --build "$build"
