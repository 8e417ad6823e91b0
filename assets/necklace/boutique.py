"""The jeweller's boutique: a lit alcove for the bust, a lamp, and a cabinet of treasures."""

from baker import backdrop
from kit import motifs
from kit.draw import faded, glow, line, place, solid
from kit.gems import HEART_CUT, ICE, faceted
from kit.palette import PINK, ROSE, SKY, TEAL
from kit.paths import oval
from kit.sheet import Sheet

from .metalwork import GILT, PEARL, beads, crystal, metal, pearl_drop, teardrop

SHOP = Sheet(__file__, "boutique.svg")


def _little_bust(colour, pendant):
    strand = beads([(-15, -98), (-21, -82), (-12, -68), (0, -64), (12, -68), (21, -82), (15, -98)], 6.5, colour)
    return SHOP.coloured("bust", "#d9c6f7") + strand + place(pendant, 0, -62)


def ring_box(colour):
    return SHOP["ring-box"] + place(crystal(colour, 17), 0, -43)


PROPS = [  # art, x, y of its foot, scale
    (_little_bust(PEARL, teardrop(PINK, 24)), 906, 250, 1),
    (ring_box(SKY), 972, 250, 0.7),
    (ring_box(ROSE), 840, 250, 0.7),
    (SHOP["cushion"] + place(motifs.crown(TEAL), 0, -56, 0.8), 906, 400, 1),
    (_little_bust(GILT, place(faceted(HEART_CUT, PINK), 0, 12, 0.24)), 880, 550, 1),
    (ring_box(ICE), 962, 550, 1),
]
SPARKLES = [(960, 140, 12), (850, 160, 8), (984, 310, 10), (632, 150, 15), (664, 188, 9), (418, 96, 9)]


def _pendant_lamp():
    drops = "".join(place(pearl_drop(20), x, 96 - abs(x) / 6) for x in range(-30, 31, 15))
    shade = solid("M0 46C24 46 30 74 38 90Q0 104-38 90C-30 74-24 46 0 46Z", "#ffe9b8", 2, depth=4)
    return glow(0, 118, 90) + line("M0 0V46", "#dba550", 3) + drops + shade + metal(oval(0, 45, 8, 5), GILT)


def assets():
    props = "".join(place(art, x, y, scale) for art, x, y, scale in PROPS)
    glitter = "".join(motifs.sparkle(*spot) for spot in SPARKLES)
    yield backdrop("necklace_view_bg_necklace.png",
                   SHOP["room"] + SHOP["alcove"] + SHOP["cabinet"] + faded(props, 0.92) + glitter
                   + place(_pendant_lamp(), 776, 0, 0.9))
