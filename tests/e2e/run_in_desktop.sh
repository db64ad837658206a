#!/usr/bin/env bash
# Runs an end-to-end test script in a throw-away desktop: its own X server (Xvfb), its own
# D-Bus session and accessibility bus, so tests can drive the real program with real input.
# Usage: run_in_desktop.sh APP_DIR TEST_SCRIPT [ARGS...]
# VIZADIVU_E2E_SCREEN sets the screen (default 1280x1024x24).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
xvfb=""
trap '[ -n "$xvfb" ] && { kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; }; rm -rf "$work"' EXIT

# Starts Xvfb on a display it picks itself and waits until a client can really connect;
# on a loaded machine a server that fails to come up is replaced. The server keeps its
# settings (a keyboard layout a test chose) when its last client leaves.
start_server() {
    : >"$work/display"
    Xvfb -displayfd 3 -screen 0 "${VIZADIVU_E2E_SCREEN:-1280x1024x24}" -nolisten tcp -noreset \
        3>"$work/display" \
        >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do
        if [ -s "$work/display" ] &&
            xdpyinfo -display ":$(head -n 1 "$work/display")" >/dev/null 2>&1; then
            return 0
        fi
        kill -0 $xvfb 2>/dev/null || break
        sleep 0.1
    done
    kill $xvfb 2>/dev/null
    wait $xvfb 2>/dev/null || true
    xvfb=""
    return 1
}

for attempt in 1 2 3; do
    start_server && break
    echo "Xvfb did not come up (attempt $attempt):" >&2
    cat "$work/xvfb.log" >&2
    [ "$attempt" -eq 3 ] && exit 1
done
export DISPLAY=":$(head -n 1 "$work/display")"
status=0
dbus-run-session -- "$here/desktop_session.sh" "$@" || status=$?
if [ $status -ne 0 ]; then
    echo "Xvfb on $DISPLAY said:" >&2
    cat "$work/xvfb.log" >&2
fi
exit $status
