"""What every hairdo is built from, in the face's own units. A tress flows between two guides, from root to tip."""

from kit.draw import flat, gradient, solid
from kit.locks import fan, strand
from kit.palette import darker, lighter, mix
from kit.paths import curve_through

from .girl import shadow_on_face

NATURAL = "#8a4f30"

# Hair parted in the middle and drawn back above the right-hand ear.
CURTAIN = ([(0, -222), (66, -222), (134, -186), (176, -116), (184, -46), (170, -10), (152, 14)],
           [(0, -158), (26, -134), (68, -110), (110, -88), (138, -54), (148, -18), (152, 14)])
# Hair parted on the right: the long sweep across the brow, and the short one.
LONG_SWEEP = ([(56, -218), (-24, -232), (-112, -206), (-172, -138), (-188, -56), (-174, -8), (-152, 18)],
              [(50, -166), (16, -136), (-42, -112), (-102, -94), (-136, -60), (-148, -18), (-152, 18)])
SHORT_SWEEP = ([(52, -218), (98, -212), (144, -182), (176, -126), (186, -56), (174, -8), (152, 18)],
               [(48, -166), (70, -142), (100, -118), (128, -92), (144, -56), (150, -16), (152, 18)])


def edge_of(colour):
    return darker(colour, 0.55)


def shine_of(colour):
    return mix(lighter(colour, 0.42), "#ffd9a0", 0.22)


def flipped(guides):
    return [[(-x, y) for x, y in guide] for guide in guides]


def outline(guides):
    """Pointed where the guides end together, blunt where they end apart."""
    outer, inner = guides
    points = outer + [point for point in reversed(inner) if point != outer[-1]]
    return curve_through(points, corners=(0, len(outer) - 1, points.index(inner[-1]), len(points) - 1))


def grain(guides, colour, lights=(0.2,), gloss=1.0, count=4):
    """Partings along `guides`, crossed by a band of light that starts at each share of their length in `lights`."""
    lanes = fan(guides, 2 * count + 3)[1:-1]
    art = flat(strand(lanes[-1], 22), darker(colour, 0.4), 0.3)
    for index, lane in enumerate(lanes):
        stagger = (0, 0.05, 0.02)[index % 3]
        if index % 2:
            art += flat(strand(lane, 3.4, stagger * 4, 1 - stagger * 3), edge_of(colour), 0.55)
        elif index < len(lanes) - 1:
            for start in lights:
                art += flat(strand(lane, 17, start - 0.08, start + 0.36), shine_of(colour), 0.16 * gloss)
                art += flat(strand(lane, (6, 9, 5)[index % 3], start + stagger, start + stagger + 0.24),
                            shine_of(colour), 0.8 * gloss)
    return art


def mass(d, colour, inside=""):
    return solid(d, colour, 3.2, fill=gradient(lighter(colour, 0.08), darker(colour, 0.12)), inside=inside,
                 edge=edge_of(colour))


def tress(guides, colour, lights=(0.2,), gloss=1.0, count=4):
    return mass(outline(guides), colour, grain(guides, colour, lights, gloss, count))


def fringe(sweeps, colour, **finish):
    """Tresses that lie on the brow and shade it."""
    return ("".join(shadow_on_face(outline(sweep)) for sweep in sweeps)
            + "".join(tress(sweep, colour, **finish) for sweep in sweeps))
