#!/usr/bin/env bash
# Installs the suite into a temporary prefix, validates the desktop files, starts the
# installed program and a portable copy of the application folder, and checks where each
# keeps its data. Usage: installed_program_test.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
id=$2
# shellcheck source=program_kit.sh
. "$(dirname "$0")/program_kit.sh"

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
desktop-file-validate "$desktop" || fail "desktop entry does not validate"
appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" ||
    { cat "$work/appstream.log"; fail "metainfo does not validate"; }
grep -qx "Icon=$id" "$desktop" || fail "desktop entry names another icon"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "metainfo launches another entry"

icons=$prefix/share/icons/hicolor
[ -s "$icons/scalable/apps/$id.svg" ] || fail "no scalable icon"
for size in 16 32 48 64 128 256; do
    png=$icons/${size}x${size}/apps/$id.png
    [ -s "$png" ] || fail "no ${size}px icon"
    # Width and height are the big-endian words at bytes 16 and 20 of a PNG.
    read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
        awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "$png is ${width}x$height"
done

assets=$prefix/share/vizadivu-assets
[ -s "$assets/ZIDURIRODE.pdf" ] || fail "manual not installed"
ls "$assets"/*.WAV >/dev/null 2>&1 || fail "default sounds not installed"
[ -x "$prefix/bin/vizadivu" ] || fail "program not installed"
[ -z "$(ls "$prefix/bin" | grep -v '^vizadivu$')" ] || fail "more than the program in bin"

home_env=(HOME="$work/home" XDG_DATA_HOME="$work/home/data")

mkdir -p "$work/home"
data=$work/home/data/vizadivu
start_until "$data/DIZOD.DAT" "${home_env[@]}" "$prefix/bin/vizadivu"
for sound in "$assets"/*.WAV; do
    cmp -s "$sound" "$data/$(basename "$sound")" || fail "$(basename "$sound") not copied"
done
[ ! -e "$data/ZIDURIRODE.pdf" ] || fail "manual copied into the data folder"
[ ! -e "$prefix/bin/DIZOD.DAT" ] && [ ! -e "$assets/DIZOD.DAT" ] ||
    fail "installed program wrote beside its files"

# A portable copy keeps its data in its own folder and leaves the user's alone.
rm -rf "$work/home/data"
portable=$work/app
cp -r "$build/app/." "$portable"
rm -f "$portable/DIZOD.DAT"
start_until "$portable/DIZOD.DAT" "${home_env[@]}" "$portable/vizadivu"
[ ! -e "$data" ] || fail "portable copy made the user's data folder"
echo "installed and portable starts keep their data where they should"
