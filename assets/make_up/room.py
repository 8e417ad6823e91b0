"""The dressing room: a mirror ringed with lamps over a table of cosmetics."""

from baker import backdrop
from kit import furnishings, motifs
from kit.draw import both_sides, faded, flat, glow, place, solid
from kit.ornaments import lipstick
from kit.palette import ORANGE, PINK, PLUM, RED, TEAL, WHITE
from kit.paths import oval
from kit.sheet import Sheet

from . import cosmetics

ROOM = Sheet(__file__, "room.svg")
DRAPE = furnishings.curtain(154, 476, "#d5b6f7", tie=0.66, waist=0.23, hem=0.29, tie_back="band", edge="#b48be0",
                            outline=3)
SHELF = furnishings.wall_shelf(158, WHITE, "M53 12V48Q33 40 27 12Z", 14, bracket_outline=3, board_outline=3,
                               brackets="#f6e6fb", edge="#c79ad0")
MIRROR_X = 539
BULBS = [(234, 580), (234, 484), (234, 388), (235, 292), (258, 198), (314, 118), (398, 68)]
PROPS = [  # art, x, y of its foot, scale
    (cosmetics.perfume(), 90, 450, 0.92),
    (lipstick(RED, PINK), 158, 450, 0.62),
    (lipstick(ORANGE, TEAL), 185, 450, 0.54),
    (cosmetics.brush_pot(), 52, 650, 1.1),
    (cosmetics.cream_jar(), 120, 644, 0.9),
    (cosmetics.bouquet(), 984, 630, 0.8),
    (cosmetics.cream_jar(PINK), 878, 630, 0.6),
]


def _bulb(x, y):
    return (glow(x, y, 44, opacity=0.9) + solid(oval(x, y, 14), WHITE, 2.5, fill="#fffbe4", edge="#e0a540")
            + flat(oval(x - 3, y - 4, 6), WHITE))


def assets():
    bulbs = both_sides("".join(_bulb(*spot) for spot in BULBS), MIRROR_X)
    glitter = "".join(motifs.sparkle(*spot) for spot in ((286, 384, 13), (706, 126, 12), (796, 330, 14)))
    props = "".join(place(flat(oval(3, 0, 28, 4), PLUM, 0.12) + art, x, y, scale) for art, x, y, scale in PROPS)
    yield backdrop("bg_makeupn.png", ROOM["wall"] + both_sides(place(DRAPE, -4, -4), 512) + glow(926, 336, 110)
                   + ROOM["sconce"] + ROOM["mirror"] + bulbs + glitter + ROOM["table"] + place(SHELF, 127, 450) + faded(props, 0.92))
