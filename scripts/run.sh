#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds vellumor and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "vellumor needs a graphical display; run this on a desktop, or without one: xvfb-run -a build/bin/vellumor" >&2
    exit 1
fi
exec build/bin/vellumor
