#!/usr/bin/env bash
# The shared layers (shell, common) must not include a tool's header: every tool builds on
# them, so they cannot know any tool.
set -euo pipefail
src="$1"
for layer in shell common; do
    [ -d "$src/$layer" ] || { echo "no folder $src/$layer"; exit 1; }
done
found=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<](calc|formula|date|tape|timer)/' \
    "$src/shell" "$src/common" || true)
if [ -n "$found" ]; then
    echo "shared layers include tool headers:"
    echo "$found"
    exit 1
fi
