"""Cut stones, about 100 units across about the origin. A cut is the corners of a stone's rim, clockwise."""

import math

from . import motifs
from .draw import around, flat, gradient, line, place
from .palette import WHITE, YELLOW, darker, lighter, outline_of
from .paths import polar, polygon

ICE = "#bfe9fb"
HEART_CUT = [(0, -24), (16, -42), (36, -42), (49, -24), (46, 2), (26, 26), (0, 46), (-26, 26), (-46, 2), (-49, -24),
             (-36, -42), (-16, -42)]
PEAR_CUT = [(0, -50), (20, -22), (35, 10), (31, 35), (12, 48), (-12, 48), (-31, 35), (-35, 10), (-20, -22)]
EMERALD_CUT = [(-22, -46), (22, -46), (36, -32), (36, 32), (22, 46), (-22, 46), (-36, 32), (-36, -32)]
MARQUISE_CUT = [(0, -50), (21, -28), (29, 0), (21, 28), (0, 50), (-21, 28), (-29, 0), (-21, -28)]
STAR_CUT = [polar(28 if index % 2 else 51, 36 * index, (0, 3)) for index in range(10)]


def faceted(rim, colour):
    table = [(x * 0.52, y * 0.52) for x, y in rim]
    art = ""
    for index, (x, y) in enumerate(rim):
        before = rim[index - 1]
        light = ((before[1] - y) - (before[0] - x)) / math.dist(before, (x, y)) * 0.7
        facet = polygon([before, (x, y), table[index], table[index - 1]])
        art += flat(facet, lighter(colour, light * 0.6) if light > 0 else darker(colour, -light * 0.3))
        art += line(facet, WHITE, 1.2, 0.55)
    return (art + flat(polygon(table), gradient(lighter(colour, 0.6), colour, end=(1, 1)))
            + line(polygon(rim), outline_of(colour), 3.5) + motifs.sparkle(-12, -14, 15))


def blossom(colour, centre=YELLOW):
    return around(place(faceted(PEAR_CUT, colour), 0, -28, 0.46, 180), 5) + place(motifs.gem(centre), scale=0.28)
