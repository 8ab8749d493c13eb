#!/usr/bin/env bash
# Start-up time (launch until both windows are on the screen; the picture is
# filled white before its window is shown) and peak memory of vellumor, over
# several runs in an X server of its own.
# Usage: bench/startup.sh [build folder] [runs]
set -euo pipefail
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" "$0" "$@"
fi
build="${1:-build}"
runs="${2:-10}"
for _ in $(seq "$runs"); do
    log=$(mktemp)
    start=$(date +%s%N)
    /usr/bin/time -f "%M" -o "$log" "$build/vellumor" &
    until xdotool search --onlyvisible --name '^Control Panel$' >/dev/null \
          && xdotool search --onlyvisible --name '^Vellumor$' >/dev/null; do
        sleep 0.005
    done
    ready=$(date +%s%N)
    xdotool mousemove --sync 182 200 click 1 # Exit
    wait
    echo "start-up $(( (ready - start) / 1000000 )) ms, peak memory $(cat "$log") KiB"
    rm -f "$log"
done
