#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The tests' temporary folder (TMPDIR) and runtime folder (XDG_RUNTIME_DIR
# within it): made empty before the tests, and the temporary folder found
# empty again after them, so that a test that leaves something behind fails
# the run. The runtime folder holds what the desktop's services keep for a
# session (the accessibility bus, dconf), and goes whole at the end, as a
# session's does at logout.
# tests/temporary-folder.sh start|check FOLDER
set -euo pipefail
folder=$2
case $1 in
start)
    rm -rf "$folder"
    mkdir -p "$folder/runtime"
    chmod 700 "$folder/runtime"
    ;;
check)
    left=$(cd "$folder" && find . -mindepth 1 ! -path ./runtime ! -path './runtime/*' | LC_ALL=C sort)
    if [ -n "$left" ]; then
        echo "the tests left behind, in $folder:"
        echo "$left"
        exit 1
    fi
    rm -rf "$folder"
    echo "the tests left nothing behind"
    ;;
esac
