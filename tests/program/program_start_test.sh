#!/usr/bin/env bash
# Starts the real program from a copy of its folder and checks what happens at start-up
# under hostile conditions. Usage: program_start_test.sh APP_DIR CASE VERSION
#   command-line     --help and --version answer without a display, anything else is refused
#   no-display       without a display: status 1 and, in Japanese and English, each
#                    platform tried with Qt's reason
#   file-size-limit  under `ulimit -f 0` the first save fails but the program lives on
#   leftovers        temporary files of a killed save are removed, other files stay
#   unreadable       an unreadable DIZOD.DAT is set aside, never replaced
set -euo pipefail
app=$1
case_name=$2
version=$3
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
cp -r "$app" "$work/app"
program="$work/app/vizadivu"
export LANG=C.UTF-8

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Starts the program on the offscreen platform in the background.
start_offscreen() {
    QT_QPA_PLATFORM=offscreen "$program" >"$work/out" 2>&1 &
    pid=$!
}

# Waits up to $1 seconds for the shell test $2 to hold.
wait_for() {
    local seconds=$1
    shift
    for _ in $(seq $((seconds * 10))); do
        if eval "$1"; then
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Runs the program with the arguments given, with no display of any kind.
without_display() {
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 60 "$program" "$@" \
        >"$work/out" 2>"$work/err" || status=$?
}

case $case_name in
command-line)
    for option in --help --version; do
        without_display "$option"
        [ "$status" -eq 0 ] || fail "$option: status $status, $(cat "$work/err")"
        grep -qF "VO電卓DX" "$work/out" && grep -qF "$version" "$work/out" ||
            fail "$option printed: $(cat "$work/out")"
        [ ! -s "$work/err" ] || fail "$option: $(cat "$work/err")"
    done
    without_display --help
    grep -q "^使い方: vizadivu" "$work/out" || fail "no usage in: $(cat "$work/out")"
    without_display --frobnicate
    [ "$status" -eq 2 ] || fail "an unknown option: status $status"
    [ ! -s "$work/out" ] || fail "an unknown option printed: $(cat "$work/out")"
    grep -qF -- "--frobnicate" "$work/err" || fail "the message was: $(cat "$work/err")"
    [ "$(wc -l <"$work/err")" -le 2 ] || fail "a long message: $(cat "$work/err")"
    ;;
no-display)
    without_display
    [ "$status" -eq 1 ] || fail "status $status, expected 1"
    first="画面に接続できません / cannot connect to a display (DISPLAY も WAYLAND_DISPLAY も設定されていません / neither DISPLAY nor WAYLAND_DISPLAY is set)"
    [ "$(head -n 1 "$work/err")" = "$first" ] || fail "stderr was: $(cat "$work/err")"
    grep -qx "  xcb: could not connect to display" "$work/err" || fail "$(cat "$work/err")"
    # An X server that does not answer and no Wayland compositor: each is named with Qt's reason.
    status=0
    env -u QT_QPA_PLATFORM DISPLAY=:4711 WAYLAND_DISPLAY=wayland-x XDG_RUNTIME_DIR="$work" \
        timeout 60 "$program" >"$work/out" 2>"$work/err" || status=$?
    [ "$status" -eq 1 ] || fail "unreachable displays: status $status, expected 1"
    grep -qx "  xcb: could not connect to display :4711" "$work/err" || fail "$(cat "$work/err")"
    grep -qx "  wayland: Failed to create wl_display (No such file or directory)" "$work/err" ||
        fail "$(cat "$work/err")"
    [ "$(wc -l <"$work/err")" -eq 3 ] || fail "more than the platforms: $(cat "$work/err")"
    ;;
file-size-limit)
    (
        ulimit -f 0
        exec env QT_QPA_PLATFORM=offscreen "$program"
    ) >/dev/null 2>&1 &
    pid=$!
    # The first save (DIZOD.DAT) comes within a moment; a file size signal would end it.
    sleep 8
    kill -0 "$pid" 2>/dev/null || {
        wait "$pid" && status=0 || status=$?
        pid=""
        fail "the program ended (status $status) under a file size limit"
    }
    ;;
leftovers)
    sleep 60 &
    alive=$!
    sleep 0.1 &
    gone=$!
    wait $gone
    : >"$work/app/DATT.DAT.vizadivu-tmp-$gone-17"
    : >"$work/app/DATT.DAT.vizadivu-tmp-$alive-18"
    : >"$work/app/notes.txt"
    start_offscreen
    wait_for 60 '[ ! -e "$work/app/DATT.DAT.vizadivu-tmp-$gone-17" ]' ||
        fail "the leftover of a killed save is still there"
    kill $alive
    [ -e "$work/app/DATT.DAT.vizadivu-tmp-$alive-18" ] || fail "a running save's file was removed"
    [ -e "$work/app/notes.txt" ] || fail "another file was removed"
    ;;
unreadable)
    printf 'nan,120,0,,,,\r\n' >"$work/app/DIZOD.DAT"
    start_offscreen
    wait_for 60 'compgen -G "$work/app/DIZOD.DAT.unreadable-*" >/dev/null' ||
        fail "DIZOD.DAT was not set aside"
    kept=$(compgen -G "$work/app/DIZOD.DAT.unreadable-*")
    [[ $(basename "$kept") =~ ^DIZOD\.DAT\.unreadable-[0-9]{8}-[0-9]{6}$ ]] || fail "name: $kept"
    [ "$(cat "$kept")" = $'nan,120,0,,,,\r' ] || fail "the kept file changed"
    ;;
*)
    fail "unknown case $case_name"
    ;;
esac
echo "ok: $case_name"
