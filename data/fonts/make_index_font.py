"""Makes the geological-index font "KVIndex" from a freely licensed TrueType font.

    make_index_font.py <source.ttf> <map.txt> <target.ttf> <licence.txt>

The map holds one entry a line, two hexadecimal codes: a character of an index text and the
character the font shows for it. The font keeps the glyphs of the blank and of every shown
character, each at its own code, and gives every mapped code the glyph of the character it maps to.
Its names become "KVIndex", as the source's licence asks of a changed font, and the licence text
the source carries is written beside it.
"""

import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FAMILY = "KVIndex"

# Name records: 1 family, 2 style, 3 unique id, 4 full name, 6 PostScript name.
NAMES = {1: FAMILY, 2: "Regular", 3: FAMILY + " Regular", 4: FAMILY, 6: FAMILY}
# Kept from the source: its copyright, version, trademark, licence and the licence's address.
KEPT_NAMES = {0, 5, 7, 13, 14}
COPYRIGHT, LICENCE = 0, 13


def read_map(path):
    mapping = {}
    with open(path, encoding="ascii") as lines:
        for line in lines:
            code, shown = (int(field, 16) for field in line.split())
            mapping[code] = shown
    if not mapping:
        sys.exit(f"{path}: the character map is empty")
    return mapping


def source_name(font, name_id):
    record = font["name"].getName(name_id, 3, 1, 0x409)
    return record.toUnicode() if record else ""


def keep_glyphs(font, characters):
    options = subset.Options()
    options.name_IDs = sorted(KEPT_NAMES)
    options.notdef_outline = True
    options.recalc_timestamp = False
    options.drop_tables += ["FFTM", "MATH"]  # the source editor's time stamps, formula layout
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(characters))
    subsetter.subset(font)


def map_codes(font, mapping):
    tables = [table for table in font["cmap"].tables if table.isUnicode()]
    for table in tables:
        for code, shown in mapping.items():
            glyph = table.cmap.get(shown)
            if glyph is None:
                sys.exit(f"the source font lacks U+{shown:04X}")
            table.cmap[code] = glyph


def rename(font):
    name = font["name"]
    name.names = [record for record in name.names if record.nameID in KEPT_NAMES]
    for name_id, text in NAMES.items():
        name.setName(text, name_id, 3, 1, 0x409)
        name.setName(text, name_id, 1, 0, 0)


def main(source, map_path, target, licence_path):
    mapping = read_map(map_path)
    font = TTFont(source, recalcTimestamp=False)
    copyright_text = source_name(font, COPYRIGHT)
    licence_text = source_name(font, LICENCE)
    if not licence_text:
        sys.exit(f"{source} carries no licence text")
    keep_glyphs(font, {0x20} | set(mapping.values()))
    map_codes(font, mapping)
    rename(font)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    font.save(target + ".part")
    os.replace(target + ".part", target)
    with open(licence_path + ".part", "w", encoding="utf-8") as licence:
        licence.write(f"{FAMILY} is made from {source_name(TTFont(source), 4)} ({os.path.basename(source)}),\n"
                      f"renamed and reduced to the characters of geological indices.\n\n")
        licence.write(copyright_text.strip() + "\n\n" + licence_text.strip() + "\n")
    os.replace(licence_path + ".part", licence_path)


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
