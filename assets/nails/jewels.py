"""The stones for the nails and the rings. A stone is about 100 units across, about the origin."""

from baker import piece
from kit import motifs
from kit.draw import around, both_sides, clipped, line, place, rod
from kit.gems import EMERALD_CUT, HEART_CUT, ICE, MARQUISE_CUT, PEAR_CUT, STAR_CUT, blossom, faceted
from kit.palette import BLUE, GOLD, GREEN, ORANGE, PINK, RED, ROSE, SILVER, SKY, TEAL, VIOLET, WHITE, YELLOW
from kit.palette import lighter, outline_of
from kit.paths import oval, polygon, star

from .dishes import on_dish

ROSE_GOLD = "#e9788c"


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
