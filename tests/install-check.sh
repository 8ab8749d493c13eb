#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs into a temporary folder, as a distribution package would, and
# checks what lands there: tests/install-check.sh BUILD_FOLDER
set -euo pipefail
build="$1"
destdir=$(mktemp -d)
trap 'rm -rf "$destdir"' EXIT
prefix=/usr
DESTDIR="$destdir" cmake --install "$build" --prefix "$prefix" >/dev/null
root="$destdir$prefix"
id=org.vellumor.Vellumor
for file in bin/vellumor share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
            share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/64x64/apps/$id.png; do
    [ -s "$root/$file" ] || { echo "missing: $prefix/$file"; exit 1; }
done
[ -x "$root/bin/vellumor" ] || { echo "not executable: $prefix/bin/vellumor"; exit 1; }
file_type=$(head -c 8 "$root/share/icons/hicolor/64x64/apps/$id.png" | od -An -tx1 | tr -d ' \n')
[ "$file_type" = 89504e470d0a1a0a ] || { echo "the 64 px icon is no PNG"; exit 1; }
desktop-file-validate "$root/share/applications/$id.desktop"
appstreamcli validate --no-net --explain "$root/share/metainfo/$id.metainfo.xml"
echo "installed and valid: $(cd "$root" && find . -type f | sort | tr '\n' ' ')"
