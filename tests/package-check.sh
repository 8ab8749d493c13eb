#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the Debian package from a release build and checks it as a packager
# would: lintian, its contents, the unpacked program, the manual page and the
# bash completion. tests/package-check.sh BUILD_FOLDER [CPACK]
set -euo pipefail
build="$1"
cpack="${2:-cpack}"
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" > "$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log"; exit 1; }
packages=("$work"/package/vellumor_*.deb)
[ ${#packages[@]} -eq 1 ] && [ -f "${packages[0]}" ] || { echo "no single .deb was made"; exit 1; }
deb=${packages[0]}
arch=$(dpkg --print-architecture)
version=$(grep -oP '^set\(CPACK_PACKAGE_VERSION "\K[^"]+' "$build/CPackConfig.cmake")
[ "$(basename "$deb")" = "vellumor_${version}_${arch}.deb" ] \
    || { echo "the package is named $(basename "$deb")"; exit 1; }
echo "made $(basename "$deb")"

# No error and no warning; informational tags are listed in the README.
status=0
lintian --fail-on error,warning --display-info --tag-display-limit 0 "$deb" > "$work/lintian.log" 2>&1 \
    || status=$?
grep -v '^running with root privileges' "$work/lintian.log" || true
[ $status -eq 0 ] || { echo "lintian failed with status $status"; exit 1; }

# What the package holds is what the install rules promise, at Debian's places.
if ! diff -u --label expected --label packaged \
        <(sed "s|^|usr/|; s|@MULTIARCH@|$(dpkg-architecture -qDEB_HOST_MULTIARCH)|" "$here/data/installed-files.txt") \
        <(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | LC_ALL=C sort); then
    echo "the package's files differ from tests/data/installed-files.txt"
    exit 1
fi
control=$(dpkg-deb --field "$deb" Section Depends)
grep -qx 'Section: graphics' <<<"$control" || { echo "section: $control"; exit 1; }
grep -q 'libqt6widgets6' <<<"$control" || { echo "no dependency on Qt Widgets: $control"; exit 1; }

# The unpacked program runs as installed.
dpkg-deb -x "$deb" "$work/root"
program="$work/root/usr/bin/vellumor"
[ "$("$program" --version)" = "vellumor $version" ] || { echo "--version: $("$program" --version)"; exit 1; }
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
