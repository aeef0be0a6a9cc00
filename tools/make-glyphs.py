#!/usr/bin/env python3
"""Writes the six two-state button glyphs as 32x16 XPM files.

Each glyph is drawn once below as 16x16 pixel art (the enabled look). The
right half, shown on a disabled button, is derived from it in the classic
embossed way: every dark pixel of the picture becomes mid-grey, with a white
copy one pixel down and to the right underneath. Light colours (white,
yellow, cyan) drop out, so only outlines and dark shapes survive.

The key colour fills every background pixel of both halves and is the colour
of the bottom-left pixel, which the program turns transparent.

    tools/make-glyphs.py [OUTDIR]      default OUTDIR: assets/glyphs
"""
import os
import sys

OLIVE = (128, 128, 0)
PURPLE = (128, 0, 128)
GREY = (128, 128, 128)
WHITE = (255, 255, 255)

# Pixel-art colours, one character each; '.' is always the key colour.
COLOURS = {
    'k': (0, 0, 0),
    'w': (255, 255, 255),
    'y': (255, 255, 0),
    'c': (0, 255, 255),
    'r': (255, 0, 0),
    'm': (128, 0, 0),
}

# Checker fill: '#' becomes white or yellow by pixel parity.
CHECKER = ('w', 'y')

GLYPHS = {
    'home': (OLIVE, [
        "................",
        "................",
        "................",
        ".......kkkkkkkkk",
        ".kkkkkk#####kkck",
        "k###########kkck",
        "k###########kkck",
        ".kkkkkk#####kkck",
        ".....k######kkck",
        ".....kkkk###kkck",
        ".....k######kkck",
        ".....kkkk###kkck",
        "......k#####kkck",
        ".......kkkkkkkkk",
        "................",
        "................",
    ]),
    'next': (OLIVE, [
        "................",
        "........k.......",
        "........kk......",
        "........krk.....",
        "........krrk....",
        "kkkkkkkkkrrrk...",
        "krrrrrrrrrrrrk..",
        "krrrrrrrrrrrrrk.",
        "krrrrrrrrrrrrrk.",
        "krrrrrrrrrrrrk..",
        "kkkkkkkkkrrrk...",
        "........krrk....",
        "........krk.....",
        "........kk......",
        "........k.......",
        "................",
    ]),
    'check': (PURPLE, [
        "................",
        "................",
        "..............r.",
        ".............rrm",
        "............rrrm",
        "...........rrrm.",
        "..........rrrm..",
        ".r.......rrrm...",
        "rrr.....rrrm....",
        ".rrr...rrrm.....",
        "..rrr.rrrm......",
        "...rrrrrm.......",
        "....rrrm........",
        ".....rm.........",
        "................",
        "................",
    ]),
    'exit': (OLIVE, [
        "................",
        ".cccccccccccccc.",
        ".cmmmmmmmmmmccc.",
        ".cmyyyyykkymccc.",
        ".cmyyyyykkymccc.",
        ".cmyyyykkyymccc.",
        ".cmyyykkkkkmccc.",
        ".cmyykkkyyykkcc.",
        ".cmykykkyyymccc.",
        ".cmyyykkyyymccc.",
        ".cmyykyykkymccc.",
        ".cmykyyyyykmccc.",
        ".cmykyyyyykmccc.",
        ".cmkyyyyyyykkcc.",
        ".kkkkkkkkkkkkkk.",
        "................",
    ]),
    'start': (OLIVE, [
        "................",
        "....rrrrrr......",
        "...rrrrrrrr.....",
        "..rr......rr....",
        ".rr...kk...rr...",
        "rr....kk....rr..",
        "rr....kk..rrrrrr",
        "rr....kk...rrrr.",
        "rr....kk....rr..",
        "rr....kk........",
        "rr..............",
        ".rr...kk...rr...",
        "..rr..kk..rr....",
        "...rrrrrrrr.....",
        "....rrrrrr......",
        "................",
    ]),
}
# The back arrow is the next arrow turned round.
GLYPHS['back'] = (OLIVE, [row[::-1] for row in GLYPHS['next'][1]])


def pixel_colours(art):
    """The art as a 16x16 grid of RGB tuples, None for the key."""
    grid = []
    for y, row in enumerate(art):
        assert len(row) == 16, (y, row)
        line = []
        for x, ch in enumerate(row):
            if ch == '.':
                line.append(None)
            elif ch == '#':
                line.append(COLOURS[CHECKER[(x + y) % 2]])
            else:
                line.append(COLOURS[ch])
        grid.append(line)
    assert len(grid) == 16
    return grid


def is_dark(rgb):
    r, g, b = rgb
    return 0.299 * r + 0.587 * g + 0.114 * b < 160


def disabled(grid):
    out = [[None] * 16 for _ in range(16)]
    for y in range(16):
        for x in range(16):
            if grid[y][x] is not None and is_dark(grid[y][x]):
                if x < 15 and y < 15:
                    out[y + 1][x + 1] = WHITE
    for y in range(16):
        for x in range(16):
            if grid[y][x] is not None and is_dark(grid[y][x]):
                out[y][x] = GREY
    return out


def xpm(name, key, art):
    normal = pixel_colours(art)
    grey = disabled(normal)
    rows = [[key if p is None else p for p in a + b] for a, b in zip(normal, grey)]
    # The bottom-left pixel names the transparent colour.
    assert rows[15][0] == key
    palette = []
    for row in rows:
        for p in row:
            if p not in palette:
                palette.append(p)
    palette.remove(key)
    palette.insert(0, key)
    chars = '.' + 'abcdefghijklmnopqrstuvwxyz'
    code = {p: chars[i] for i, p in enumerate(palette)}
    lines = [f'"32 16 {len(palette)} 1",']
    lines += [f'"{code[p]} c #{p[0]:02X}{p[1]:02X}{p[2]:02X}",' for p in palette]
    lines += ['"' + ''.join(code[p] for p in row) + '",' for row in rows]
    lines[-1] = lines[-1].rstrip(',')
    return ('/* XPM */\n'
            f'static const char *const {name}_xpm[] = {{\n'
            + '\n'.join(lines) + '\n};\n')


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    outdir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, 'assets', 'glyphs')
    os.makedirs(outdir, exist_ok=True)
    for name, (key, art) in GLYPHS.items():
        path = os.path.join(outdir, name + '.xpm')
        with open(path, 'w', encoding='ascii') as f:
            f.write(xpm(name, key, art))
        print('glyph  ', os.path.relpath(path, root))


if __name__ == '__main__':
    main()
