#!/usr/bin/env bash
# Runs an end-to-end test script in a throw-away desktop: its own X server (Xvfb), its own
# D-Bus session and accessibility bus, so tests can drive the real program with real input.
# Usage: run_in_desktop.sh APP_DIR TEST_SCRIPT [ARGS...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

# Xvfb picks a free display itself and writes its number once it accepts connections, so
# the program never races a server that is still starting or one that is shutting down.
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -f "$display_file"' EXIT
for _ in $(seq 100); do
    [ -s "$display_file" ] && break
    sleep 0.1
done
[ -s "$display_file" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$display_file")"
dbus-run-session -- "$here/desktop_session.sh" "$@"
