#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A translator's first step: in a copy of the tree, a new catalogue with one
# text translated, and nothing else changed. The build takes it without a
# list to edit, and makes a catalogue that holds that one text, so that the
# windows show every other text in English.
# tests/partial-catalogue.sh SOURCE_FOLDER
set -euo pipefail
source_folder=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$source_folder" && git ls-files -z --cached --others --exclude-standard \
    | xargs -0 -I{} sh -c '[ -e "$1" ] && printf "%s\0" "$1"' _ {} \
    | tar --null -T - -cf -) | tar -xf - -C "$work" --one-top-level=tree

# Spanish, begun: the German catalogue's texts, none translated but one.
python3 - "$work/tree/translations/vellumor_de.ts" "$work/tree/translations/vellumor_es.ts" <<'PY'
import re, sys
text = open(sys.argv[1], encoding="utf-8").read().replace('language="de_DE"', 'language="es_ES"')
text = re.sub(r"<translation>.*?</translation>", '<translation type="unfinished"></translation>',
              text, flags=re.S)
text = text.replace("<source>Control Panel</source>\n        <translation type=\"unfinished\"></translation>",
                    "<source>Control Panel</source>\n        <translation>Panel de control</translation>", 1)
open(sys.argv[2], "w", encoding="utf-8").write(text)
PY
grep -q "Panel de control" "$work/tree/translations/vellumor_es.ts"

cmake -S "$work/tree" -B "$work/build" -G Ninja -DBUILD_TESTING=OFF > "$work/configure.log" 2>&1 \
    || { cat "$work/configure.log"; exit 1; }
cmake --build "$work/build" --target vellumor-windows_lrelease > "$work/build.log" 2>&1 \
    || { cat "$work/build.log"; exit 1; }
catalogue="$work/build/share/vellumor/translations/vellumor_es.qm"
[ -f "$catalogue" ] || { echo "no vellumor_es.qm was made"; exit 1; }
lconvert=$(dirname "$(command -v lupdate 2> /dev/null || echo /usr/lib/qt6/bin/lupdate)")/lconvert
[ -x "$lconvert" ] || lconvert=/usr/lib/qt6/bin/lconvert
"$lconvert" -i "$catalogue" -o "$work/back.ts"
translated=$(grep -c "<translation>" "$work/back.ts" || true)
grep -q "<translation>Panel de control</translation>" "$work/back.ts" && [ "$translated" -eq 1 ] \
    || { echo "vellumor_es.qm holds $translated translations, not the one"; exit 1; }
echo "a catalogue begun builds: vellumor_es.qm holds its one text, English stands for the rest"
