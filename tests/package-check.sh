#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the Debian source and binary packages from a clean export, as a
# Debian maintainer would, and checks them: lintian on the .changes, the
# package's contents, the unpacked program, the manual page and the bash
# completion. Meanwhile builds the binary package again from another folder,
# under another umask, a day later, and then checks that the .debs are byte
# for byte the same. tests/package-check.sh SOURCE_FOLDER BUILD_FOLDER
#
# (Debian's build flags map the build folder out of the binaries, which they
# cannot do for a folder whose name has a space: such a folder would give
# other bytes.)
set -euo pipefail
source_folder=$(cd "$1" && pwd)
build="$2"
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The upstream tarball: the repository's files, without debian/ (the
# README's command is `git archive`; this takes the work tree as it stands).
upstream=$(dpkg-parsechangelog -l "$source_folder/debian/changelog" -S Version | sed 's/-[^-]*$//')
release="vellumor-$upstream"
export_tree() { # folder
    mkdir -p "$1/$release"
    (cd "$source_folder" && git ls-files -z --cached --others --exclude-standard -- . ':!:debian' \
        | xargs -0 -I{} sh -c '[ -e "$1" ] && printf "%s\0" "$1"' _ {} \
        | tar --null -T - -cf - ) | tar -xf - -C "$1/$release"
    tar --sort=name --owner=0 --group=0 --numeric-owner -C "$1" -cJf "$1/vellumor_$upstream.orig.tar.xz" "$release"
    cp -a "$source_folder/debian" "$1/$release/"
}

# The source and binary packages, with the tests that can run in a build chroot.
export_tree "$work/first"
jobs="parallel=$(nproc)"
(cd "$work/first/$release" && umask 022 && DEB_BUILD_OPTIONS="$jobs" dpkg-buildpackage -us -uc) \
    > "$work/build.log" 2>&1 \
    || { tail -100 "$work/build.log"; echo "dpkg-buildpackage failed"; exit 1; }
changes=("$work"/first/vellumor_*.changes)
debs=("$work"/first/vellumor_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "no single .deb was made"; exit 1; }
deb=${debs[0]}
arch=$(dpkg --print-architecture)
version=$(dpkg-parsechangelog -l "$source_folder/debian/changelog" -S Version)
[ "$(basename "$deb")" = "vellumor_${version}_${arch}.deb" ] \
    || { echo "the package is named $(basename "$deb")"; exit 1; }
echo "made $(basename "${changes[0]}"): $(cd "$work/first" && ls vellumor_* | paste -sd ' ')"

# Built again meanwhile, while the first is checked: elsewhere, under umask
# 002, a day later (by the clock the build sees; the files' times come from
# debian/changelog), without the tests. It must give the same bytes.
export_tree "$work/elsewhere"
clock=()
command -v faketime > /dev/null && clock=(faketime -f +1d)
# (In a process group of its own, so that a failing check stops it whole.)
set -m
(cd "$work/elsewhere/$release" && umask 002 \
    && DEB_BUILD_OPTIONS="nocheck $jobs" "${clock[@]}" dpkg-buildpackage -us -uc -b) > "$work/again.log" 2>&1 &
second_build=$!
set +m
trap 'kill -- "-$second_build" 2> /dev/null || true; wait || true; rm -rf "$work"' EXIT

# No error and no warning; informational tags are listed in the README.
status=0
lintian --fail-on error,warning --display-info --tag-display-limit 0 "${changes[0]}" > "$work/lintian.log" 2>&1 \
    || status=$?
grep -v '^running with root privileges' "$work/lintian.log" || true
[ $status -eq 0 ] || { echo "lintian failed with status $status"; exit 1; }

# What the package holds is what the install rules promise, at Debian's
# places, with Debian's changelog and copyright.
if ! diff -u --label expected --label packaged \
        <( (sed "s|^|usr/|; s|@MULTIARCH@|$(dpkg-architecture -qDEB_HOST_MULTIARCH)|" "$here/data/installed-files.txt"; \
            echo usr/share/doc/vellumor/changelog.Debian.gz; echo usr/share/lintian/overrides/vellumor) \
            | LC_ALL=C sort) \
        <(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | LC_ALL=C sort); then
    echo "the package's files differ from tests/data/installed-files.txt"
    exit 1
fi
control=$(dpkg-deb --field "$deb" Section Depends Maintainer)
grep -qx 'Section: graphics' <<<"$control" || { echo "section: $control"; exit 1; }
grep -q 'libqt6widgets6' <<<"$control" || { echo "no dependency on Qt Widgets: $control"; exit 1; }

# The unpacked program runs as installed.
dpkg-deb -x "$deb" "$work/root"
program="$work/root/usr/bin/vellumor"
[ "$("$program" --version)" = "vellumor $upstream" ] || { echo "--version: $("$program" --version)"; exit 1; }
"$program" --shade 20 --shade 40:255,0,0 --output "$work/surface.ppm"
"$build/bin/vellumor" --shade 20 --shade 40:255,0,0 --output "$work/expected.ppm"
cmp "$work/surface.ppm" "$work/expected.ppm"

# The manual page renders without a warning and names itself.
manual="$work/root/usr/share/man/man1/vellumor.1.gz"
MANWIDTH=80 man --warnings -l "$manual" > "$work/manual.txt" 2> "$work/manual.err"
[ ! -s "$work/manual.err" ] || { cat "$work/manual.err"; exit 1; }
for section in NAME SYNOPSIS DESCRIPTION OPTIONS 'EXIT STATUS' ENVIRONMENT FILES EXAMPLES 'SEE ALSO'; do
    grep -qx "$section" "$work/manual.txt" || { echo "the manual page has no $section"; exit 1; }
done
lexgrog "$manual" | grep -q 'vellumor - ' || { echo "lexgrog finds no NAME line"; exit 1; }

# The bash completion completes the options, and picture files after --output.
complete_line() {
    bash --norc --noprofile -c '
        source /usr/share/bash-completion/bash_completion
        source "$1/usr/share/bash-completion/completions/vellumor"
        cd "$2"
        read -ra COMP_WORDS <<<"$3"
        [[ $3 == *" " ]] && COMP_WORDS+=("")
        COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
        COMP_LINE=$3 COMP_POINT=${#3}
        _vellumor vellumor "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
        printf "%s\n" "${COMPREPLY[@]}" | LC_ALL=C sort' _ "$work/root" "$work/files" "$1"
}
mkdir "$work/files"
touch "$work/files/"{a.png,b.PPM,c.bmp,notes.txt}
expect_completion() {
    local got
    got=$(complete_line "$1" | paste -sd ' ')
    [ "$got" = "$2" ] || { echo "completing '$1' gave '$got', not '$2'"; exit 1; }
}
expect_completion "vellumor --sh" "--shade"
expect_completion "vellumor -" "--help --output --recipe --shade --verify --version"
expect_completion "vellumor --verify a.png " "a.png b.PPM c.bmp"
expect_completion "vellumor --output " "a.png b.PPM c.bmp"
expect_completion "vellumor --shade " ""
echo "package checked: $(basename "$deb")"

wait "$second_build" || { tail -100 "$work/again.log"; echo "the second build failed"; exit 1; }
again="$work/elsewhere/$(basename "$deb")"
if ! cmp -s "$deb" "$again"; then
    echo "the two builds differ:"
    if command -v diffoscope > /dev/null; then
        diffoscope "$deb" "$again" | head -200 || true
    else
        dpkg-deb -R "$deb" "$work/one" && dpkg-deb -R "$again" "$work/two"
        diff -rq "$work/one" "$work/two" || true
    fi
    exit 1
fi
echo "built twice, byte for byte the same: $(sha256sum "$deb" | cut -d' ' -f1)"
