#!/usr/bin/python3
"""Cuts a font file down to a set of characters and writes it as WOFF2 under a new family name.

The page's fonts are under the SIL Open Font License, whose reserved names (Liberation, Dancing
Script) may not name a modified font, so every cut font is renamed throughout its name table.
The name boxes and the report take what a name can hold (Windows-1252); the page's own words are
printable ASCII. Usage: make_web_font.py <font file> <woff2> <family> <windows-1252 | ascii>
"""
import logging
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# fontTools reports the tables it drops (FFTM, a FontForge timestamp) at warning level.
logging.getLogger("fontTools.subset").setLevel(logging.ERROR)

# Windows-1252: ASCII, Latin-1's upper half, and the 27 characters it places at 0x80 to 0x9F.
CHARACTERS = (list(range(0x20, 0x7F)) + list(range(0xA0, 0x100)) + [
    0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039,
    0x0152, 0x017D, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122,
    0x0161, 0x203A, 0x0153, 0x017E, 0x0178])
CHARACTER_SETS = {"windows-1252": CHARACTERS, "ascii": list(range(0x20, 0x7F))}
# Typed names keep their hinting, as the window's font has it; the page's words drop it, which
# halves their files, as the artwork paints its large words as unhinted outlines.
HINTED = {"windows-1252": True, "ascii": False}


def rename(font: TTFont, family: str) -> None:
    style = font["name"].getDebugName(2) or "Regular"
    names = {1: family, 3: f"{family} {style}; web subset", 4: f"{family} {style}",
             6: f"{family.replace(' ', '')}-{style}", 16: family, 17: style}
    table = font["name"]
    for record in list(table.names):
        if record.nameID in names:
            table.setName(names[record.nameID], record.nameID, record.platformID,
                          record.platEncID, record.langID)
        elif record.nameID in (18, 21, 22):
            table.removeNames(nameID=record.nameID)


def main(source: str, target: str, family: str, character_set: str) -> None:
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["kern", "liga"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.hinting = HINTED[character_set]
    font = TTFont(source)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=CHARACTER_SETS[character_set])
    subsetter.subset(font)
    rename(font, family)
    font.flavor = "woff2"
    os.makedirs(os.path.dirname(target), exist_ok=True)
    font.save(target)


if __name__ == "__main__":
    main(*sys.argv[1:5])
