#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages vellumor needs to build and run it, and with
# --tests those its tests need too, skipping those already present. Needs
# root (or sudo) on Debian 12. scripts/install-deps.sh [--tests]
set -euo pipefail

# Building and running: the compiler and its tools, Qt, and the picture
# libraries.
packages=(
    cmake ninja-build g++
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-wayland libx11-dev libxcb1-dev
    libpng-dev zlib1g-dev
)
# Testing, with --tests: all of the above, and what the tests and checks use.
if [ "${1:-}" = --tests ]; then
    packages+=(
        libbenchmark-dev
        # the core's byte tests: the ramp's definition, other compilers and processors
        libmpfr-dev g++-aarch64-linux-gnu g++-i686-linux-gnu g++-arm-linux-gnueabihf
        g++-s390x-linux-gnu qemu-user
        clang-format clang-tidy
        clang libclang-rt-14-dev
        desktop-file-utils appstream
        # the Debian packages, built twice and compared, and their checks:
        # lintian, the manual page and the bash completion
        dpkg-dev debhelper faketime file lintian man-db bash-completion
        fonts-dejavu-core
        # the end-to-end tests: a real X server, a window manager, real input,
        # and a session bus of their own; dbus-x11 makes this machine a typical
        # desktop, whose D-Bus library would start a bus of its own where none is
        xvfb xauth xfonts-base xdotool x11-utils openbox wmctrl dbus-daemon dbus-x11
        # and the accessibility bus with a screen reader's view of it, and the
        # Orca screen reader itself, speaking to speech-dispatcher's silent output
        at-spi2-core python3-pyatspi orca speech-dispatcher
        # and a Wayland compositor with a headless backend
        weston
        # measuring: start-up and peak memory (bench/startup.sh, and the hostile
        # files' test), and the command line against ImageMagick (bench/commandline.sh)
        time imagemagick
    )
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
        || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
