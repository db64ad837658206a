#!/usr/bin/env bash
# Inside the test desktop: starts the accessibility bus, then runs the test script with
# Debian's Python (which has pyatspi). Usage: desktop_session.sh APP_DIR TEST_SCRIPT [ARGS...]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
app_dir=$1
shift
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
sleep 0.5
VIZADIVU_APP_DIR="$app_dir" PYTHONPATH="$here" /usr/bin/python3 "$@"
status=$?
kill "$launcher" 2>/dev/null
exit $status
