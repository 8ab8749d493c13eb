#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The control panel as users with larger text see it: the desktop's font at
# 10, 14 and 18 points (through Qt's GTK platform theme, as on GNOME), and the
# whole window scaled by 1.25 and by 2 (QT_SCALE_FACTOR, as KDE scales),
# each shot from the real program in an X server of its own; the panel in
# German and in French; and, after a shading, the help, the drawing window
# zoomed to twice the size with its title's mark, and a German reason why a
# file cannot be opened.
# Needs qt6-gtk-platformtheme, xvfb, xdotool and ImageMagick's import.
# Usage: scripts/screenshots.sh [build folder] [folder for the pictures]
set -euo pipefail
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" "$0" "$@"
fi
build=$(realpath "${1:-build}")
out=$(realpath -m "${2:-doc/screenshots}")
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Shoots the panel, titled $2, of the program run with the environment given.
shoot() {
    local name=$1 title=$2 panel
    shift 2
    env "$@" "$build/bin/vellumor" &
    local pid=$!
    panel=$(timeout 20 xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1)
    sleep 1
    import -window "$panel" "$out/$name.png"
    kill "$pid"
    wait "$pid" || true
    echo "$out/$name.png: $(identify -format '%w x %h' "$out/$name.png")"
}

for points in 10 14 18; do
    home="$work/home-$points"
    mkdir -p "$home/.config/gtk-3.0"
    printf '[Settings]\ngtk-font-name=DejaVu Sans %s\n' "$points" > "$home/.config/gtk-3.0/settings.ini"
    shoot "panel-${points}pt" "Control Panel" HOME="$home" XDG_CONFIG_HOME="$home/.config" QT_QPA_PLATFORMTHEME=gtk3
done
for factor in 1.25 2; do
    shoot "panel-scale-$factor" "Control Panel" QT_SCALE_FACTOR="$factor"
done
shoot panel-de "Bedienfeld" LANGUAGE=de
shoot panel-fr "Panneau de commande" LANGUAGE=fr

# A window of a run, once it shows.
window_titled() {
    timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1
}
"$build/bin/vellumor" &
pid=$!
panel=$(window_titled "Control Panel")
sleep 1
eval "$(xdotool getwindowgeometry --shell "$panel")"
xdotool mousemove $((X + 60)) $((Y + 96)) click 1 # Area Shading
drawing=$(window_titled 'Vellumor\*')
xdotool windowfocus --sync "$drawing" key F1
help=$(window_titled "Vellumor Help")
sleep 1
import -window "$help" "$out/help.png"
xdotool windowfocus --sync "$help" key Escape
xdotool windowfocus --sync "$drawing" key ctrl+plus
sleep 1
import -window "$drawing" "$out/drawing-zoom-2.png"
kill "$pid"
wait "$pid" || true
LANGUAGE=de "$build/bin/vellumor" "$work/fehlt.png" &
pid=$!
# The message box comes after the drawing window of the same title.
until [ "$(xdotool search --onlyvisible --name '^Vellumor$' | wc -l)" -ge 2 ]; do sleep 0.2; done
box=$(xdotool search --onlyvisible --name '^Vellumor$' | tail -n 1)
sleep 1
import -window "$box" "$out/reason-de.png"
kill "$pid"
wait "$pid" || true
for shot in help drawing-zoom-2 reason-de; do
    echo "$out/$shot.png: $(identify -format '%w x %h' "$out/$shot.png")"
done
