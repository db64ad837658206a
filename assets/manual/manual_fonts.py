"""Makes the manual's fonts: the Japanese font cut down to the characters of the manual, under
a family name of its own. The PDF's text layer maps each drawn glyph back to the first
character that the font maps to it, so a full CJK font turns 日 into the radical ⽇ (same
glyph, lower code point), and glyphs that shaping substitutes (the digits inside Latin words)
map to nothing. In the cut-down font every glyph belongs to exactly one character of the
manual and nothing is substituted, so the text layer reads as written. Where two characters
of the manual share a glyph (〜 and ～), the cut-down font keeps the higher one; the lower
one comes from the full font, where it is the first of its glyph and so reads back right.
Usage: manual_fonts.py MANUAL.html OUTPUT_FOLDER FAMILY"""

import os
import subprocess
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

STYLES = ("Regular", "Bold")


def installed_face(style):
    """The file and collection index of the system's Noto Sans CJK JP in this style."""
    found = subprocess.run(["fc-match", "-f", "%{file}\n%{index}\n%{family}",
                            "Noto Sans CJK JP:style=" + style],
                           check=True, capture_output=True, text=True).stdout.split("\n")
    if "Noto Sans CJK JP" not in found[2].split(","):
        sys.exit("manual_fonts.py: Noto Sans CJK JP %s is not installed (fonts-noto-cjk)" % style)
    return found[0], int(found[1])


def manual_characters(html):
    with open(html, encoding="utf-8") as source:
        text = source.read()
    return sorted(set(text) | {chr(c) for c in range(0x20, 0x7F)} - {"\n", "\t"})


def cut_down(style, characters, family, output):
    path, index = installed_face(style)
    options = subset.Options()
    options.font_number = index
    options.layout_features = []
    options.name_IDs = ["*"]
    options.notdef_outline = True
    font = TTFont(path, fontNumber=index, lazy=False)
    glyphs = font.getBestCmap()
    owner = {}
    for code in sorted(ord(c) for c in characters if ord(c) in glyphs):
        owner[glyphs[code]] = code
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(owner.values()))
    subsetter.subset(font)
    for table in ("GSUB", "GPOS", "vhea", "vmtx", "VORG"):
        if table in font:
            del font[table]
    names = font["name"]
    for record in list(names.names):
        if record.nameID in (1, 4, 6, 16, 17):
            names.removeNames(nameID=record.nameID)
    names.setName(family, 1, 3, 1, 0x409)
    names.setName(style, 2, 3, 1, 0x409)
    names.setName("%s %s" % (family, style), 4, 3, 1, 0x409)
    names.setName("%s-%s" % (family.replace(" ", ""), style), 6, 3, 1, 0x409)
    font.save(os.path.join(output, "%s-%s.otf" % (family.replace(" ", ""), style)))


def main():
    html, output, family = sys.argv[1:4]
    os.makedirs(output, exist_ok=True)
    characters = manual_characters(html)
    for style in STYLES:
        cut_down(style, characters, family, output)


main()
