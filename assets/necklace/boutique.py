"""The jeweller's boutique: a cabinet of treasures, a little table, and the customer's portrait."""

from baker import backdrop
from kit import motifs
from kit.draw import both_sides, cast_shadow, faded, glow, line, place, radial, solid
from kit.gems import HEART_CUT, ICE, faceted
from kit.palette import PINK, ROSE, SKY, TEAL, WHITE
from kit.paths import oval, rounded
from kit.sheet import Sheet

from .metalwork import GILT, PEARL, beads, crystal, metal, pearl_drop, teardrop
from .wearer import portrait

SHOP = Sheet(__file__, "boutique.svg")


def _bust(velvet, colour, pendant):
    strand = beads([(-15, -98), (-21, -82), (-12, -68), (0, -64), (12, -68), (21, -82), (15, -98)], 6.5, colour)
    return SHOP.coloured("bust", velvet) + strand + place(pendant, 0, -62)


def _ring_box(colour):
    return SHOP["ring-box"] + place(crystal(colour, 17), 0, -43)


PROPS = [  # art, x, y of its foot, scale
    (_bust("#d9c6f7", PEARL, teardrop(PINK, 24)), 906, 250, 1.15),
    (_ring_box(SKY), 972, 250, 0.7),
    (_ring_box(ROSE), 840, 250, 0.7),
    (SHOP["cushion"] + place(motifs.crown(TEAL), 0, -56, 0.8), 928, 400, 1),
    (_ring_box(ICE), 962, 550, 1),
    (_bust("#d9c6f7", GILT, place(faceted(HEART_CUT, PINK), 0, 12, 0.24)), 48, 521, 1.2),
]


def _framed_portrait():
    frame = rounded(-68, -74, 136, 148, 8)
    canvas = solid(rounded(-56, -62, 112, 124, 4), WHITE, 2, fill=radial("#fffbea", "#ffd3e6"), edge="#dba550",
                   inside=place(portrait(), 0, -4, 0.165))
    corners = both_sides("".join(place(motifs.flower(ROSE, WHITE), 62, y, 0.2) for y in (-68, 68)))
    return (line("M-36-74 0-92 36-74", "#dba550", 2) + metal(oval(0, -92, 4), GILT) + cast_shadow(frame, 6, 0.12)
            + metal(frame, "#f8d98e", 2, edge="#dba550") + line(rounded(-62, -68, 124, 136, 5), WHITE, 4, dash="0.1 8")
            + canvas + corners)


def _pendant_lamp():
    drops = "".join(place(pearl_drop(20), x, 96 - abs(x) / 6) for x in range(-30, 31, 15))
    shade = solid("M0 46C24 46 30 74 38 90Q0 104-38 90C-30 74-24 46 0 46Z", "#ffe9b8", 2, depth=4)
    return glow(0, 118, 90) + line("M0 0V46", "#dba550", 3) + drops + shade + metal(oval(0, 45, 8, 5), GILT)


def assets():
    props = "".join(place(art, x, y, scale) for art, x, y, scale in PROPS)
    glitter = "".join(motifs.sparkle(*spot) for spot in ((960, 140, 12), (850, 160, 8), (984, 310, 10), (100, 410, 11)))
    yield backdrop("necklace_view_bg_necklace.png",
                   SHOP["room"] + SHOP["cabinet"] + SHOP["table"] + faded(props, 0.92) + glitter
                   + place(_pendant_lamp(), 812, 0, 0.7) + place(_framed_portrait(), 164, 184, 0.92))
