#!/usr/bin/env bash
# Inside the test desktop: starts the accessibility bus, then runs the test script with
# Debian's Python (which has pyatspi). Usage: desktop_session.sh APP_DIR TEST_SCRIPT [ARGS...]
# VIZADIVU_E2E_WM names a window manager to run first (openbox), for tests of framed windows.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
app_dir=$1
shift
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
sleep 0.5
manager=""
if [ -n "${VIZADIVU_E2E_WM:-}" ]; then
    "$VIZADIVU_E2E_WM" >/dev/null 2>&1 &
    manager=$!
    # Ready once it has announced itself on the root window.
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        sleep 0.1
    done
fi
VIZADIVU_APP_DIR="$app_dir" PYTHONPATH="$here" /usr/bin/python3 "$@"
status=$?
kill "$launcher" 2>/dev/null
[ -n "$manager" ] && kill "$manager" 2>/dev/null
exit $status
