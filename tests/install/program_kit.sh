# Sourced by the install tests: a work folder removed at the end (with the program, if one
# still runs), fail() and start_until().
work=$(mktemp -d)
program=""
trap '[ -n "$program" ] && kill $program 2>/dev/null; rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}

# start_until FILE [env arguments] PROGRAM: runs the program offscreen in the background
# until FILE has been written, then ends it.
start_until() {
    local file=$1
    shift
    QT_QPA_PLATFORM=offscreen env "$@" >"$work/program.log" 2>&1 &
    program=$!
    for _ in $(seq 300); do
        [ -s "$file" ] && break
        kill -0 $program 2>/dev/null || { cat "$work/program.log"; fail "$* ended"; }
        sleep 0.1
    done
    kill $program
    wait $program 2>/dev/null || true
    program=""
    [ -s "$file" ] || fail "$file not written"
}
