#!/usr/bin/env bash
# Runs every case of a case file through vizadivu-probe and compares the exact output.
# Usage: check_probe.sh PROBE CASES
set -uo pipefail
probe=$1
cases=$2
failures=0
count=0
while IFS= read -r line; do
    [[ -z "$line" || "$line" == \#* ]] && continue
    arguments=${line%% => *}
    expected=${line#* => }
    args=()
    rest=$arguments
    while [[ "$rest" == *" | "* ]]; do
        args+=("${rest%% | *}")
        rest=${rest#* | }
    done
    args+=("$rest")
    actual=$("$probe" "${args[@]}"; echo x)
    actual=${actual%x}
    want=$(printf '%b\nx' "$expected")
    want=${want%x}
    count=$((count + 1))
    if [[ "$actual" != "$want" ]]; then
        failures=$((failures + 1))
        printf 'FAILED: %s\n  expected: %q\n  actual:   %q\n' "$arguments" "$want" "$actual"
    fi
done <"$cases"
echo "$((count - failures)) passed, $failures failed"
[[ $failures -eq 0 ]]
