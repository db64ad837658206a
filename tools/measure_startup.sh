#!/usr/bin/env bash
# Measures how long the program takes from its start to a mapped, painted main window,
# under Xvfb, over several runs. Usage: tools/measure_startup.sh [RUNS] (after a build).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-10}
app=build/app/vizadivu
folder=$(mktemp -d)
cp -r build/app/. "$folder/"
Xvfb :97 -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$folder"' EXIT
sleep 1
export DISPLAY=:97
for ((i = 1; i <= runs; i++)); do
    start=$(date +%s%N)
    "$folder/vizadivu" >/dev/null 2>&1 &
    pid=$!
    # Poll often: xdotool's own --sync waits in steps of half a second.
    until xdotool search --onlyvisible --name "VO電卓DX" >/dev/null 2>&1; do
        sleep 0.005
    done
    end=$(date +%s%N)
    echo "run $i: $(((end - start) / 1000000)) ms"
    kill $pid
    wait $pid 2>/dev/null || true
done
