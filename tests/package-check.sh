#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the Debian source and binary packages with the README's own commands,
# from a clean checkout of the work tree, as a Debian maintainer would, and
# checks them: lintian on the .changes, the package's contents, the unpacked
# program, the manual page and the completions of bash, zsh and fish.
# Meanwhile Debian's own tools build them again, in a clean chroot (sbuild)
# and varied on this machine (reprotest), and run Debian's own tests
# (debian/tests) on the package installed in a chroot of its own
# (autopkgtest): tests/debian-tools.sh.
# tests/package-check.sh SOURCE_FOLDER BUILD_FOLDER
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
# What the tools make in the temporary folder and leave there (lintian
# does), made in the check's own, which goes with it; open to be read, for
# apt reads autopkgtest's packages there as a user of its own.
export TMPDIR="$work/tmp"
mkdir "$TMPDIR"
chmod 755 "$work" "$TMPDIR"

# A clean checkout of the work tree as it stands: a repository of its own
# whose one commit holds the files git tracks or would track.
upstream=$(dpkg-parsechangelog -l "$source_folder/debian/changelog" -S Version | sed 's/-[^-]*$//')
checkout() { # folder
    mkdir -p "$1/vellumor"
    (cd "$source_folder" && git ls-files -z --cached --others --exclude-standard \
        | xargs -0 -I{} sh -c '[ -e "$1" ] && printf "%s\0" "$1"' _ {} \
        | tar --null -T - -cf - ) | tar -xf - -C "$1/vellumor"
    git -C "$1/vellumor" init -q
    git -C "$1/vellumor" add -A
    git -C "$1/vellumor" -c user.name=check -c user.email=check@vellumor.invalid commit -qm "the work tree"
}
# The README's own commands for the packages, run as they stand there.
readme_commands=$(sed -n '/^\*\*The Debian package\*\*/,/^## /p' "$source_folder/README.md" \
    | sed -n '/^```sh$/,/^```$/p' | sed '1d;$d')
[ -n "$readme_commands" ] || { echo "the README names no commands for the Debian package"; exit 1; }

# The source and binary packages, with the tests that can run in a build chroot.
checkout "$work/first"
(cd "$work/first/vellumor" && DEB_BUILD_OPTIONS="parallel=$(nproc)" bash -euo pipefail -c "$readme_commands") \
    > "$work/build.log" 2>&1 || { tail -100 "$work/build.log"; echo "the README's commands failed"; exit 1; }
changes=("$work"/first/vellumor_*.changes)
debs=("$work"/first/vellumor_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "no single .deb was made"; exit 1; }
deb=${debs[0]}
arch=$(dpkg --print-architecture)
version=$(dpkg-parsechangelog -l "$source_folder/debian/changelog" -S Version)
[ "$(basename "$deb")" = "vellumor_${version}_${arch}.deb" ] \
    || { echo "the package is named $(basename "$deb")"; exit 1; }
echo "made $(basename "${changes[0]}"): $(cd "$work/first" && ls vellumor_* | paste -sd ' ')"

# Debian's own tools on these packages meanwhile, while the rest is checked
# (tests/debian-tools.sh): sbuild, autopkgtest and reprotest.
# (In a process group of its own, so that a failing check stops it whole.)
set -m
"$here/debian-tools.sh" "$work/first" > "$work/debian-tools.log" 2>&1 &
tools=$!
set +m
trap 'kill -- "-$tools" 2> /dev/null || true; wait || true; rm -rf "$work"' EXIT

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
[ "$("$program" --version | head -n1)" = "vellumor $upstream" ] || { echo "--version: $("$program" --version)"; exit 1; }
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

# The completions of bash, zsh and fish complete the same: the options, the
# pictures that carry a recipe where the windows, --verify and --recipe take
# one, every picture file and standard output in each format after --output,
# and a name that begins with a dash as "./-name", never to be read as an
# option. The options they know are the program's own (tst_commandline).
complete_line() { # shell line
    case $1 in
    bash)
        bash --norc --noprofile -c '
            source /usr/share/bash-completion/bash_completion
            source "$1/usr/share/bash-completion/completions/vellumor"
            cd "$2"
            read -ra COMP_WORDS <<<"$3"
            [[ $3 == *" " ]] && COMP_WORDS+=("")
            COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
            COMP_LINE=$3 COMP_POINT=${#3}
            _vellumor vellumor "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
            printf "%s\n" "${COMPREPLY[@]}"' _ "$work/root" "$work/files" "$2" ;;
    zsh)
        (cd "$work/files" && zsh -f "$source_folder/tests/zsh-completions.zsh" \
            "$work/root/usr/share/zsh/vendor-completions" "$2") ;;
    fish)
        # (fish keeps its variables and history in the XDG folders: the
        # check's own.)
        (cd "$work/files" && XDG_CONFIG_HOME="$work/xdg" XDG_DATA_HOME="$work/xdg" fish --no-config -c \
            'source $argv[1]; complete -C$argv[2]' \
            "$work/root/usr/share/fish/vendor_completions.d/vellumor.fish" "$2" | cut -f1) ;;
    esac | sed -e 's|/$||' -e '/^$/d' | LC_ALL=C sort -u
}
mkdir -p "$work/files/folder"
touch "$work/files/"{a.png,b.PPM,c.bmp,d.pgm,notes.txt} "$work/files/-dash.png"
expect_completion() { # line completions [shells]
    local got shell
    for shell in ${3:-bash zsh fish}; do
        got=$(complete_line "$shell" "$1" | paste -sd ' ')
        [ "$got" = "$2" ] || { echo "$shell completing '$1' gave '$got', not '$2'"; exit 1; }
    done
}
expect_completion "vellumor --sh" "--shade"
expect_completion "vellumor --" "--help --output --recipe --shade --verify --version"
expect_completion "vellumor " "./-dash.png a.png b.PPM d.pgm folder" "bash zsh"
expect_completion "vellumor " "a.png b.PPM d.pgm folder" fish # fish keeps "./" names for "./"
expect_completion "vellumor ./-" "./-dash.png"
expect_completion "vellumor --verify a.png " "./-dash.png a.png b.PPM d.pgm folder" "bash zsh"
expect_completion "vellumor --output " "./-dash.png a.png b.PPM bmp:- c.bmp d.pgm folder pgm:- png:- ppm:-" "bash zsh"
expect_completion "vellumor --output pp" "ppm:-"
expect_completion "vellumor --recipe " "./-dash.png a.png b.PPM d.pgm folder" "bash zsh"
expect_completion "vellumor --recipe " "a.png b.PPM d.pgm folder" fish
expect_completion "vellumor --shade " ""
echo "package checked: $(basename "$deb")"

status=0
wait "$tools" || status=$?
cat "$work/debian-tools.log"
[ $status -eq 0 ] || { echo "Debian's tools failed"; exit 1; }
