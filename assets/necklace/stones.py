"""The twenty gems and the twenty-five pearls. Each is drawn 100 units across, about the origin."""

import math

from baker import piece
from kit import controls, motifs
from kit.draw import around, both_sides, flat, glint, gradient, line, place, radial, solid
from kit.gems import EMERALD_CUT, HEART_CUT, ICE, MARQUISE_CUT, PEAR_CUT, STAR_CUT, blossom, faceted
from kit.ornaments import CRESCENT, cherries, snowflake
from kit.palette import BLUE, GOLD, GREEN, INK, ORANGE, PINK, RED, ROSE, SKY, TEAL, VIOLET, WHITE, YELLOW
from kit.palette import darker, lighter, outline_of
from kit.paths import oval, polar, polygon, star, symmetric

LIME, LILAC, AQUA, MAGENTA = "#9bd630", "#b98cf5", "#3fd6cd", "#cf3fd0"


def _regular(corners, radius=49, turn=0, squeeze=1.0):
    return [(x * squeeze, y) for x, y in (polar(radius, turn + 360 * index / corners) for index in range(corners))]


def _facet(corners, colour, lift=0.0):
    x, y = (sum(values) / len(corners) for values in zip(*corners))
    light = -(x + y) / 75 + lift
    tone = lighter(colour, min(light, 1) * 0.75) if light > 0 else darker(colour, -light * 0.36)
    return flat(polygon(corners), tone) + line(polygon(corners), WHITE, 0.9, 0.55)


def _polished(rim, colour, facets):
    return facets + line(polygon(rim), outline_of(colour), 3) + motifs.sparkle(-14, -16, 15) + motifs.sparkle(15, 14, 6)


def brilliant(rim, colour, table_size=0.56):
    """Triangles all round the table."""
    table = [((x + nx) / 2 * table_size, (y + ny) / 2 * table_size) for (x, y), (nx, ny) in zip(rim, rim[1:] + rim[:1])]
    facets = ""
    for index, corner in enumerate(rim):
        facets += (_facet([rim[index - 1], corner, table[index - 1]], colour, -0.22)
                   + _facet([table[index - 1], corner, table[index]], colour, 0.3)
                   + _facet([(0, 0), table[index - 1], table[index]], colour, 0.25 + 0.3 * (index % 2)))
    return _polished(rim, colour, facets)


def stepped(rim, colour):
    """Terraces that follow the rim."""
    facets = ""
    for size, lift in ((1, -0.1), (0.76, 0.2), (0.54, -0.05)):
        outer = [(x * size, y * size) for x, y in rim]
        facets += "".join(_facet([a, b, (0, 0)], colour, lift) for a, b in zip(outer, outer[1:] + outer[:1]))
    table = polygon((x * 0.36, y * 0.36) for x, y in rim)
    return _polished(rim, colour, facets + flat(table, gradient(lighter(colour, 0.7), colour, end=(1, 1))))


def _from_the_side(colour):
    crown, girdle, tip = [(x, -32) for x in (-28, 0, 28)], [(x, -9) for x in (-48, -17, 17, 48)], (0, 48)
    facets = "".join(_facet([a, b, tip], colour, 0.2) + _facet([a, b, top], colour, -0.1)
                     for a, b, top in zip(girdle, girdle[1:], crown))
    facets += "".join(_facet([a, b, point], colour, 0.5) for a, b, point in zip(crown, crown[1:], girdle[1:]))
    return _polished([crown[0], crown[-1], girdle[-1], tip, girdle[0]], colour, facets)


def _fan(colour):
    hinge = (0, 44)
    rim = [polar(52 - abs(turn) / 30, turn, (0, 5)) for turn in range(-90, 91, 30)]
    inner = [(x * 0.72, y * 0.72 + 8) for x, y in rim]
    facets = "".join(_facet([a, b, hinge], colour, lift + 0.3 * (index % 2))
                     for edge, lift in ((rim, -0.3), (inner, 0.1)) for index, (a, b) in enumerate(zip(edge, edge[1:])))
    return place(_polished([*rim, hinge], colour, facets), scale=0.96)


def _crescent(colour):
    back = [polar(48, turn) for turn in range(20, -260, -30)]
    belly = [polar(30, turn, (17, -14)) for turn in (0, -32, -62, -92, -120, -148, -176, -204, -232, -262)]
    facets = "".join(_facet([a, b, c], colour, -0.1) + _facet([b, d, c], colour, 0.45)
                     for a, b, c, d in zip(back, back[1:], belly, belly[1:]))
    return (facets + line(polygon(back + belly[::-1]), outline_of(colour), 3)
            + place(faceted(STAR_CUT, YELLOW), 19, -15, 0.44))


def _jewelled_butterfly():
    wings = place(brilliant(PEAR_CUT, SKY), 24, -15, 0.56, 236) + place(brilliant(PEAR_CUT, MAGENTA), 19, 22, 0.46, -44)
    return both_sides(wings) + motifs.gold(oval(0, 2, 5.5, 27), 2)


CUSHION_CUT = [polar(50 if index % 3 == 1 else 45, 15 + 30 * index) for index in range(12)]
TRILLION_CUT = [polar(36 if index % 2 else 52, 60 * index, (0, 4)) for index in range(6)]
SHIELD_CUT = [(0, -47), (38, -33), (41, 2), (26, 31), (0, 49), (-26, 31), (-41, 2), (-38, -33)]
KITE_CUT = [(0, -49), (42, -12), (0, 49), (-42, -12)]
SUN_CUT = [polar(36 if index % 2 else 50, 18 * index) for index in range(20)]
GEMS = [
    brilliant(_regular(12), RED), brilliant(HEART_CUT, PINK), stepped(EMERALD_CUT, GREEN), brilliant(PEAR_CUT, SKY),
    faceted(STAR_CUT, YELLOW), _from_the_side(ICE), brilliant(_regular(10, squeeze=0.76), VIOLET), blossom(ROSE),
    stepped(_regular(4, 52, 45), BLUE), brilliant(TRILLION_CUT, ORANGE), brilliant(MARQUISE_CUT, MAGENTA),
    stepped(_regular(6), AQUA), _jewelled_butterfly(), brilliant(CUSHION_CUT, GOLD, 0.7),
    around(place(brilliant(HEART_CUT, GREEN), 0, -24, 0.52), 4), _crescent(LILAC), stepped(KITE_CUT, LIME),
    _fan("#ff7f6e"), stepped(SHIELD_CUT, TEAL),
    faceted(SUN_CUT, ORANGE) + place(brilliant(_regular(8), YELLOW), scale=0.56),
]


def pearl(colour, motif=""):
    """`motif` lies under the lustre."""
    lustre = radial((0, WHITE, 0.55), (0.4, WHITE, 0), (0.72, "#4a2070", 0), (1, "#4a2070", 0.36), centre=(0.36, 0.32),
                    radius=0.74)
    shine = (flat(oval(0, 0, 48), lustre) + place(flat(oval(0, 0, 12, 6.5), WHITE, 0.9), -24, -28, angle=-42)
             + glint("M6 41Q30 36 40 12", 4, 0.4))
    return solid(oval(0, 0, 48), colour, 3, fill=colour, inside=motif + shine)


def _small(art, size=0.64):
    return place(art, 0, 2, size)


def _dots(colour, size, pitch=26):
    return flat("".join(oval(column * pitch + row % 2 * pitch / 2, row * pitch * 0.86, size)
                        for column in range(-2, 3) for row in range(-2, 3)), colour)


def _bands(colours, pitch):
    return "".join(line(f"M-60 {y}Q0 {y + 22} 60 {y}", colour, pitch + 0.5)
                   for index, colour in enumerate(colours) for y in [(index - len(colours) / 2) * pitch - 3])


_SPIRAL = "M" + "L".join(f"{step * 0.42 * math.cos(step / 7):.1f} {step * 0.42 * math.sin(step / 7):.1f}"
                         for step in range(130))
_EYES = both_sides(flat(oval(15, -4, 4.5, 6.5), INK) + flat(oval(27, 11, 7, 5), PINK, 0.5))
_SMILE = _EYES + line("M-13 14Q0 29 13 14", INK, 3.5)
_LADYBIRD = (flat(oval(0, -48, 36, 26), INK) + line("M0-30V50", INK, 3)
             + both_sides(flat(oval(17, -4, 7) + oval(33, 13, 6) + oval(15, 28, 7), INK)
                          + flat(oval(11, -35, 4), WHITE)))
_STRAWBERRY = _dots("#fff2a8", 2.6, 19) + place(solid(star(0, 0, 40, 7, 0.45), GREEN, 2), 0, -38, (1, 0.66))
_MELON = (line(oval(0, 0, 45), GREEN, 12) + line(oval(0, 0, 37), "#f2ffd9", 5)
          + around(place(flat(motifs.DROP, INK), 0, -20, 0.12, 180), 7))
_KITTEN = (_EYES + flat("M-5 7H5L0 13Z", PINK) + line("M0-46V-28M-13-44-10-30M13-44 10-30", "#d9772f", 5)
           + both_sides(line("M0 13Q4 22 11 17M24 16 42 13M24 22 40 27", INK, 2)))
_PAW = (flat(symmetric("M0-2C12-2 28 22 16 28Q8 30 0 26"), WHITE)
        + both_sides(flat(oval(10, -20, 8, 11) + oval(27, -4, 7, 9), WHITE)))
_NOTES = line("M-10 18V-20L20-26V12", WHITE, 5) + flat(oval(-17, 19, 9.5, 7.5) + oval(13, 13, 9.5, 7.5), WHITE)
_ZIGZAG = "".join(line(f"M-60 {y}" + "l10-10 10 10" * 6, colour, 7)
                  for y, colour in ((-16, WHITE), (5, YELLOW), (26, WHITE)))
_LATTICE = "".join(place(line("".join(f"M{x}-60V60" for x in range(-44, 45, 22)), YELLOW, 3.5), angle=turn)
                   for turn in (45, -45))
PEARLS = [
    pearl("#fbeef3"), pearl(ROSE, _small(motifs.heart(RED))), pearl(BLUE, _small(motifs.star())),
    pearl(AQUA, _dots(WHITE, 6.5)), pearl(WHITE, _bands((RED, ORANGE, YELLOW, GREEN, SKY, VIOLET), 16)),
    pearl(WHITE, line(_SPIRAL, PINK, 9)), pearl(LILAC, _small(motifs.flower(WHITE), 0.72)), pearl(YELLOW, _SMILE),
    pearl(RED, _LADYBIRD), pearl("#c4efff", _small(motifs.butterfly())),
    pearl("#33408f", _small(flat(CRESCENT, YELLOW), 0.62) + motifs.sparkle(20, -14, 11)),
    pearl("#ff4f66", _STRAWBERRY), pearl(SKY, _small(snowflake(), 0.73)),
    pearl(VIOLET, _small(motifs.crown())), pearl("#ff6f7f", _MELON),
    pearl("#fff0b8", _small(motifs.bow(TEAL))), pearl(TEAL, _ZIGZAG), pearl("#ffc98a", _KITTEN), pearl(MAGENTA, _NOTES),
    pearl("#e4f8c8", place(motifs.leaf(), scale=0.74, angle=35)),
    pearl(ORANGE, _PAW), pearl("#ffe3f0", _small(cherries())), pearl("#b3264f", _LATTICE),
    pearl("#2f6fe0", "".join(line(f"M-60 {y}" + "q12 16 24 0" * 5, "#c4efff", 5) for y in (-24, -4, 16, 36))),
    pearl("#4a4560", around(place(flat(motifs.DROP, YELLOW), 0, -28, 0.2), 10) + motifs.gold(oval(0, 0, 15), 2)),
]


def _family(stones, use_name, thumb_name, paper):
    for number, stone in enumerate(stones, 1):
        yield piece(use_name.format(number), place(stone, scale=2.9), (300, 300))
        yield piece(thumb_name.format(number), controls.tile(120, 86, paper) + place(stone, scale=0.7), (120, 86))


def assets():
    yield from _family(GEMS, "Diamond_use{}_necklace.png", "Gems{}_Thumb_necklace.png", "#f3e6ff")
    yield from _family(PEARLS, "pearl_use{}_necklace.png", "pearl_Thumb{}_necklace.png", "#dff5f2")
