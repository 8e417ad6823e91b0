"""The girl who welcomes the player, about the point between her eyes."""

from kit import face, motifs
from kit.draw import both_sides, faded, flat, glint, glow, line, place, rod, solid, tiles
from kit.palette import GOLD, PINK, ROSE, TEAL, VIOLET, WHITE, YELLOW, darker, lighter
from kit.paths import oval, symmetric
from kit.sheet import Sheet

PARTS = Sheet(__file__, "heroine.svg")
CHESTNUT = "#9a4a28"
GOWN = "#f35ba3"
ROUND_FACE = symmetric("M0-194C104-194 156-122 154-14C154 70 134 118 78 160Q36 188 0 188")
TILT = -5  # of her head, in degrees


def hair_behind(colour=CHESTNUT):
    return PARTS.coloured("long-hair", colour)


def head(skin=face.FAIR, hair=CHESTNUT, iris=TEAL, shadow="#d9a0ee"):
    lids = face.on_both_eyes(flat("M-44 4C-38-52 34-58 54-16Z", shadow, 0.75))
    earrings = both_sides(place(solid(motifs.DROP, TEAL, 8, depth=10), 158, 100, 0.42) + motifs.gold(oval(158, 74, 7)))
    eyes = place(lids + face.eyes(iris, skin), 0, 12, (1.06, 1.2))
    features = (place(face.cheeks(), 0, 10) + eyes + place(face.brows(), 0, 2) + place(face.nose(skin), 0, 14, 0.8)
                + place(face.smile(), 0, 118))
    return face.ears(skin) + face.head(skin, ROUND_FACE) + features + earrings + PARTS.coloured("fringe", hair)


def crowned_head():
    return head() + PARTS["tiara"] + place(motifs.gem(PINK), 0, -262, (0.26, 0.36))


def _beads(points, size):
    return "".join(place(motifs.pearl(), x, y, size) for x, y in points)


def _skirt():
    glitter = tiles(motifs.sparkle(20, 20, 9) + flat(oval(56, 54, 3), WHITE), 72, 72, 20)
    under = symmetric("M0 570L92 570C220 590 330 670 372 780L0 780")
    folds = both_sides(line("M20 620Q44 690 48 780M50 620Q100 690 120 780", darker(ROSE, 0.1), 4, 0.7))
    drape = "M8 596 92 568C220 580 322 650 360 730 300 770 130 760 8 596Z"
    swags = line("M50 600C120 690 230 720 330 704M80 592C140 650 210 668 284 656", darker(GOWN, 0.2), 4, 0.6)
    frill = line("M8 596C130 760 300 770 360 730", WHITE, 34, dash="1 26")
    return (solid(under, "#ffc9e2", 5, inside=folds + flat(under, glitter))
            + both_sides(frill + solid(drape, GOWN, 5, depth=12, inside=swags + faded(flat(drape, glitter), 0.7))))


def _bodice():
    neckline = "M-122 270C-100 316-50 340 0 340S100 316 122 270"
    shape = symmetric("M0 340C50 340 100 316 122 268C156 284 160 340 142 404C130 460 98 520 92 580L0 606")
    panel = symmetric("M0 330L74 320C74 420 40 520 26 600L0 606")
    lacing = line("M-58 410 48 456-38 502 30 546M58 410-48 456 38 502-30 546", GOLD, 5)
    sleeve = solid("M116 268C160 240 236 276 242 340 244 366 232 380 222 384L158 404C128 376 124 320 116 268Z",
                   lighter(GOWN, 0.2), 5, depth=10,
                   inside=line("M134 280Q170 320 176 396M160 270Q208 310 204 388", darker(GOWN, 0.1), 4, 0.6))
    cuff = line("M158 406Q196 408 228 382", WHITE, 22, dash="1 17") + rod("M156 398Q194 400 226 376", GOLD, 7, 2)
    sash = solid("M-97 552Q0 580 97 552L96 586Q0 620-96 586Z", VIOLET, 4, depth=5)
    return (solid(shape, GOWN, 5, depth=14, inside=solid(panel, "#ffd9ea", 4) + lacing) + both_sides(cuff + sleeve)
            + line(neckline, WHITE, 26, dash="1 21") + place(rod(neckline, GOLD, 6, 2), 0, -6) + sash
            + place(motifs.bow(VIOLET), 0, 592, 1.15) + place(motifs.flower(WHITE), 0, 358, 0.55))


def _wand():
    trail = "".join(motifs.sparkle(*spark) for spark in ((300, 0, 20), (396, -30, 26), (340, -96, 15), (420, 200, 14)))
    return (rod("M318 420 358 140", WHITE, 11) + line("M318 420 358 140", ROSE, 11, dash="6 26")
            + glow(362, 100, 78, colour=WHITE) + place(motifs.star(YELLOW), 362, 100, 1.25, 8)
            + place(motifs.bow(TEAL), 352, 182, 0.66, 8) + trail)


def heroine():
    necklace = _beads(((x, 286 - x * x / 88) for x in range(-60, 61, 15)), 0.16)
    bracelet = _beads(((298 + 10 * i, 378 + 3.5 * i) for i in range(5)), 0.14)
    return (place(hair_behind(), angle=TILT / 3) + PARTS["shoulders"] + _skirt() + PARTS["arm-on-hip"]
            + PARTS["raised-arm"] + _bodice() + necklace + place(motifs.heart(TEAL), 0, 306, 0.3) + bracelet + _wand()
            + PARTS["fingers"] + place(crowned_head(), -10, 4, angle=TILT)
            + glint("M-216 320Q-208 292-184 282", 7, 0.6))
