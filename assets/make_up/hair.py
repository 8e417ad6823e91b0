"""The model's hair, in the face's own units. Each tress flows between two guide lines, from root to tip."""

from kit import motifs
from kit.draw import both_sides, flat, gradient, mirrored, place, solid
from kit.palette import GREEN, PINK, ROSE, WHITE, YELLOW, darker, lighter
from kit.paths import curve_through, symmetric, tapered

AUBURN, SHEEN, EDGE = "#a24a26", "#f0a566", "#4f1f16"

BIG_SWEEP = ([(54, -216), (-28, -230), (-116, -204), (-176, -136), (-198, -52), (-184, 4), (-156, 26)],
             [(44, -176), (12, -146), (-46, -120), (-104, -100), (-138, -62), (-150, -16), (-156, 26)])
SMALL_SWEEP = ([(50, -214), (98, -214), (148, -184), (184, -128), (196, -52), (184, 4), (156, 26)],
               [(44, -176), (66, -150), (98, -122), (128, -94), (146, -56), (152, -14), (156, 26)])
WISP = ([(45, -180), (-6, -184), (-72, -156), (-134, -112), (-160, -50), (-154, 8), (-140, 44)],
        [(44, -176), (14, -142), (-44, -114), (-104, -94), (-138, -52), (-146, 2), (-140, 44)])
# The waves that fall on the right of the picture, outermost first.
WAVES = [
    ([(150, -170), (206, -70), (216, 30), (248, 116), (236, 196), (262, 276), (226, 352)],
     [(110, -150), (150, -60), (160, 40), (186, 120), (176, 200), (200, 280), (226, 352)]),
    ([(150, -80), (190, 10), (198, 84), (214, 150), (194, 222), (214, 292), (176, 366)],
     [(110, -60), (120, 20), (130, 90), (146, 152), (130, 220), (152, 296), (176, 366)]),
]
CURL = ([(150, 20), (170, 96), (160, 160), (184, 222), (172, 282), (140, 312), (112, 306)],
        [(110, 30), (112, 100), (98, 164), (124, 222), (136, 266), (130, 294), (112, 306)])


def _between(guides, share):
    return [(ax + (bx - ax) * share, ay + (by - ay) * share) for (ax, ay), (bx, by) in zip(*guides)]


def _streak(guides, share, first, last, width):
    points = _between(guides, share)[first:last + 1]
    return tapered(points, [0, *[width] * (len(points) - 2), 0])


def tress(guides, colour, lit_from):
    """`lit_from` are the guide points at which a band of light starts."""
    outer, inner = guides
    shape = curve_through(outer + inner[-2::-1], corners=(0, len(outer) - 1, 2 * len(outer) - 2))
    strands = flat(_streak(guides, 0.94, 0, 6, 16), darker(colour, 0.4), 0.35)
    for share, first, last in ((0.2, 2, 6), (0.42, 0, 4), (0.6, 2, 6), (0.78, 0, 5)):
        strands += flat(_streak(guides, share, first, last, 3), darker(colour, 0.45), 0.6)
    for first in lit_from:
        strands += flat(_streak(guides, 0.36, first, first + 3, 26), SHEEN, 0.18)
        for share, width, opacity in ((0.17, 4, 0.5), (0.31, 10, 0.75), (0.52, 6, 0.55)):
            strands += flat(_streak(guides, share, first, first + 2, width), SHEEN, opacity)
    paint = gradient(lighter(colour, 0.08), darker(colour, 0.14))
    return solid(shape, colour, 3, fill=paint, inside=strands, edge=EDGE)


def nape():
    strands = "".join(tapered([(x, 120), (x + 10, 190), (x + 2, 230), (x + 14, 280)], [0, 7, 6, 0])
                      for x in (58, 78, 98))
    return (flat(symmetric("M0-200C130-200 190-100 190 40L190 340L0 340"), "#612616")
            + both_sides(flat(strands, AUBURN, 0.45)))


def waves(side):
    fall = tress(WAVES[0], darker(AUBURN, 0.1), (2,)) + tress(WAVES[1], darker(AUBURN, 0.2), (2,))
    return fall if side > 0 else mirrored(fall)


def curl(side):
    art = tress(CURL, AUBURN, (2,))
    return art if side > 0 else mirrored(art)


def fringe_shadow():
    return "".join(place(flat(curve_through(outer + inner[-2::-1]), "#c9704e", 0.25), 0, 9)
                   for outer, inner in (WISP, SMALL_SWEEP))


def fringe():
    return tress(SMALL_SWEEP, AUBURN, (1,)) + tress(BIG_SWEEP, AUBURN, (1,)) + tress(WISP, lighter(AUBURN, 0.04), (1,))


def flowers():
    leaves = "".join(place(motifs.leaf(lighter(GREEN, 0.15)), x, y, 0.46, angle)
                     for x, y, angle in ((92, -206, -50), (186, -150, 60), (190, -76, 150)))
    return (leaves + place(motifs.flower(WHITE), 112, -186, 0.5, 10) + place(motifs.flower(ROSE, WHITE), 176, -104, 0.5)
            + place(motifs.flower(PINK, YELLOW, 6), 146, -148, 0.84, 12))
