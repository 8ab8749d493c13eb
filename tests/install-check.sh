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
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
if ! diff -u --label expected --label installed \
        <(sed "s|@MULTIARCH@|$multiarch|" "$here/data/installed-files.txt") \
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

# The program finds the system's libraries where the system keeps them, and
# its windows' module, by a path relative to itself, in its private folder.
runpath=$(readelf -d "$root/bin/vellumor" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]$/\1/p')
[ "$runpath" = "\$ORIGIN/../lib/$multiarch/vellumor" ] \
    || { echo "the installed program's library path is '$runpath'"; exit 1; }
if readelf -d "$root/bin/vellumor" | grep -q '(RPATH)'; then
    echo "the installed program carries an RPATH"
    exit 1
fi
# The command line starts without the windows' libraries: the program needs
# Qt Core and no Qt Gui or Widgets, which only its module loads.
needed() { readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p'; }
needed "$root/bin/vellumor" | grep -qx 'libQt6Core.so.6' || { echo "the program needs no Qt Core"; exit 1; }
if needed "$root/bin/vellumor" | grep -E 'libQt6(Gui|Widgets)'; then
    echo "the program itself needs the windows' libraries"
    exit 1
fi
needed "$root/lib/$multiarch/vellumor/vellumor-windows.so" | grep -qx 'libQt6Widgets.so.6' \
    || { echo "the windows' module needs no Qt Widgets"; exit 1; }
# Moved elsewhere, it opens its windows: the module loads and the program
# runs until it is ended (status 124 from timeout), saying nothing.
mkdir -m 700 "$destdir/runtime"
status=0
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$destdir/runtime" timeout 5 "$root/bin/vellumor" \
    > "$destdir/windows.log" 2>&1 || status=$?
[ $status -eq 124 ] && [ ! -s "$destdir/windows.log" ] \
    || { cat "$destdir/windows.log"; echo "the installed program's windows ended with status $status"; exit 1; }
# Without its module, it says so and ends with status 1; the command line still works.
module="$root/lib/$multiarch/vellumor/vellumor-windows.so"
mv "$module" "$destdir/module"
status=0
message=$(QT_QPA_PLATFORM=offscreen timeout 5 "$root/bin/vellumor" 2>&1) || status=$?
[ $status -eq 1 ] && [ "$message" = "vellumor: cannot open the windows: vellumor-windows.so is not installed" ] \
    || { echo "without its module: status $status, '$message'"; exit 1; }
"$root/bin/vellumor" --shade 1 --output "$destdir/alone.ppm" || { echo "no command line without the module"; exit 1; }
mv "$destdir/module" "$module"

desktop-file-validate "$root/share/applications/$id.desktop"
appstreamcli validate --pedantic --no-net --explain "$root/share/metainfo/$id.metainfo.xml"
echo "installed and valid: $(wc -l < "$here/data/installed-files.txt") files"
