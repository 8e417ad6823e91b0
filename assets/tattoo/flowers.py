"""The five flower tattoos."""

from kit.draw import around, flat, glow, line, place
from kit.palette import BLUE, GOLD, GREEN, INK, ORANGE, PINK, RED, ROSE, VIOLET, WHITE, YELLOW, darker, lighter
from kit.paths import oval, polar, symmetric

from .ink import FINE, blossom, blush, eye, family, inked, rays, spots, twinkle

LEAF = symmetric("M0-34C18-16 18 12 0 30")


def _leaves(centre, reach, *angles):
    leaf = inked(LEAF, GREEN, line("M0 30V-24M0 0 8-9M0 0-8-9M0 13 10 3M0 13-10 3", INK, FINE), 2.6)
    return "".join(place(leaf, *polar(reach, angle, centre), angle=angle) for angle in angles)


def _rose_heart(colour, x, y, radius):
    """Rings of petals that grow darker inwards."""
    petal = "M-30-8C-40-44-10-56 0-50 10-56 40-44 30-8Q0 10-30-8Z"
    rings = "".join(place(around(inked(petal, darker(colour, shade), width=FINE * 55 / radius / scale), count),
                          scale=scale, angle=turn)
                    for count, scale, turn, shade in ((5, 1, 10, 0), (4, 0.7, 50, 0.08), (3, 0.44, 15, 0.16)))
    bud = inked(oval(0, 0, 12), darker(colour, 0.2), line("M0 0Q5-3 5 2 3 8-4 5-9-2-2-8", INK, FINE), FINE)
    return place(rings + bud, x, y, radius / 55)


def _petals(pen, colour, inside, *routes):
    return "".join(pen.shape(route, colour, inside) for route in routes)


def _posy(pen):
    leaves = "".join(pen.shape(route, GREEN, pen.strokes(rib)) for route, rib in (
        ("3! 108,100 4! 96,128 5!", "120,128 4"), ("15! 158,112 14! 160,140 13!", "138,134 14"),
        ("12! 152,178 11! 138,203 10!", "132,182 11")))
    stems = pen.shape("2! 3 5 6 7 8! 9! 10 12 13 15 16!", "#8ad86e", pen.strokes("134,92 134,124 124,170 100,218"))
    ribbon = (pen.shape("127,156! 102,140 96,160! 110,164", VIOLET)
              + pen.shape("127,156! 154,150 154,170! 140,168", VIOLET)
              + spots(VIOLET, (127, 156, 6)))
    bloom = pen.shape("1 2 16 17 18 19 20 106,42", ROSE, _rose_heart(PINK, 141, 56, 33))
    return leaves + stems + ribbon + bloom + blossom(72, 66, 15, YELLOW, ORANGE) + twinkle(200, 100) + twinkle(66, 160)


def _rose(pen):
    leaves = (pen.shape("100,208! 4 5 6! 7", GREEN, pen.strokes("96,204 60,174 6"))
              + pen.shape("4! 8 9! 10! 120,160!", GREEN,
                          pen.strokes("100,176 130,196 9", "122,191 112,206", "122,191 138,186")))
    folds = pen.strokes("20 118,70", "18 150,70", "16 170,74", "14 180,100", "11 160,130", "3 110,136", "2 100,104")
    bloom = pen.shape("1 2! 68,132 3! 108,178 10 11! 12 13 14! 15 16! 17 18! 19 20!", "#ff7a86",
                      folds + _rose_heart(RED, 142, 104, 62))
    return leaves + bloom + twinkle(40, 84, 22) + twinkle(200, 200)


def _cherry_blossom(pen):
    centre = (130, 124)
    inside = glow(*centre, 62, colour=PINK) + rays(centre, 24, darker(PINK), opacity=0.4)
    petals = _petals(pen, "#ffc2da", inside, "130,124! 1 2 3 4 5", "130,124! 5 6 7 8 9", "130,124! 9 10 11 12 13",
                     "130,124! 13 14 15 16 17", "130,124! 17 18 19 20 1")
    stamens = place(around(line("M0 0V-30", INK, FINE) + spots(YELLOW, (0, -32, 4)), 10), *centre)
    return _leaves(centre, 78, 38, 180, 256) + petals + stamens + spots(YELLOW, (*centre, 13))


def _smiling_daisy(pen):
    centre = (129, 121)
    petals = _petals(pen, YELLOW, glow(*centre, 66, colour=ORANGE) + rays(centre, 20, darker(GOLD)),
                     "129,121! 1 2 52,72 3 4", "129,121! 4 5 48,168 6 7", "129,121! 7 8 9 10 11",
                     "129,121! 11 12 208,168 13 14", "129,121! 14 15 210,76 16 17", "129,121! 17 18 19 20 1")
    face = (inked(oval(0, 0, 26), "#ffe2a8") + eye(-9, -4, 4) + eye(9, -4, 4) + blush(-16, 7, 5) + blush(16, 7, 5)
            + line("M-8 8Q0 18 8 8", INK, 2.4))
    return _leaves(centre, 78, 32, 148, 270) + petals + place(face, *centre)


def _pansy(pen):
    centre = (130, 124)
    inside = (flat(oval(*centre, 56), WHITE, 0.55) + glow(*centre, 54, colour="#3d1f7a")
              + rays(centre, 15, opacity=0.35))
    petals = (_petals(pen, lighter(BLUE, 0.1), inside, "130,124! 3 4 5 6 7 8", "130,124! 13 14 15 16 17 18")
              + _petals(pen, VIOLET, inside, "130,124! 18 19 20 1 2 3", "130,124! 8 9 10 11 12 13"))
    return _leaves(centre, 84, 48, 132, 232, 318) + petals + blossom(*centre, 22, YELLOW, ORANGE)


TATTOOS = family("kFlowerDots", _posy, _rose, _cherry_blossom, _smiling_daisy, _pansy)
