#!/usr/bin/env bash
# The manual opens a page for each tool's chapter with a picture of its window on it, and
# has a page on where the data is kept. Usage: manual_chapters_test.sh ZIDURIRODE.pdf
set -euo pipefail
pdf=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}

pages=$(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')
[ "${pages:-0}" -gt 0 ] || fail "$pdf has no pages"
# The pages that hold a picture: the first column after pdfimages' two heading lines.
pdfimages -list "$pdf" | awk 'NR > 2 {print $1}' | sort -u >"$work/picture_pages"

# The text of every page, one page per line of first lines. The PDF's fonts map some kanji to
# look-alike radicals (⽇ for 日), so both sides are compared in NFKC form.
nfkc() {
    python3 -c 'import sys, unicodedata; sys.stdout.write(unicodedata.normalize("NFKC", sys.stdin.read()))'
}
pdftotext -layout "$pdf" - | nfkc >"$work/text"
# Each chapter starts a page, so its numbered title is that page's first line. Only the title
# is compared: the heading font's digits do not always come back as text.
awk 'BEGIN {RS = "\f"} {n = split($0, lines, "\n"); first = "";
    for (i = 1; i <= n; i++) if (lines[i] ~ /[^ ]/) {first = lines[i]; break}
    gsub(/^ +| +$/, "", first); print NR "\t" first}' "$work/text" >"$work/first_lines"

chapter_page() {
    local title
    title=$(printf '%s' "$1" | nfkc)
    awk -F '\t' -v title="$title" '{n = length($2) - length(title)}
        n >= 0 && substr($2, n + 1) == title && substr($2, 1, n) ~ /^[0-9]*\. ?$/ {print $1; exit}' \
        "$work/first_lines"
}

for title in "電卓（VO電卓DX）" "数式/関数" "日数計算" "加算機" \
    "VOタイマー（メニュー）" "お知らせアラーム" "カウントダウン" \
    "ストップウォッチ" "現在時間（大きい時計）" "音源設定"; do
    page=$(chapter_page "$title")
    [ -n "$page" ] || fail "no chapter \"$title\""
    grep -qx "$page" "$work/picture_pages" || fail "chapter \"$title\" (page $page) has no picture"
done

page=$(chapter_page "データの保存場所")
[ -n "$page" ] || fail "no chapter on where data is kept"
pdftotext -f "$page" -l "$pages" "$pdf" - | grep -qF "~/.local/share/vizadivu" ||
    fail "the data chapter does not name the user's data folder"
echo "$pages pages, $(wc -l <"$work/picture_pages") with pictures, every chapter in place"
