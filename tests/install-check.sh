#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs into a temporary folder, as a distribution package would, and
# checks what lands there: tests/install-check.sh BUILD_FOLDER FOREIGN_MODULE,
# the second a module with the windows' name that is not theirs.
set -euo pipefail
build="$1"
foreign="$2"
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

# The program and its module find the system's libraries where the system
# keeps them: neither carries a library path, and the module is found by its
# place beside the program. The module shows its one entry, versioned.
module="$root/lib/$multiarch/vellumor/vellumor-windows.so"
for file in "$root/bin/vellumor" "$module"; do
    if readelf -d "$file" | grep -E '\((RUNPATH|RPATH)\)'; then
        echo "${file#"$destdir"} carries a library path"
        exit 1
    fi
done
entry="vellumor_open_windows_$("$root/bin/vellumor" --version | head -n1 | cut -d' ' -f2 | tr . _)"
exports=$(nm -D --defined-only "$module" | awk '{ print $3 }')
[ "$exports" = "$entry" ] || { echo "the module exports: $exports"; exit 1; }
# The command line starts without Qt: the program needs no Qt library, which
# only its module loads, and none is mapped on any of the command line's
# paths (the loader's own list of the files it opens).
needed() { readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p'; }
if needed "$root/bin/vellumor" | grep -E 'libQt6'; then
    echo "the program itself needs Qt's libraries"
    exit 1
fi
"$root/bin/vellumor" --shade 20 --output "$destdir/x.ppm"
for run in "--shade 20 --output $destdir/x.png" "--shade 20 --output ppm:-" "--verify $destdir/x.ppm" \
    "--recipe $destdir/x.ppm" "--help" "--version" "--bogus"; do
    # shellcheck disable=SC2086 # the words of the run
    files=$(LD_DEBUG=files "$root/bin/vellumor" $run 2>&1 >/dev/null | grep -o 'file=[^ ;]*' || true)
    # (The loader does say what it maps: libpng, which the program needs.)
    echo "$files" | grep -q 'file=libpng' || { echo "LD_DEBUG=files said nothing of vellumor $run"; exit 1; }
    if echo "$files" | grep 'libQt6'; then
        echo "vellumor $run maps Qt"
        exit 1
    fi
done
for language in de fr; do
    [ -s "$root/share/vellumor/translations/vellumor_$language.qm" ] \
        || { echo "no catalogue for $language"; exit 1; }
done
needed "$module" | grep -qx 'libQt6Widgets.so.6' \
    || { echo "the windows' module needs no Qt Widgets"; exit 1; }
# Started from another folder, it opens its windows: the module loads, and
# the windows go on to the picture named, which they read once they are up
# (inotifywait says when); then the program runs, saying nothing, until it
# is ended as a session ends it.
mkdir -m 700 "$destdir/runtime" "$destdir/elsewhere"
"$root/bin/vellumor" --shade 1 --output "$destdir/elsewhere/x.ppm"
coproc watch { exec inotifywait --event open --timeout 60 "$destdir/elsewhere/x.ppm" 2>&1; }
read -r _ <&"${watch[0]}" && read -r established <&"${watch[0]}" && [ "$established" = "Watches established." ] \
    || { echo "inotifywait cannot watch the picture"; exit 1; }
(cd "$destdir/elsewhere" && QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$destdir/runtime" \
    exec "$root/bin/vellumor" -- x.ppm) > "$destdir/windows.log" 2>&1 &
windows=$!
event=""
read -r event <&"${watch[0]}" || true
if [[ $event != *OPEN* ]] || ! kill -TERM "$windows" 2> /dev/null; then
    kill "$windows" 2> /dev/null || true
    cat "$destdir/windows.log"
    echo "the installed program's windows never read the picture they were given"
    exit 1
fi
status=0
wait "$windows" || status=$?
[ $status -eq 143 ] && [ ! -s "$destdir/windows.log" ] \
    || { cat "$destdir/windows.log"; echo "the installed program's windows ended with status $status"; exit 1; }
# Without its module, or with a foreign one in its place, it says so and ends
# with status 1, running nothing of it; the command line still works.
mv "$module" "$destdir/module"
status=0
message=$(QT_QPA_PLATFORM=offscreen timeout 5 "$root/bin/vellumor" 2>&1) || status=$?
[ $status -eq 1 ] && [ "$message" = "vellumor: cannot open the windows: $module: cannot open shared object file: No such file or directory" ] \
    || { echo "without its module: status $status, '$message'"; exit 1; }
"$root/bin/vellumor" --shade 1 --output "$destdir/alone.ppm" || { echo "no command line without the module"; exit 1; }
cp "$foreign" "$module"
status=0
message=$(QT_QPA_PLATFORM=offscreen timeout 5 "$root/bin/vellumor" 2>&1) || status=$?
[ $status -eq 1 ] && [ "$message" = "vellumor: cannot open the windows: $module is not the windows module of $("$root/bin/vellumor" --version | head -n1)" ] \
    || { echo "with a foreign module: status $status, '$message'"; exit 1; }
# Cut short, as by an interrupted copy or a full disk while installing,
# anywhere before the end of what the loader maps (its debugging sections
# may follow, which it never reads): it says so in one line and ends with
# status 1, never with a bus error.
mapped=0
while read -r type offset _ _ filesize _; do
    [ "$type" = LOAD ] && [ $((offset + filesize)) -gt $mapped ] && mapped=$((offset + filesize))
done < <(readelf -lW "$destdir/module")
for length in 40 1000 $((mapped / 4)) $((mapped / 2)) $((mapped - 1)); do
    head -c "$length" "$destdir/module" > "$module"
    status=0
    message=$(QT_QPA_PLATFORM=offscreen timeout 5 "$root/bin/vellumor" 2>&1) || status=$?
    case "$status:$message" in
    "1:vellumor: cannot open the windows: $module is damaged: it is cut short: it holds $length bytes of the "*" it needs; install vellumor again") ;;
    *) echo "with a module cut to $length bytes: status $status, '$message'"; exit 1 ;;
    esac
done
mv "$destdir/module" "$module"

desktop-file-validate "$root/share/applications/$id.desktop"
appstreamcli validate --pedantic --no-net --explain "$root/share/metainfo/$id.metainfo.xml"
echo "installed and valid: $(wc -l < "$here/data/installed-files.txt") files"
