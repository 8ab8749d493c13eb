#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Debian's own tools on the packages the README's commands made, as a Debian
# maintainer runs them, none of them touching this machine's dpkg or apt:
#  - sbuild builds the source package, with its tests, in a clean Debian
#    (unshare mode, from a chroot tarball that mmdebstrap makes with
#    build-essential alone, from the archive as apt is set up here), which
#    installs the Build-Depends as Debian's build machines resolve them;
#  - autopkgtest runs Debian's own tests (debian/tests) on the package
#    installed in another chroot from that tarball (the unshare runner);
#  - reprotest builds it twice on this machine, with the tests, the second
#    time varied in every way it can vary here, and compares.
# Each .deb they make from the same packages must be the README's, byte for
# byte.
# tests/debian-tools.sh PACKAGE_FOLDER (the .dsc, its files and the .deb)
#
# The chroots need user namespaces and subordinate ids: as root, the check
# makes a system user of its own with a range of them, and removes it
# afterwards; as another user, it needs that user's range in /etc/subuid
# and /etc/subgid. Where they cannot be had it says so in one line, and
# autopkgtest falls back on its null runner where that can run (as root,
# purging what it installed), except in CI (CI=true), where they must be had.
set -euo pipefail
packages=$(cd "$1" && pwd)
shopt -s nullglob
dscs=("$packages"/*.dsc)
debs=("$packages"/vellumor_*_"$(dpkg --print-architecture)".deb)
[ ${#dscs[@]} -eq 1 ] && [ ${#debs[@]} -eq 1 ] || { echo "no single .dsc and .deb in $packages"; exit 1; }
dsc=${dscs[0]}
deb=${debs[0]}
release=$(. /etc/os-release && echo "$VERSION_CODENAME")
jobs=$(nproc)
work=$(mktemp -d)
chmod 755 "$work"
made_user=""
reprotest_run=""
cleanup() {
    [ -z "$reprotest_run" ] || kill -- "-$reprotest_run" 2> /dev/null || true
    wait || true
    if [ -n "$made_user" ]; then
        pkill -KILL -u "$made_user" 2> /dev/null || true
        userdel "$made_user" 2> /dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# A .deb the tool made must be the README's, byte for byte, where it was
# built from the same packages (the .buildinfo's Installed-Build-Depends): a
# clean chroot has the archive's newest, this machine those it was given.
build_dependencies() { # buildinfo
    sed -n '/^Installed-Build-Depends:/,/^[^ ]/s/^ \(.*[^,]\),*$/\1/p' "$1"
}
same_as_readme() { # tool deb
    # (reprotest keeps only the .deb: its builds are this machine's.)
    local ours=${deb%.deb}.buildinfo theirs=${2%.deb}.buildinfo other
    [ -f "$theirs" ] || theirs=$ours
    other=$(diff <(build_dependencies "$ours") <(build_dependencies "$theirs") \
        | sed -n 's/^[<>] \([^ ]*\) .*/\1/p' | sort -u) || true
    if [ -n "$other" ]; then
        echo "$1's .deb is not compared with the README's: $(wc -l <<<"$other") of the packages they" \
            "were built from are at other versions here ($(head -n 3 <<<"$other" | paste -sd ' ') …)"
        return
    fi
    cmp -s "$deb" "$2" && { echo "$1's .deb is the README's, byte for byte"; return; }
    echo "$1 made another .deb than the README's commands, from the same packages:"
    diffoscope "$deb" "$2" | head -200 || true
    exit 1
}

# reprotest, on this machine, as the user the check runs as, meanwhile. The
# variations that cannot be had here are left out, each in a line: another
# user and group, for which reprotest 0.7.23 calls sudo in a way Debian 12's
# sudo refuses ("a remote host may only be specified when listing
# privileges"), and the file order, where FUSE, which disorderfs mounts, is
# not given.
# (The clock it sets is chosen at random, and may be left as it is: here it
# is always set, 400 days on.)
variations=(--vary=-user_group "--vary=time.faketimes+=+400days")
if ! { [ -w /dev/fuse ] && command -v disorderfs > /dev/null; }; then
    variations+=(--vary=-fileordering)
    echo "reprotest's file order left out: no FUSE for disorderfs here"
fi
echo "reprotest's user and group left out: reprotest 0.7.23 calls sudo as Debian 12's refuses"
# (The control build is given half the processors, the varied one more.)
(
    cd "$work"
    DEB_BUILD_OPTIONS="parallel=$jobs" reprotest --verbosity=1 --min-cpus=$(((jobs + 1) / 2)) \
        --store-dir="$work/reprotest" "${variations[@]}" "$dsc" -- null
) > "$work/reprotest.log" 2>&1 &
reprotest_run=$!
reprotest_start=$SECONDS

# The user who builds in the chroots.
can_make_chroots() {
    if [ "$(id -u)" -eq 0 ]; then
        made_user=vellumor-check-$$
        useradd --system --add-subids-for-system --user-group --shell /bin/sh \
            --home-dir "$work/home" --create-home "$made_user"
        builder=$made_user
    else
        builder=$(id -un)
        mkdir -m 755 "$work/home"
        for ids in /etc/subuid /etc/subgid; do
            grep -q "^$builder:" "$ids" 2> /dev/null || { why="$builder has no range in $ids"; return 1; }
        done
    fi
    mkdir "$work/home/tmp"
    [ -z "$made_user" ] || chown "$builder:" "$work/home/tmp"
    as_builder unshare --map-auto --map-root-user true > "$work/unshare.log" 2>&1 \
        || { why="no user namespace: $(head -n1 "$work/unshare.log")"; return 1; }
    for tool in mmdebstrap sbuild autopkgtest; do
        command -v "$tool" > /dev/null || { why="$tool is missing"; return 1; }
    done
    # Debian as this machine has it, from the archive as apt is set up; apt
    # there (sbuild's and autopkgtest's too) tries a download again where the
    # network fails it once.
    local list sources=()
    for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.sources /etc/apt/sources.list.d/*.list; do
        [ -s "$list" ] && grep -qE '^(deb |URIs:.*debian)' "$list" && sources+=("$list")
    done
    tarball=$work/home/$release.tar
    as_builder mmdebstrap --variant=buildd --mode=unshare --quiet \
        --aptopt='Acquire::Retries "3"' "$release" "$tarball" "${sources[@]}" \
        > "$work/mmdebstrap.log" 2>&1 \
        || { why="mmdebstrap could not make a chroot: $(grep -E '^E:' "$work/mmdebstrap.log" | head -n1)"; return 1; }
}
as_builder() {
    if [ -n "$made_user" ]; then
        runuser -u "$builder" -- env HOME="$work/home" TMPDIR="$work/home/tmp" "$@"
    else
        env TMPDIR="$work/home/tmp" "$@"
    fi
}

# autopkgtest's summary of its log, a line a test; all of the log where it failed.
autopkgtest_summary() { # status
    sed -n '/@@@@@@@@ summary/,$p' "$work/autopkgtest.log" | { grep -v '^autopkgtest \[' || true; }
    [ "$1" -eq 0 ] || { tail -60 "$work/autopkgtest.log"; echo "autopkgtest failed with status $1"; exit 1; }
}

why=""
if can_make_chroots; then
    start=$SECONDS
    mkdir "$work/home/sbuild"
    [ -z "$made_user" ] || chown "$builder:" "$work/home/sbuild"
    status=0
    (cd "$work/home/sbuild" && DEB_BUILD_OPTIONS="parallel=$jobs" as_builder sbuild --chroot-mode=unshare \
        --chroot="$tarball" --dist="$release" --no-run-lintian --no-run-piuparts --no-run-autopkgtest \
        "$dsc") > "$work/sbuild.out" 2>&1 || status=$?
    log=$(find "$work/home/sbuild" -name '*.build' -type f | head -n1)
    if [ $status -ne 0 ]; then
        tail -150 "${log:-$work/sbuild.out}"
        echo "sbuild failed with status $status"
        exit 1
    fi
    tests=$(grep -E '^[0-9]+% tests passed' "$log") || { echo "sbuild ran no tests"; exit 1; }
    echo "sbuild built $(basename "$dsc") in a clean $release in $((SECONDS - start)) s," \
        "$(grep -E '^(Status|Build-Time|Install-Time):' "$log" | paste -sd ' '); $tests"
    same_as_readme sbuild "$work/home/sbuild/$(basename "$deb")"

    # autopkgtest links the packages it is given, which it may do to the
    # builder's own files only, and reopens its standard error.
    mkdir "$work/home/packages"
    cp "$packages"/vellumor_* "$work/home/packages"
    touch "$work/autopkgtest.log"
    [ -z "$made_user" ] || chown -R "$builder:" "$work/home/packages" "$work/autopkgtest.log"
    # (The tarball has no package lists: --apt-upgrade fetches them, and
    # finds nothing newer in a chroot made minutes ago.)
    start=$SECONDS
    status=0
    as_builder autopkgtest --apt-upgrade "$work/home/packages/$(basename "$deb")" \
        "$work/home/packages/$(basename "$dsc")" -- unshare --tarball "$tarball" --release "$release" \
        >> "$work/autopkgtest.log" 2>&1 || status=$?
    autopkgtest_summary "$status"
    echo "autopkgtest (unshare) in $((SECONDS - start)) s"
else
    [ "${CI:-}" = true ] && { echo "the chroots cannot be made: $why"; exit 1; }
    echo "sbuild left out, and autopkgtest's unshare runner: $why"
    # Then the null runner, which installs the package on this machine.
    if [ "$(id -u)" -ne 0 ]; then
        echo "autopkgtest left out: its null runner installs the package, which needs root"
    elif dpkg-query -W -f='${Status}' vellumor 2> /dev/null | grep -q 'install ok installed'; then
        echo "autopkgtest left out: vellumor is installed on this machine, and would be replaced"
    else
        status=0
        autopkgtest "$deb" "$dsc" -- null > "$work/autopkgtest.log" 2>&1 || status=$?
        dpkg --purge vellumor autopkgtest-satdep > /dev/null 2>&1 || true
        autopkgtest_summary "$status"
    fi
fi

status=0
wait "$reprotest_run" || status=$?
reprotest_run=""
if [ $status -ne 0 ]; then
    grep -v '^perl: warning\|^	' "$work/reprotest.log" | tail -150
    echo "reprotest failed with status $status"
    exit 1
fi
grep -E '^INFO:reprotest.build:[A-Z_ ]+ variation' "$work/reprotest.log" | sed 's/^INFO:reprotest.build:/  /' || true
grep -E '^=+ Reproduction successful|^Reproduction successful|No differences' "$work/reprotest.log" | head -n 3 || true
same_as_readme reprotest "$work/reprotest/control/source-root/$(basename "$deb")"
echo "reprotest in $((SECONDS - reprotest_start)) s: the varied build gave the same bytes"
