#!/usr/bin/env bash
# Runs an end-to-end test script on a desktop with only Wayland: a headless weston of its
# own (no X server, DISPLAY unset), its own D-Bus session and accessibility bus.
# Usage: run_in_wayland.sh APP_DIR TEST_SCRIPT [ARGS...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
chmod 700 "$work"
weston=""
trap '[ -n "$weston" ] && { kill $weston 2>/dev/null; wait $weston 2>/dev/null; }; rm -rf "$work"' EXIT

unset DISPLAY
export XDG_RUNTIME_DIR=$work
export WAYLAND_DISPLAY=vizadivu-test
weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --idle-time=0 \
    >"$work/weston.log" 2>&1 &
weston=$!
for _ in $(seq 100); do
    [ -S "$work/$WAYLAND_DISPLAY" ] && break
    kill -0 $weston 2>/dev/null || break
    sleep 0.1
done
if [ ! -S "$work/$WAYLAND_DISPLAY" ]; then
    echo "weston did not come up:" >&2
    cat "$work/weston.log" >&2
    exit 1
fi
dbus-run-session -- "$here/desktop_session.sh" "$@" && exit 0
status=$?
printf 'weston said:\n%s\n' "$(cat "$work/weston.log")" >&2
exit $status
