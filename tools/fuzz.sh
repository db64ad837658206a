#!/usr/bin/env bash
# Coverage-guided fuzzing of one reader or parser with libFuzzer, AddressSanitizer and
# UBSan, outside ctest. Usage: tools/fuzz.sh TARGET SECONDS [libFuzzer options...]
#   TARGET   a fuzz target of the tests; `tools/fuzz.sh list 0` lists them
#   SECONDS  how long to run (libFuzzer's -max_total_time)
# The targets are built with clang in build-fuzz/. Each run starts from the target's seed
# corpus (tests/fuzz_corpus/TARGET, kept small in the repository) and the inputs earlier
# runs found (build-fuzz/corpus/TARGET). Inputs that fail land in build-fuzz/findings/TARGET;
# every one becomes a case of the ordinary tests. Run one target at a time with -j1 (the
# default) on a shared machine. Files the targets write go to a fresh folder in /dev/shm.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 2 ]; then
    sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
fi
target=$1
seconds=$2
shift 2

targets=$(grep -rhoE 'vizadivu_fuzz_test\([a-z_]+' tests | sed 's/.*(//' | sort)
if [ "$target" = list ]; then
    echo "$targets"
    exit 0
fi
grep -qx "$target" <<<"$targets" || {
    echo "no fuzz target $target; one of:" >&2
    echo "$targets" >&2
    exit 2
}

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DVIZADIVU_LIBFUZZER=ON -DVIZADIVU_TESTS=ON >/dev/null
cmake --build build-fuzz -j2 --target "$target"

program=$(find build-fuzz/tests -type f -name "$target" -perm -u+x | head -n 1)
corpus=build-fuzz/corpus/$target
findings=build-fuzz/findings/$target
seeds=tests/fuzz_corpus/$target
mkdir -p "$corpus" "$findings" "$seeds"
scratch=$(mktemp -d /dev/shm/vizadivu-fuzz-XXXXXX)
trap 'rm -rf "$scratch"' EXIT
TMPDIR=$scratch "$program" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$findings/" "$@" "$corpus" "$seeds"
