#!/usr/bin/python3
"""Cuts a Liberation Sans file down to the characters of Windows-1252 and writes it as WOFF2.

The SIL Open Font License reserves the name "Liberation" for the unmodified fonts, so the cut font
is renamed "Heartsum Sans" throughout its name table. Usage: make_web_font.py <ttf> <woff2>
"""
import logging
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# fontTools reports the tables it drops (FFTM, a FontForge timestamp) at warning level.
logging.getLogger("fontTools.subset").setLevel(logging.ERROR)

FAMILY = "Heartsum Sans"
# Windows-1252: ASCII, Latin-1's upper half, and the 27 characters it places at 0x80 to 0x9F.
CHARACTERS = (list(range(0x20, 0x7F)) + list(range(0xA0, 0x100)) + [
    0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039,
    0x0152, 0x017D, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122,
    0x0161, 0x203A, 0x0153, 0x017E, 0x0178])


def rename(font: TTFont) -> None:
    style = font["name"].getDebugName(2) or "Regular"
    names = {1: FAMILY, 3: f"{FAMILY} {style}; web subset", 4: f"{FAMILY} {style}",
             6: f"{FAMILY.replace(' ', '')}-{style}", 16: FAMILY, 17: style}
    table = font["name"]
    for record in list(table.names):
        if record.nameID in names:
            table.setName(names[record.nameID], record.nameID, record.platformID,
                          record.platEncID, record.langID)
        elif record.nameID in (18, 21, 22):
            table.removeNames(nameID=record.nameID)


def main(source: str, target: str) -> None:
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["kern", "liga"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    font = TTFont(source)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=CHARACTERS)
    subsetter.subset(font)
    rename(font)
    font.flavor = "woff2"
    os.makedirs(os.path.dirname(target), exist_ok=True)
    font.save(target)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
