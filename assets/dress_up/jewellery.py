"""Ten necklaces and ten earrings. They are drawn to fit `kit.face`, three times as large as they are worn."""

import math

from kit import motifs
from kit.draw import both_sides, glint, line, place, rod, solid
from kit.face import EARLOBE
from kit.figure import on_head
from kit.motifs import gem, gold, pearl
from kit.ornaments import strawberry
from kit.palette import BLUE, GOLD, GREEN, ORANGE, PINK, RED, ROSE, SILVER, SKY, TEAL, VIOLET, YELLOW, darker
from kit.paths import curve_through, oval, symmetric

from .trimmings import CORAL, DAISY, LILAC, LINEN, MINT, MOON, NIGHT

NAPE = 224  # where a necklace comes round the neck
SHELL = solid(symmetric("M0-40L16-44L14-30C56-10 58 26 36 32Q30 48 14 42Q8 50 0 50"), CORAL, 4, depth=5,
              inside=line("M0-30V46M-6-28-16 42M6-28 16 42M-10-28-36 30M10-28 36 30", darker(CORAL), 3))


def _drop(colour):
    return solid(motifs.DROP, colour, 5, depth=7) + glint("M-16 8Q-20 26-8 34", 7)


def _bead(colour):
    return solid(oval(0, 0, 46), colour, 7, depth=10) + glint("M-24-10Q-20-22-8-26", 10)


def _loop(depth, count):
    """Points round the front of the neck, hanging `depth` below the nape."""
    turns = [math.pi * index / (count - 1) for index in range(count)]
    return [(math.cos(turn) * (50 + depth * 0.2 * math.sin(turn)), NAPE + depth * abs(math.sin(turn)) ** 1.15)
            for turn in turns]


def _chain(depth, colour=GOLD, thickness=4):
    return rod(curve_through(_loop(depth, 9), closed=False), colour, thickness, 1.6)


def _strung(depth, count, size, *charms):
    """The charms in turn, evenly spaced along the loop."""
    points = _loop(depth, 200)
    lengths = [0]
    for before, after in zip(points, points[1:]):
        lengths.append(lengths[-1] + math.dist(before, after))
    spots = (min(zip(lengths, points), key=lambda row: abs(row[0] - lengths[-1] * index / (count - 1)))[1]
             for index in range(count))
    return "".join(place(charms[index % len(charms)], *spot, size) for index, spot in enumerate(spots))


def _pendant(charm, depth, size):
    return place(charm, 0, NAPE + depth + size * 36, size)


def _fringe(charm, depth, sizes):
    """Charms that hang from the lower part of a chain, fanning out."""
    middle = len(sizes) // 2
    spots = _loop(depth, len(sizes) + 4)[2:-2]
    return "".join(place(place(charm, 0, 44), *spot, size, (index - middle) * 50 / middle)
                   for index, (spot, size) in enumerate(zip(spots, sizes)))


NECKLACES = [on_head(art) for art in (
    _strung(62, 13, 0.18, pearl()) + _strung(100, 17, 0.2, pearl()),
    _chain(92) + _pendant(motifs.heart(RED), 92, 0.58),
    _chain(72, GREEN) + _strung(72, 7, 0.42, motifs.flower(ROSE), DAISY),
    _chain(44, NIGHT, 13) + _pendant(motifs.bow(PINK), 22, 0.66) + _pendant(_drop(SKY), 66, 0.3),
    _fringe(_drop(SKY), 66, (0.28, 0.38, 0.56, 0.38, 0.28)) + _strung(66, 13, 0.18, gem(LINEN)),
    _strung(112, 15, 0.25, *map(_bead, (RED, ORANGE, YELLOW, GREEN, SKY, VIOLET, PINK))),
    _chain(84, SILVER) + _pendant(motifs.butterfly(ORANGE, LINEN), 70, 0.76),
    _chain(56) + _chain(112) + _fringe(motifs.star(), 56, (0.3, 0.36, 0.3)) + _pendant(MOON, 112, 0.52),
    gold(symmetric("M0 276C34 276 48 250 46 220L70 232C92 290 50 326 0 336"), 4, depth=5)
    + both_sides(place(gem(TEAL), 62, 262, 0.2) + place(gem(TEAL), 40, 293, 0.24)) + place(gem(PINK), 0, 306, 0.4),
    _strung(88, 17, 0.16, _bead(MINT), pearl()) + _pendant(SHELL, 90, 0.6),
)]


def _dangling(*charms):
    """Each charm is (drawing, distance below the lobe, size)."""
    wire = rod(f"M0 0V{charms[-1][1]}", GOLD, 3, 1.4)
    return wire + gold(oval(0, 0, 8), 2.5) + "".join(place(art, 0, y, size) for art, y, size in charms)


_FEATHER = (solid(symmetric("M0-50C24-30 24 20 0 56"), TEAL, 4, inside=solid(oval(0, 14, 12, 17), YELLOW, 2)
                  + solid(oval(0, 16, 7, 10), BLUE, 2)) + line("M0-50V-6", LINEN, 3))
_CHANDELIER = ("".join(place(_drop(VIOLET), x, y, 0.26) for x, y in ((-22, 66), (22, 66), (0, 78)))
               + gold(symmetric("M0 6Q8 30 28 50Q14 58 0 58"), 3) + place(gem(LILAC), 0, 40, 0.2)
               + gold(oval(0, 0, 9), 2.5))

# Each hangs from the origin.
EARRING_DESIGNS = [
    _dangling((pearl(), 24, 0.2), (pearl(), 54, 0.36)),
    rod(oval(0, 34, 27, 34), GOLD, 7, 2.2) + gold(oval(0, 0, 8), 2.5),
    _dangling((motifs.heart(), 42, 0.52)),
    _dangling((motifs.star(SKY), 28, 0.3), (motifs.star(), 66, 0.5)),
    place(motifs.flower(LILAC), 0, 10, 0.58),
    _dangling((_drop(GREEN), 48, 0.66)) + place(gem(LINEN), 0, 0, 0.22),
    _dangling((strawberry(), 46, 0.6)),
    _dangling((_FEATHER, 58, 0.88)),
    _CHANDELIER,
    _dangling((motifs.butterfly(SKY, PINK), 44, 0.62)),
]
EARRINGS = [on_head(both_sides(place(design, *EARLOBE))) for design in EARRING_DESIGNS]
