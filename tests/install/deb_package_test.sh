#!/usr/bin/env bash
# Builds the Debian package, checks its files and control fields, and runs lintian on it,
# which must find nothing at its default level.
# Usage: deb_package_test.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
id=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack failed"; }
shopt -s nullglob
packages=("$work"/vizadivu_*.deb)
[ ${#packages[@]} -eq 1 ] || fail "expected one vizadivu_*.deb, found ${#packages[@]}"
deb=${packages[0]}

dpkg-deb -c "$deb" | awk '{print $NF}' >"$work/files"
for file in ./usr/bin/vizadivu \
    "./usr/share/applications/$id.desktop" \
    "./usr/share/metainfo/$id.metainfo.xml" \
    "./usr/share/icons/hicolor/scalable/apps/$id.svg" \
    "./usr/share/icons/hicolor/48x48/apps/$id.png" \
    "./usr/share/icons/hicolor/256x256/apps/$id.png" \
    ./usr/share/vizadivu-assets/ZIDURIRODE.pdf \
    ./usr/share/vizadivu-assets/RING1.WAV \
    ./usr/share/man/man1/vizadivu.1.gz \
    ./usr/share/doc/vizadivu/changelog.gz; do
    grep -qxF "$file" "$work/files" || fail "$file missing from the package"
done
grep -q '^\./usr/bin/.*DIZOD' "$work/files" && fail "a data file is packaged"

[ "$(dpkg-deb -f "$deb" Package)" = vizadivu ] || fail "package name"
[ -n "$(dpkg-deb -f "$deb" Version)" ] || fail "no version"
[[ $(dpkg-deb -f "$deb" Maintainer) =~ \<[^@]+@[^@]+\>$ ]] || fail "no maintainer's address"
depends=$(dpkg-deb -f "$deb" Depends)
# From the binary (shlibdeps), and what the program loads or shows at run time.
for dependency in libqt6widgets6 libqt6multimedia6 libc6 fonts-noto-cjk \
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good qt6-translations-l10n qt6-wayland; do
    grep -q "\b$dependency\b" <<<"$depends" || fail "Depends lacks $dependency: $depends"
done
# Lintian's own note on running as root is no finding.
command -v lintian >/dev/null || fail "lintian is not installed (scripts/install-deps)"
lintian "$deb" >"$work/lintian.log" 2>&1 || true
findings=$(grep -E '^[EWXO]: ' "$work/lintian.log" || true)
[ -z "$findings" ] || fail "lintian: $findings"
echo "package $(basename "$deb"): ${#depends} characters of dependencies, files in place"
