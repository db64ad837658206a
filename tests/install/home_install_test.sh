#!/usr/bin/env bash
# Installs the suite into a temporary home's ~/.local, the README's route, and checks that
# the user's own files in the data folder survive a second install and the removal, and that
# the removal takes away everything the install put in place.
# Usage: home_install_test.sh BUILD_DIR
set -euo pipefail
build=$1
# shellcheck source=program_kit.sh
. "$(dirname "$0")/program_kit.sh"

home=$work/home
local=$home/.local
data=$local/share/vizadivu
mkdir -p "$home"

install_into_home() {
    cmake --install "$build" --prefix "$local" >/dev/null
    cp "$build/install_manifest.txt" "$work/manifest"
}

# Checksums of every file in the user's data folder.
snapshot() {
    (cd "$data" && find . -type f -print0 | sort -z | xargs -0 sha256sum)
}

install_into_home
grep -q "^$data/" "$work/manifest" && fail "the install puts files into the user's data folder"

# The first start makes the data folder with the default sounds.
start_until "$data/DIZOD.DAT" -u XDG_DATA_HOME HOME="$home" "$local/bin/vizadivu"
[ -s "$data/RING.WAV" ] || fail "the default sounds were not copied into the data folder"

# The user records their own ring, keeps a tax rate and adds a sound of their own.
printf 'RIFF the user recorded this' >"$data/RING.WAV"
printf '8\r\n' >"$data/ZEIRITU.DAT"
printf 'RIFF another of theirs' >"$data/MINE.WAV"
snapshot >"$work/before"

install_into_home
snapshot | diff "$work/before" - || fail "a second install changed the user's files"

cmake --build "$build" --target uninstall >"$work/uninstall.log" 2>&1 ||
    { cat "$work/uninstall.log"; fail "the removal failed"; }
while IFS= read -r file; do
    [ ! -e "$file" ] || fail "$file is still there after the removal"
done <"$work/manifest"
[ ! -e "$local/share/vizadivu-assets" ] || fail "the asset folder is still there"
snapshot | diff "$work/before" - || fail "the removal changed the user's files"
echo "the user's $(wc -l <"$work/before") files survived an install, a re-install and the removal"
