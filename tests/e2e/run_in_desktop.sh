#!/usr/bin/env bash
# Runs an end-to-end test script in a throw-away desktop: its own X server (Xvfb), its own
# D-Bus session and accessibility bus, so tests can drive the real program with real input.
# Usage: run_in_desktop.sh APP_DIR TEST_SCRIPT [ARGS...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$here/desktop_session.sh" "$@"
