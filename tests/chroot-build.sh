#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds a source package in a clean chroot, as Debian's build daemons do:
# Debian 12 with build-essential alone (mmdebstrap's buildd variant), from
# the archive as this machine's apt is set up, then the package's
# Build-Depends, installed by apt from the .dsc, and the build itself as an
# unprivileged user, with its tests. tests/chroot-build.sh DSC RESULT_FOLDER
#
# Where the chroot cannot be made (no mmdebstrap, not root, no archive
# reachable) it says so in one line and leaves the build out, except in CI
# (CI=true), where it must run.
set -euo pipefail
dsc=$(realpath "$1")
result=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

leave_out() {
    if [ "${CI:-}" = true ]; then
        echo "the clean chroot build cannot run: $1"
        exit 1
    fi
    echo "clean chroot build left out: $1"
    exit 0
}
command -v mmdebstrap > /dev/null || leave_out "mmdebstrap is missing"
[ "$(id -u)" -eq 0 ] || leave_out "making a chroot needs root"

sources=()
for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.sources /etc/apt/sources.list.d/*.list; do
    [ -s "$list" ] && grep -qE '^(deb |URIs:.*debian)' "$list" && sources+=("$list")
done
# The package's files beside its .dsc.
files=("$dsc")
while read -r name; do
    files+=("$(dirname "$dsc")/$name")
done < <(sed -n '/^Files:/,/^[^ ]/s/^ [0-9a-f]\{32\} [0-9]* //p' "$dsc")

start=$SECONDS
status=0
# Each hook runs on this machine with the chroot's folder as $1; the first
# marks that the chroot was made, so that a failure after it is the build's.
mmdebstrap --variant=buildd --mode=root --format=null \
    --customize-hook="touch '$work/made'" \
    --customize-hook='mkdir "$1/build"' \
    --customize-hook="copy-in ${files[*]} /build" \
    --customize-hook="chroot \"\$1\" apt-get build-dep -y -q --no-install-recommends /build/$(basename "$dsc")" \
    --customize-hook='chroot "$1" useradd --create-home builder && chroot "$1" chown -R builder /build' \
    --customize-hook="chroot \"\$1\" runuser -u builder -- sh -c 'cd /build && dpkg-source -x $(basename "$dsc") source && cd source && DEB_BUILD_OPTIONS=parallel=$(nproc) dpkg-buildpackage -us -uc -b'" \
    --customize-hook="cp \"\$1\"/build/*.deb '$result/'" \
    bookworm /dev/null "${sources[@]}" > "$work/chroot.log" 2>&1 || status=$?
if [ $status -ne 0 ]; then
    [ -e "$work/made" ] || leave_out "mmdebstrap could not make it: $(grep -E '^E:' "$work/chroot.log" | head -n 1)"
    tail -150 "$work/chroot.log"
    echo "the build in a clean chroot failed"
    exit 1
fi
grep -E '^[0-9]+% tests passed|^Total Test time' "$work/chroot.log" || true
echo "built in a clean chroot in $((SECONDS - start)) s: $(cd "$result" && ls -- *.deb | paste -sd ' ')"
