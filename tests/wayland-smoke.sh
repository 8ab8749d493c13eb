#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# vellumor natively under Wayland: in a headless weston of its own, with only
# a Wayland display offered, the program opens both windows under the
# desktop id and keeps running until it is ended.
#   tests/wayland-smoke.sh VELLUMOR_BINARY
set -euo pipefail
binary="$1"
runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
weston --backend=headless-backend.so --socket=vellumor-test --idle-time=0 >"$runtime/weston.log" 2>&1 &
weston=$!
trap 'kill $weston 2>/dev/null; wait $weston 2>/dev/null; rm -rf "$runtime"' EXIT
for _ in $(seq 100); do
    [ -S "$runtime/vellumor-test" ] && break
    sleep 0.05
done
[ -S "$runtime/vellumor-test" ] || { echo "weston did not start"; cat "$runtime/weston.log"; exit 1; }

status=0
log=$(env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=vellumor-test WAYLAND_DEBUG=client \
    timeout 4 "$binary" 2>&1) || status=$?
failed=0
[ "$status" -eq 124 ] || { echo "FAIL: the program ended by itself, with status $status"; failed=1; }
for title in Vellumor "Control Panel"; do
    grep -q "set_title(\"$title\")" <<<"$log" || { echo "FAIL: no window \"$title\""; failed=1; }
done
[ "$(grep -c 'set_app_id("org.vellumor.Vellumor")' <<<"$log")" -ge 2 ] \
    || { echo "FAIL: the windows lack the desktop id"; failed=1; }
[ $failed -eq 0 ] && echo "ok: both windows open under Wayland, as org.vellumor.Vellumor"
exit $failed
