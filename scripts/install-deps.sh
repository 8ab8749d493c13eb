#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages vellumor needs to build and run it, and with
# --tests those its tests need too, skipping those already present. Needs
# root (or sudo) on Debian 12. scripts/install-deps.sh [--tests]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)

# Building: what debian/control asks for, installed by apt from it (below);
# here only what it takes for granted (build-essential), what reads it
# (dpkg-dev), and what running needs beyond it: Qt's platform plugins.
packages=(build-essential dpkg-dev qt6-qpa-plugins qt6-wayland)
# Testing, with --tests: all of the above, and what the tests and checks use.
if [ "${1:-}" = --tests ]; then
    packages+=(
        libbenchmark-dev
        # the core's byte tests on other compilers and processors
        g++-aarch64-linux-gnu g++-i686-linux-gnu g++-arm-linux-gnueabihf
        g++-s390x-linux-gnu qemu-user
        clang-format clang-tidy
        clang libclang-rt-14-dev
        # the Debian packages and their checks: lintian, the manual page, the
        # completions of bash, zsh and fish; a build in a clean chroot, Debian's
        # own tests on the package installed in another, both in user
        # namespaces, and reprotest's varied build, with its clock and file order
        file lintian man-db bash-completion zsh fish fonts-dejavu-core
        mmdebstrap uidmap sbuild autopkgtest reprotest diffoscope-minimal faketime disorderfs
        # the end-to-end tests: a real X server, a window manager, real input,
        # and a session bus of their own; dbus-x11 makes this machine a typical
        # desktop, whose D-Bus library would start a bus of its own where none is
        xvfb xauth xfonts-base xdotool x11-utils openbox wmctrl dbus-daemon dbus-x11
        # and the accessibility bus with a screen reader's view of it, and the
        # Orca screen reader itself, speaking to speech-dispatcher's silent output
        at-spi2-core python3-pyatspi orca speech-dispatcher
        # and another program's drag and drop, through GTK, and a clipboard
        # owner that never answers, a raw X client
        python3-gi gir1.2-gtk-3.0 python3-xlib
        # and a Wayland compositor with a headless backend
        weston
        # measuring: start-up and peak memory (bench/startup.sh, and the hostile
        # files' test), and the command line against ImageMagick (bench/commandline.sh)
        time imagemagick
        # pipes into netpbm, which reads the pictures the command line writes there
        netpbm
    )
fi

# The build dependencies, those only the tests need (<!nocheck>) with --tests.
profile=(--build-profiles=nocheck)
[ "${1:-}" = --tests ] && profile=()
build_dependencies_met() {
    command -v dpkg-checkbuilddeps > /dev/null \
        && dpkg-checkbuilddeps "${profile[@]/--build-profiles=/-P}" "$root/debian/control" 2> /dev/null
}

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
        || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && build_dependencies_met && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
[ ${#missing[@]} -eq 0 ] || $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
build_dependencies_met \
    || $sudo apt-get build-dep -y -q --no-install-recommends "${profile[@]}" "$root"
