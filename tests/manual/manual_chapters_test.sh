#!/usr/bin/env bash
# The manual opens a page for each tool's chapter with a picture of its window on it, has a
# page on where the data is kept, and its text layer reads exactly as the manual is written:
# every word of the HTML is found by pdftotext, digits and kanji as they are (a PDF viewer's
# search and copy see this text). Usage: manual_chapters_test.sh ZIDURIRODE.pdf MANUAL.html
set -euo pipefail
pdf=$1
html=$2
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

pdftotext "$pdf" "$work/text"
# Each chapter starts a page, so its numbered title is that page's first line.
awk 'BEGIN {RS = "\f"} {n = split($0, lines, "\n"); first = "";
    for (i = 1; i <= n; i++) if (lines[i] ~ /[^ ]/) {first = lines[i]; break}
    gsub(/^ +| +$/, "", first); print NR "\t" first}' "$work/text" >"$work/first_lines"

chapter_page() {
    awk -F '\t' -v title="$1" '$2 == title {print $1; exit}' "$work/first_lines"
}

for title in "1. 電卓（VO電卓DX）" "2. 数式/関数" "3. 日数計算" "4. 加算機" \
    "5. VOタイマー（メニュー）" "6. お知らせアラーム" "7. カウントダウン" \
    "8. ストップウォッチ" "9. 現在時間（大きい時計）" "10. 音源設定"; do
    page=$(chapter_page "$title")
    [ -n "$page" ] || fail "no chapter \"$title\" starts a page: $(cut -f2 "$work/first_lines")"
    grep -qx "$page" "$work/picture_pages" || fail "chapter \"$title\" (page $page) has no picture"
done

page=$(chapter_page "11. データの保存場所")
[ -n "$page" ] || fail "no chapter on where data is kept"
pdftotext -f "$page" -l "$pages" "$pdf" - | grep -qF "~/.local/share/vizadivu" ||
    fail "the data chapter does not name the user's data folder"

# Examples a reader searches for or copies, digits and kanji as written.
for example in "例 R010520" "例 20190520" "日数計算" "Sqr(3)、Tan(30)" "C/2.2+67" \
    "13:08:20" "13．08．20" "12/29〜1/3" "0～9"; do
    grep -qF "$example" "$work/text" || fail "\"$example\" is not in the manual's text"
done
# Kangxi radicals and CJK radical supplements are look-alikes of kanji, never the manual's.
if grep -qP '[\x{2E80}-\x{2FDF}]' "$work/text"; then
    fail "look-alike radicals in the text: $(grep -oP '[\x{2E80}-\x{2FDF}]' "$work/text" | sort -u | tr -d '\n')"
fi

# Every word of the HTML is in the text, line breaks and page numbers aside.
/usr/bin/python3 - "$html" "$work/text" <<'PYTHON'
import html.parser
import re
import sys

class Words(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.words = []
        self.skip = 0

    def handle_starttag(self, tag, attrs):
        self.skip += tag in ("style", "head")

    def handle_endtag(self, tag):
        self.skip -= tag in ("style", "head")

    def handle_data(self, data):
        if not self.skip:
            self.words += data.split()

with open(sys.argv[1], encoding="utf-8") as source:
    parser = Words()
    parser.feed(source.read())
with open(sys.argv[2], encoding="utf-8") as text:
    # A page's number and the page break stand between a paragraph's lines.
    pages = [re.sub(r"\s+", "", re.sub(r"\n\d+\n*$", "", page)) for page in text.read().split("\f")]
joined = "".join(pages)
missing = [word for word in parser.words if word not in joined]
if missing:
    print("FAIL: %d of %d words are not in the text, such as: %s"
          % (len(missing), len(parser.words), " ".join(missing[:12])))
    sys.exit(1)
print("%d words, each in the text as written" % len(parser.words))
PYTHON
echo "$pages pages, $(wc -l <"$work/picture_pages") with pictures, every chapter in place"
