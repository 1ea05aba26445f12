#!/usr/bin/python3
"""Writes assets/fonts/ControlGlyphs.ttf, the video control bar's own glyphs, so they draw
on machines without an emoji or symbol font: "🔇" and "🔊" cut out of Noto Sans Symbols 2
(SIL Open Font License, npm @fontsource/noto-sans-symbols-2), and "⛶" (four corners of a
square), which no font we ship holds, drawn here. The file is committed; run
`/usr/bin/python3 scripts/make-control-glyphs.py` from web/ (Debian's python3-fonttools and
python3-brotli) only to change it."""
import io
from pathlib import Path

from fontTools import subset
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

WEB = Path(__file__).resolve().parent.parent
SOURCE = WEB / 'node_modules/@fontsource/noto-sans-symbols-2/files/noto-sans-symbols-2-symbols-400-normal.woff2'
TARGET = WEB / 'assets/fonts/ControlGlyphs.ttf'
FAMILY = 'ControlGlyphs'
SOUND = [0x1F507, 0x1F50A]
FULL_SCREEN = 0x26F6

font = TTFont(SOURCE)
options = subset.Options()
options.name_IDs = []
options.notdef_outline = True
options.layout_features = []
subsetter = subset.Subsetter(options)
subsetter.populate(unicodes=SOUND)
subsetter.subset(font)
font.flavor = None
# A plain TrueType copy, fully read, before glyphs are added to it.
buffer = io.BytesIO()
font.save(buffer)
buffer.seek(0)
font = TTFont(buffer)
for tag in font.keys():
    font[tag]
# Only horizontal text here: no vertical metrics to keep in step.
for tag in ('vhea', 'vmtx'):
    if tag in font:
        del font[tag]

# Four corner brackets on the same box as the sound glyphs (1000 units to the em).
left, bottom, right, top, stroke, arm = 120, -40, 960, 800, 90, 290
pen = TTGlyphPen(None)
def box(x0, y0, x1, y1):
    # Clockwise, as TrueType fills outer contours.
    pen.moveTo((x0, y0)); pen.lineTo((x0, y1)); pen.lineTo((x1, y1)); pen.lineTo((x1, y0)); pen.closePath()
for (x, y, dx, dy) in ((left, top, 1, -1), (right, top, -1, -1), (left, bottom, 1, 1), (right, bottom, -1, 1)):
    # One arm along the edge, one down the side; the boxes overlap in the corner.
    box(*sorted((x, x + dx * arm))[:1], *sorted((y, y + dy * stroke))[:1], *sorted((x, x + dx * arm))[1:], *sorted((y, y + dy * stroke))[1:])
    box(*sorted((x, x + dx * stroke))[:1], *sorted((y, y + dy * arm))[:1], *sorted((x, x + dx * stroke))[1:], *sorted((y, y + dy * arm))[1:])
name = 'uni26F6'
order = font.getGlyphOrder() + [name]
font.setGlyphOrder(order)
font['glyf'].glyphOrder = order
font['glyf'].glyphs[name] = pen.glyph()
font['hmtx'][name] = (1080, left)
for table in font['cmap'].tables:
    if table.isUnicode():
        table.cmap[FULL_SCREEN] = name
font['maxp'].numGlyphs = len(order)
font['post'].formatType = 3.0
for record in list(font['name'].names):
    font['name'].removeNames(record.nameID)
font['name'].setName(FAMILY, 1, 3, 1, 0x409)
font['name'].setName('Regular', 2, 3, 1, 0x409)
font['name'].setName(FAMILY, 4, 3, 1, 0x409)
font['name'].setName(FAMILY, 6, 3, 1, 0x409)
font['name'].setName('Copyright 2022 The Noto Project Authors; SIL Open Font License 1.1', 0, 3, 1, 0x409)
font.save(TARGET)
print(f'{TARGET}: {TARGET.stat().st_size} bytes')
