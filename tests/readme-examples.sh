#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the command-line examples of the README's "Using it", as they stand,
# in a fresh folder whose build/ is this build, and checks that each line
# prints what its comment says it prints.
# tests/readme-examples.sh SOURCE_FOLDER BUILD_FOLDER
set -euo pipefail
readme="$1/README.md"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ln -s "$(cd "$2" && pwd)" "$work/build"

examples=$(sed -n '/^## Using it$/,/^## /p' "$readme" | sed -n '/^```sh$/,/^```$/p' | sed '1d;$d')
[ -n "$examples" ] || { echo "the README's \"Using it\" shows no commands"; exit 1; }
cd "$work"
while IFS= read -r line; do
    command=${line%%  # *}
    command=${command%"${command##*[![:space:]]}"}
    said=$(bash -euo pipefail -c "$command" 2>&1) || { echo "failed: $line"; echo "$said"; exit 1; }
    if [[ $line == *"  # "* ]]; then
        expected=${line#*  # }
        [ "$said" = "$expected" ] || { echo "'$command' said '$said', not '$expected'"; exit 1; }
    fi
    # What the line sets holds for the next ones.
    [[ $command == export\ * ]] && eval "$command"
done <<< "$examples"
echo "the README's examples work as shown: $(wc -l <<< "$examples") lines"
