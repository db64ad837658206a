#!/usr/bin/env bash
# Runs an end-to-end test script in a throw-away desktop: its own X server (Xvfb), its own
# D-Bus session and accessibility bus, so tests can drive the real program with real input.
# Usage: run_in_desktop.sh APP_DIR TEST_SCRIPT [ARGS...]
set -euo pipefail
app_dir=$1
shift
here=$(cd "$(dirname "$0")" && pwd)

inner() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    local launcher=$!
    sleep 0.5
    set +e
    VIZADIVU_APP_DIR="$app_dir" PYTHONPATH="$here" /usr/bin/python3 "$@"
    local status=$?
    kill "$launcher" 2>/dev/null
    exit $status
}
export -f inner
export app_dir here
exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- bash -c 'inner "$@"' inner "$@"
