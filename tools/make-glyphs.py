#!/usr/bin/env python3
"""Writes the six two-state button glyphs as XPM files, for three pixel
densities: NAME.xpm (32x16), NAME@2x.xpm (64x32) and NAME@3x.xpm (96x48).

Each glyph is drawn twice below: as 16x16 pixel art, the 1x drawing, and as
shapes on the same 16-unit grid (polygons, strokes, discs) that are
rasterised without smoothing at 2 and 3 pixels a unit, so that the larger
drawings have the detail of their resolution rather than blown-up pixels.
The left half of each file is the enabled look. The right half, shown on a
disabled button, is derived from it in the classic embossed way: every dark
pixel of the picture becomes mid-grey, with a white copy one unit down and
to the right underneath. Light colours (white, yellow, cyan) drop out, so
only outlines and dark shapes survive.

The key colour fills every background pixel of both halves and is the colour
of the bottom-left pixel, which the program turns transparent.

    tools/make-glyphs.py [OUTDIR]      default OUTDIR: assets/glyphs
"""
import math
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


# The shapes of the larger drawings, in glyph units (16 to a side, y down),
# each a signed distance: negative inside, its size the distance to the edge.
def segment_distance(p, a, b):
    (px, py), (ax, ay), (bx, by) = p, a, b
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def polygon(*points):
    def sdf(p):
        inside = False
        d = float('inf')
        for a, b in zip(points, points[1:] + points[:1]):
            d = min(d, segment_distance(p, a, b))
            if (a[1] > p[1]) != (b[1] > p[1]):
                if p[0] < a[0] + (p[1] - a[1]) * (b[0] - a[0]) / (b[1] - a[1]):
                    inside = not inside
        return -d if inside else d
    return sdf


def rect(x0, y0, x1, y1):
    return polygon((x0, y0), (x1, y0), (x1, y1), (x0, y1))


def stroke(width, *points):
    """A line through the points, width units thick, with round ends."""
    def sdf(p):
        return min(segment_distance(p, a, b) for a, b in zip(points, points[1:])) - width / 2
    return sdf


def disc(cx, cy, r):
    return lambda p: math.hypot(p[0] - cx, p[1] - cy) - r


def arc(cx, cy, r, start, end, width):
    """A stroke along a circle from angle start to end (degrees, y down)."""
    steps = max(2, int(abs(end - start) / 5))
    points = [(cx + r * math.cos(math.radians(start + (end - start) * i / steps)),
               cy + r * math.sin(math.radians(start + (end - start) * i / steps)))
              for i in range(steps + 1)]
    return stroke(width, *points)


def union(*shapes):
    return lambda p: min(s(p) for s in shapes)


def minus(shape, cut):
    return lambda p: max(shape(p), -cut(p))


def moved(shape, dx, dy):
    return lambda p: shape((p[0] - dx, p[1] - dy))


def mirrored(shape):
    return lambda p: shape((16 - p[0], p[1]))


# A drawing is a list of layers painted in order: (shape, colour, inset). A
# layer covers the pixels whose centre lies inside its shape by more than
# `inset` units: an outlined shape is the shape in black, then the same shape
# inset by the outline's width in its colour. A colour of '#' is the checker.
def outlined(shape, colour, width=1.0):
    return [(shape, 'k', 0.0), (shape, colour, width)]


ARROW = polygon((0, 5), (8, 5), (8, 1), (15, 8), (8, 15), (8, 11), (0, 11))
TICK = stroke(2.3, (1.5, 8.5), (5.5, 12.4), (14.4, 3.3))
TICK_LONG_SIDE = stroke(2.3, (5.5, 12.4), (14.4, 3.3))
HAND = union(
    polygon((0.6, 4), (12, 4), (12, 8), (0.6, 8), (0, 7.2), (0, 4.8)),  # index finger
    polygon((7, 3), (12, 3), (12, 5), (7, 5)),                           # back of the hand
    polygon((5, 7.5), (12, 7.5), (12, 14), (7, 14), (6, 13), (6, 12.4), (5, 12), (5, 11.5)),
)
VECTORS = {
    'home': (OLIVE,
             outlined(HAND, '#')
             + [(rect(5, 9, 9, 10), 'k', 0.0), (rect(5, 11, 9, 12), 'k', 0.0),
                (rect(12, 3, 16, 14), 'k', 0.0), (rect(14, 4, 15, 13), 'c', 0.0)]),
    'next': (OLIVE, outlined(ARROW, 'r')),
    'back': (OLIVE, outlined(mirrored(ARROW), 'r')),
    'check': (PURPLE,
              [(minus(moved(TICK_LONG_SIDE, 1, 0.2), TICK), 'm', 0.0), (TICK, 'r', 0.0)]),
    'exit': (OLIVE, [
        (rect(1, 1, 15, 14), 'c', 0.0),
        (rect(2, 2, 12, 14), 'm', 0.0),
        (rect(3, 3, 11, 14), 'y', 0.0),
        (disc(8.7, 4.0, 1.15), 'k', 0.0),
        (stroke(1.5, (8.2, 5.6), (6.7, 9.4)), 'k', 0.0),                  # body
        (stroke(1.0, (7.9, 6.4), (10.2, 6.6), (12.6, 7.5)), 'k', 0.0),   # arm out of the door
        (stroke(1.0, (7.3, 6.6), (5.8, 7.6), (4.6, 8.6)), 'k', 0.0),     # arm behind
        (stroke(1.0, (6.6, 9.4), (5.4, 10.6), (4.5, 12.2), (3.4, 13.6)), 'k', 0.0),
        (stroke(1.0, (7.0, 9.6), (8.7, 10.5), (10.2, 11.5), (10.6, 13.3), (12.6, 13.5)), 'k', 0.0),
        (rect(1, 14, 15, 15), 'k', 0.0),
    ]),
    'start': (OLIVE, [
        (arc(7, 8, 6, 38, 352, 2.0), 'r', 0.0),
        (polygon((9.8, 6), (16, 6), (12.9, 9.2)), 'r', 0.0),
        (rect(6, 4, 8, 10), 'k', 0.0),
        (rect(6, 11, 8, 13), 'k', 0.0),
    ]),
}


def rasterised(layers, density):
    """The drawing at `density` pixels a unit: rows of RGB tuples, None for the key."""
    n = 16 * density
    grid = []
    for y in range(n):
        line = []
        for x in range(n):
            p = ((x + 0.5) / density, (y + 0.5) / density)
            colour = None
            for shape, ch, inset in layers:
                if shape(p) < -inset:
                    colour = COLOURS[CHECKER[(x + y) % 2]] if ch == '#' else COLOURS[ch]
            line.append(colour)
        grid.append(line)
    return grid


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


def disabled(grid, density=1):
    n = len(grid)
    out = [[None] * n for _ in range(n)]
    for y in range(n):
        for x in range(n):
            if grid[y][x] is not None and is_dark(grid[y][x]):
                if x + density < n and y + density < n:
                    out[y + density][x + density] = WHITE
    for y in range(n):
        for x in range(n):
            if grid[y][x] is not None and is_dark(grid[y][x]):
                out[y][x] = GREY
    return out


def xpm(name, key, normal, density=1):
    n = len(normal)
    grey = disabled(normal, density)
    rows = [[key if p is None else p for p in a + b] for a, b in zip(normal, grey)]
    # The bottom-left pixel names the transparent colour.
    assert rows[n - 1][0] == key
    palette = []
    for row in rows:
        for p in row:
            if p not in palette:
                palette.append(p)
    palette.remove(key)
    palette.insert(0, key)
    chars = '.' + 'abcdefghijklmnopqrstuvwxyz'
    code = {p: chars[i] for i, p in enumerate(palette)}
    lines = [f'"{2 * n} {n} {len(palette)} 1",']
    lines += [f'"{code[p]} c #{p[0]:02X}{p[1]:02X}{p[2]:02X}",' for p in palette]
    lines += ['"' + ''.join(code[p] for p in row) + '",' for row in rows]
    lines[-1] = lines[-1].rstrip(',')
    ident = name if density == 1 else f'{name}_{density}x'
    return ('/* XPM */\n'
            f'static const char *const {ident}_xpm[] = {{\n'
            + '\n'.join(lines) + '\n};\n')


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    outdir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, 'assets', 'glyphs')
    os.makedirs(outdir, exist_ok=True)
    for name, (key, art) in GLYPHS.items():
        drawings = {1: pixel_colours(art)}
        vkey, layers = VECTORS[name]
        assert vkey == key, name
        for density in (2, 3):
            drawings[density] = rasterised(layers, density)
        for density, grid in drawings.items():
            suffix = '' if density == 1 else f'@{density}x'
            path = os.path.join(outdir, name + suffix + '.xpm')
            with open(path, 'w', encoding='ascii') as f:
                f.write(xpm(name, key, grid, density))
            print('glyph  ', os.path.relpath(path, root))


if __name__ == '__main__':
    main()
