#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs into a temporary folder, as a distribution package would, and
# checks what lands there: tests/install-check.sh BUILD_FOLDER
set -euo pipefail
build="$1"
here=$(dirname "$0")
destdir=$(mktemp -d)
trap 'rm -rf "$destdir"' EXIT
prefix=/usr
DESTDIR="$destdir" cmake --install "$build" --prefix "$prefix" >/dev/null
root="$destdir$prefix"
id=org.vellumor.Vellumor

# Exactly the files listed, nothing missing and nothing more.
if ! diff -u --label expected --label installed "$here/data/installed-files.txt" \
        <(cd "$root" && find . -type f -printf '%P\n' | LC_ALL=C sort); then
    echo "the installed files differ from tests/data/installed-files.txt"
    exit 1
fi
[ -x "$root/bin/vellumor" ] || { echo "not executable: $prefix/bin/vellumor"; exit 1; }

# Each PNG icon is a PNG of the size its folder names.
for icon in "$root"/share/icons/hicolor/*x*/apps/$id.png; do
    size=$(basename "$(dirname "$(dirname "$icon")")")
    header=$(od -An -tx1 -N24 "$icon" | tr -d ' \n')
    [ "${header:0:16}" = 89504e470d0a1a0a ] || { echo "no PNG: ${icon#"$destdir"}"; exit 1; }
    width=$((16#${header:32:8})) height=$((16#${header:40:8}))
    [ "${width}x${height}" = "$size" ] || { echo "${icon#"$destdir"} is ${width}x${height}"; exit 1; }
done

# The binary finds its libraries where the system keeps them.
if readelf -d "$root/bin/vellumor" | grep -E 'RPATH|RUNPATH'; then
    echo "the installed program carries a library path"
    exit 1
fi

desktop-file-validate "$root/share/applications/$id.desktop"
appstreamcli validate --pedantic --no-net --explain "$root/share/metainfo/$id.metainfo.xml"
echo "installed and valid: $(wc -l < "$here/data/installed-files.txt") files"
