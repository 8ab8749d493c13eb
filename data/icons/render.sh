#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Renders the hicolor PNG icons from the one SVG (needs rsvg-convert, Debian
# librsvg2-bin). The PNGs are committed, so a build needs no SVG renderer;
# run this after changing the SVG.
set -euo pipefail
cd "$(dirname "$0")/hicolor"
id=org.vellumor.Vellumor
for size in 16 24 32 48 64 128 256; do
    mkdir -p "${size}x${size}/apps"
    rsvg-convert --width "$size" --height "$size" --output "${size}x${size}/apps/$id.png" \
        "scalable/apps/$id.svg"
done
