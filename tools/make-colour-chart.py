#!/usr/bin/env python3
"""Writes the identification chart of the course (alphanumeric code on the
left, colour code on the right) as an SVG, from the code tables below, and
prints the reading of the banded example.

    tools/make-colour-chart.py [OUT.svg]

Without OUT it writes assets/figures/form18_image1.svg; render it with
tools/regenerate-art.sh --only form18_image1.  Every value printed on the
chart is computed from the tables, so the chart cannot disagree with them.
"""
from decimal import Decimal
import os
import sys
from xml.sax.saxutils import escape

# --- the codes -------------------------------------------------------------

# Digit colours, in digit order, with the colour a photograph would show.
DIGITS = [
    ('black', (0, 0, 0)),
    ('brown', (128, 64, 0)),
    ('red', (255, 0, 0)),
    ('orange', (255, 128, 0)),
    ('yellow', (255, 255, 0)),
    ('green', (0, 128, 0)),
    ('blue', (0, 0, 255)),
    ('violet', (128, 0, 128)),
    ('grey', (128, 128, 128)),
    ('white', (255, 255, 255)),
]
# The chart uses a pure palette: violet is drawn as magenta there.
CHART_RGB = {'violet': (255, 0, 255)}

TOLERANCE_PERCENT = {'white': 10, 'black': 20}
VOLTAGE = {'red': 250, 'yellow': 400, 'blue': 630}
LETTER_TOLERANCE_PERCENT = {'J': 5, 'K': 10}

# Bands of the drawn capacitor, read from the top.
EXAMPLE_BANDS = ['red', 'violet', 'red', 'white', 'yellow']

# Portuguese names for the legends.
PT_NAME = {'white': 'Branco', 'black': 'Preto', 'red': 'Vermelho',
           'yellow': 'Amarelo', 'blue': 'Azul'}


def digit(colour):
    names = [name for name, _ in DIGITS]
    if colour not in names:
        raise ValueError(f'not a digit colour: {colour}')
    return names.index(colour)


def multiplier(colour):
    return 10 ** digit(colour)


def read_bands(bands):
    """(picofarads, tolerance %, volts) of five bands read from the top."""
    if len(bands) != 5:
        raise ValueError('a banded capacitor has five bands')
    first, second, zeros, tolerance, voltage = bands
    if tolerance not in TOLERANCE_PERCENT:
        raise ValueError(f'no tolerance is coded by {tolerance}')
    if voltage not in VOLTAGE:
        raise ValueError(f'no working voltage is coded by {voltage}')
    pf = (10 * digit(first) + digit(second)) * multiplier(zeros)
    return pf, TOLERANCE_PERCENT[tolerance], VOLTAGE[voltage]


def decode_alphanumeric(code):
    """(picofarads, tolerance %) of a marking such as "223K": two digits,
    the number of zeros to append, and the tolerance letter."""
    code = code.strip().upper()
    if len(code) != 4 or not code[:3].isdigit() or code[3] not in LETTER_TOLERANCE_PERCENT:
        raise ValueError(f'not a three-digit marking with a tolerance letter: {code!r}')
    return int(code[:2]) * 10 ** int(code[2]), LETTER_TOLERANCE_PERCENT[code[3]]


def brazilian(value):
    """A decimal number as printed in the course: comma for the decimal point."""
    text = format(Decimal(value).normalize(), 'f')
    return text.replace('.', ',')


def conversions(pf, units=('pF', 'nF', 'uF')):
    scale = {'pF': 1, 'nF': 1000, 'uF': 1000000}
    return ' = '.join(brazilian(Decimal(pf) / scale[u]) + u for u in units)


# --- the drawing -----------------------------------------------------------

W, H = 497, 261
FRAME = (127, 127, 63)
GREEN = (0, 255, 0)
YELLOW = (255, 255, 0)
KHAKI = (223, 223, 160)
TEAL = (0, 63, 63)
FONT = 'Liberation Sans'


def rgb(c):
    return '#%02x%02x%02x' % c


def chart_rgb(colour):
    return CHART_RGB.get(colour, dict(DIGITS)[colour])


class Svg:
    def __init__(self):
        self.parts = []

    def add(self, s):
        self.parts.append(s)

    def rect(self, x0, y0, x1, y1, fill):
        """Filled box covering pixels x0..x1, y0..y1 inclusive."""
        self.add(f'<rect x="{x0}" y="{y0}" width="{x1 - x0 + 1}" height="{y1 - y0 + 1}" '
                 f'fill="{rgb(fill)}"/>')

    def line(self, x0, y0, x1, y1, colour=(0, 0, 0)):
        self.add(f'<path d="M{x0:g},{y0:g} L{x1:g},{y1:g}" stroke="{rgb(colour)}" '
                 f'stroke-width="1" fill="none"/>')

    def text(self, x, y, s, anchor='start', size=11, bold=False):
        weight = ' font-weight="bold"' if bold else ''
        self.add(f'<text x="{x:g}" y="{y:g}" font-size="{size}"{weight} '
                 f'text-anchor="{anchor}">{escape(s)}</text>')

    def boxed(self, x0, y0, x1, y1, fill, s, bold=False):
        """Text centred in a coloured box; baseline set for 11 px capitals."""
        self.rect(x0, y0, x1, y1, fill)
        self.text((x0 + x1 + 1) / 2, (y0 + y1 + 1) / 2 + 4, s, 'middle', bold=bold)

    def document(self):
        body = '\n  '.join(self.parts)
        return (f'<?xml version="1.0" encoding="UTF-8"?>\n'
                f'<!-- Identification chart: written by tools/make-colour-chart.py, '
                f'do not edit. -->\n'
                f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" '
                f'viewBox="0 0 {W} {H}" font-family="{FONT}">\n  {body}\n</svg>\n')


def disc_capacitor(svg, cx, marking):
    """Ceramic disc 39 px across at x cx-19..cx+19, y 82..120, leads to y 152,
    its marking printed on it and its reading in two lines below."""
    cy, r = 101, 19
    svg.line(cx - 5.5, 118, cx - 10.5, 152)
    svg.line(cx + 5.5, 118, cx + 10.5, 152)
    svg.add(f'<circle cx="{cx}" cy="{cy}" r="{r - 0.5}" fill="{rgb(KHAKI)}" '
            f'stroke="#000" stroke-width="1"/>')
    svg.text(cx, cy - 1, marking[:3], 'middle')
    svg.text(cx, cy + 12, marking[3:], 'middle')
    pf, tol = decode_alphanumeric(marking)
    svg.text(cx, 173, f'{pf} pF - {tol}%', 'middle')
    svg.text(cx, 187, conversions(pf, ('nF', 'uF')), 'middle')


def build_chart():
    svg = Svg()
    svg.rect(0, 0, W - 1, H - 1, (255, 255, 255))
    svg.rect(1, 1, W - 2, H - 2, FRAME)
    svg.rect(5, 5, W - 6, H - 6, (255, 255, 255))

    # Left half: the alphanumeric code.
    svg.boxed(26, 8, 182, 26, GREEN, 'CÓDIGO ALFA-NUMÉRICO', bold=True)
    svg.rect(78, 36, 126, 54, YELLOW)
    for x, ch in ((87, '1'), (102.5, '0'), (118, 'X')):
        svg.text(x, 50, ch, 'middle', size=13)
    svg.line(82, 45.5, 66, 45.5)
    svg.text(63, 49, '1° alg', 'end')
    svg.line(123, 45.5, 139, 45.5)
    svg.text(142, 49, 'n° zeros')
    svg.line(102.5, 52, 102.5, 61)
    svg.text(102.5, 70, '2° alg', 'middle')
    disc_capacitor(svg, 50, '223K')
    disc_capacitor(svg, 157, '105J')
    svg.text(20, 219, 'A tensão de trabalho normalmente é')
    svg.text(20, 232, 'impressa no corpo do capacitor.')

    # Right half: the colour code.
    svg.boxed(286, 8, 402, 26, GREEN, 'CÓDIGO DE CORES', bold=True)
    left, right, cx = 259.5, 343.5, 301.5
    top_side, top_apex, bottom_side, bottom_apex = 43.5, 39.5, 85.5, 88.5
    outline = (f'M{left},{top_side} Q{cx},{2 * top_apex - top_side} {right},{top_side} '
               f'L{right},{bottom_side} Q{cx},{2 * bottom_apex - bottom_side} {left},{bottom_side} Z')
    for x in (287.5, 315.5):
        svg.line(x, bottom_apex - 2, x, 104)
    svg.add(f'<clipPath id="body"><path d="{outline}"/></clipPath>')
    # Band edges (pixel rows where each band starts); the last is thinner.
    edges = [36, 52, 62, 72, 82, 92]
    svg.add('<g clip-path="url(#body)">')
    for (y0, y1), colour in zip(zip(edges, edges[1:]), EXAMPLE_BANDS):
        svg.rect(255, y0, 348, y1 - 1, chart_rgb(colour))
    for y in edges[1:-1]:
        svg.line(255, y - 0.5, 348, y - 0.5, TEAL)
    svg.add('</g>')
    svg.add(f'<path d="{outline}" fill="none" stroke="{rgb(TEAL)}" stroke-width="1"/>')

    labels = ['1° algarismo', '2° algarismo', 'número de zeros ( x )',
              'tolerância', 'tensão de trabalho']
    band_mid = [47.5, 56.5, 66.5, 76.5, 84.5]
    for i, (label, mid) in enumerate(zip(labels, band_mid)):
        base = 48 + 13 * i
        svg.line(right + 1, mid, 353, base - 3.5)
        svg.text(356, base, label)

    pf, tol, volts = read_bands(EXAMPLE_BANDS)
    for i, s in enumerate((f'{pf}pF', f'{tol}%', f'{volts}V')):
        svg.text(cx, 118 + 13 * i, s, 'middle')
    svg.boxed(238, 155, 394, 173, YELLOW, conversions(pf))

    svg.text(248, 200, 'TOLERÂNCIA')
    for i, (colour, percent) in enumerate(TOLERANCE_PERCENT.items()):
        svg.text(248, 215 + 15 * i, f'{PT_NAME[colour]} = {percent}%')
    svg.text(356, 200, 'TENSÃO DE TRABALHO')
    for i, (colour, v) in enumerate(VOLTAGE.items()):
        svg.text(356, 215 + 15 * i, f'{PT_NAME[colour]}: {v}V')
    return svg.document()


def main(argv):
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = argv[1] if len(argv) > 1 else os.path.join(root, 'assets', 'figures',
                                                     'form18_image1.svg')
    with open(out, 'w', encoding='utf-8') as f:
        f.write(build_chart())
    pf, tol, volts = read_bands(EXAMPLE_BANDS)
    print(f'{" ".join(EXAMPLE_BANDS)}: {pf} pF, {tol}%, {volts} V')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
