"""The stones for the nails and the rings. A stone is about 100 units across, about the origin."""

import math

from baker import piece
from kit import motifs
from kit.draw import around, both_sides, clipped, flat, gradient, line, place, rod
from kit.palette import BLUE, GOLD, GREEN, ORANGE, PINK, RED, ROSE, SILVER, SKY, TEAL, VIOLET, WHITE, YELLOW
from kit.palette import darker, lighter, outline_of
from kit.paths import oval, polar, polygon, star

from .dishes import on_dish

ICE, ROSE_GOLD = "#bfe9fb", "#e9788c"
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


def halo(stone, bead):
    return around(place(bead, 0, -39, 0.23), 11) + place(stone, scale=0.6)


def jewelled_bow(colour):
    loop = place(faceted(HEART_CUT, colour), 26, -6, 0.54, 90) + place(faceted(MARQUISE_CUT, colour), 15, 26, 0.4, -28)
    return both_sides(loop) + place(motifs.pearl(), 0, -5, 0.26)


def jewelled_butterfly():
    wings = place(faceted(PEAR_CUT, VIOLET), 26, -17, 0.56, 236) + place(faceted(PEAR_CUT, PINK), 19, 22, 0.42, -44)
    return both_sides(line("M1-18Q4-36 12-42", GOLD, 3) + wings) + motifs.gold(oval(0, 2, 5.5, 25))


STONES = [
    motifs.gem(ICE, 10), faceted(HEART_CUT, PINK), faceted(STAR_CUT, YELLOW), faceted(PEAR_CUT, SKY),
    faceted(EMERALD_CUT, GREEN), blossom(ROSE), faceted(MARQUISE_CUT, VIOLET), halo(motifs.gem(RED), motifs.pearl()),
    jewelled_bow(TEAL), jewelled_butterfly(),
]


# --- Bands: each follows the path `d`.


def plain(d, metal):
    return rod(d, metal, 6, 1.4)


def twisted(d, metal):
    return rod(d, metal, 7, 1.4) + line(d, outline_of(metal), 5, 0.35, dash="0.1 8")


def studded(d, metal):
    return rod(d, metal, 8, 1.4) + line(d, WHITE, 4.5, dash="0.1 7")


def beaded(d, metal):
    return line(d, outline_of(metal), 10, dash="0.1 8") + line(d, lighter(metal, 0.3), 7.4, dash="0.1 8")


def double(d, metal):
    return rod(d, metal, 9, 1.4) + line(d, outline_of(metal), 1.6)


RINGS = [  # band, metal, what it carries
    (plain, GOLD, motifs.gold(star(0, 0, 58, 4, 0.7), 5) + place(motifs.gem(ICE), scale=0.84)),
    (twisted, ROSE_GOLD, faceted(HEART_CUT, RED)),
    (beaded, "#f6e9f2", motifs.flower(ROSE)),
    (double, GOLD, place(motifs.crown(), 0, -8, 1.15)),
    (studded, SILVER, halo(motifs.gem(BLUE), motifs.gem(ICE))),
    (plain, VIOLET, place(motifs.butterfly(SKY, WHITE), scale=1.15)),
    (studded, GOLD, motifs.gold(polygon(EMERALD_CUT), 16) + faceted(EMERALD_CUT, GREEN)),
    (twisted, SILVER, place(motifs.bow(PINK), scale=1.1)),
    (beaded, GOLD, faceted(STAR_CUT, ORANGE)),
    (double, TEAL, around(place(motifs.gold(motifs.DROP, 7), 0, -36, 0.4), 8) + place(motifs.pearl(), scale=0.66)),
]


def worn(band, metal, jewel):
    across = clipped(band("M-30-4Q0 5 30-4", metal), "M-26-20H27V20H-26Z")
    return place(across + place(jewel, 0, -1, 0.37), angle=-3)


def displayed(band, metal, jewel):
    return band(oval(0, 13, 25, 24), metal) + place(jewel, 0, -16, 0.5)


def assets():
    for number, stone in enumerate(STONES, 1):
        yield piece(f"Diamond_Use{number}_Finger__Zovri.png", place(stone, scale=0.92), (100, 100))
        yield on_dish(f"Diamond_Thumb{number}_Finger__Zovri.png", place(stone, scale=0.66), number, "kDiamonds")
    for number, ring in enumerate(RINGS, 1):
        yield piece(f"Ring_Use{number}_Finger__Zovri.png", place(worn(*ring), -1, -8), (70, 66))
        yield on_dish(f"Ring_Thumb{number}_Finger__Zovri.png", place(displayed(*ring), 0, 3, 0.92), number, "kRings")
