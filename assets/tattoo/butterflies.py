"""The five butterfly tattoos."""

from statistics import fmean

from kit.draw import flat, line, place
from kit.motifs import HEART
from kit.palette import BLUE, GOLD, GREEN, INK, ORANGE, PINK, ROSE, SKY, TEAL, VIOLET, WHITE, YELLOW, lighter
from kit.paths import oval, star, tapered

from .ink import FINE, blossom, charm, family, inked, rays, spots, twinkle

BODY = "#45204f"


def _wing(pen, route, rim, field, marking):
    """The route starts at the wing's root. `marking` draws about the middle of the wing, given that and the root."""
    root, *edge = pen.points(route)
    x, y = (fmean(axis) for axis in zip(*edge))
    smaller = place(place(pen.patch(route, field), -x, -y), x, y, 0.72)
    beads = place(place(line(pen.path(route), WHITE, 3.6, dash="0.1 10"), -x, -y), x, y, 0.86)
    return pen.shape(route, rim, smaller + beads + marking(x, y, root))


def _eyespot(colour, radius):
    return lambda x, y, _: spots(colour, (x, y, radius)) + spots(WHITE, (x, y, radius * 0.4))


def _motif(d, colour, size):
    return lambda x, y, _: charm(d, colour, x, y, size, -14)


def _veins(_x, _y, root):
    return rays(root, 17, opacity=0.8)


def _body(pen, route, *antennae, radius=12):
    """From the head to the tip of the tail. Each antenna ends in a knob."""
    (x, y), (tail_x, tail_y) = pen.points(route)
    midline = [(x + (tail_x - x) * share, y + (tail_y - y) * share) for share in (0, 0.35, 0.72, 1)]
    rings = "".join(flat(oval(x + (tail_x - x) * share, y + (tail_y - y) * share, 2.2), YELLOW)
                    for share in (0.34, 0.48, 0.62, 0.76))
    knobs = "".join(flat(oval(*pen.points(antenna)[-1], 4.5), INK) for antenna in antennae)
    face = (inked(oval(0, 0, radius), "#ffd9a0") + flat(oval(-4, -2, 1.9) + oval(4, -2, 1.9), INK)
            + line("M-4 4Q0 8 4 4", INK, FINE))
    return (pen.strokes(*antennae, width=2.8) + knobs + flat(tapered(midline, [12, 19, 15, 3]), BODY) + rings
            + place(face, x, y, angle=(x - tail_x) / 2))


def _peacock(pen):
    lower = "".join(_wing(pen, route, TEAL, "#b8f0ea", _eyespot(VIOLET, 9))
                    for route in ("138,130! 7 8 96,204 9 10", "144,128! 11 12 218,176 13 14"))
    upper = "".join(_wing(pen, route, VIOLET, ROSE, _eyespot(YELLOW, 12))
                    for route in ("136,128! 3 90,97 4 5 6 7", "140,124! 18 17 16 218,74 15 14"))
    return lower + upper + _body(pen, "129,104 154,176", "3 2 1", "18 19 20", radius=13) + twinkle(58, 196)


def _sweetheart(pen):
    lower = "".join(_wing(pen, route, GOLD, "#fff2a8", _motif(HEART, PINK, 18))
                    for route in ("132,116! 6 7 8 9 10", "138,114! 12 13 14 15"))
    upper = "".join(_wing(pen, route, PINK, "#ffd0e2", _motif(HEART, PINK, 30))
                    for route in ("132,116! 106,86 3 4 5 6", "134,112! 148,74 18 17 16 15"))
    hearts = charm(HEART, ROSE, 52, 170, 20, -20) + charm(HEART, ROSE, 196, 204, 16, 20)
    return lower + upper + _body(pen, "126,78 11", "2 104,64 1", "19 140,58 20", radius=14) + hearts


def _on_a_twig(pen):
    leaf = pen.shape("112,200! 13 14! 15 16", GREEN, pen.strokes("108,196 74,174 14", "74,174 56,188", "74,174 72,158"))
    twig = pen.strokes("92,220 17 18 19", width=6) + pen.strokes("124,180 128,199", "138,176 146,188", width=2.4)
    bloom = pen.shape("19! 202,132 1! 222,142! 238,143! 20 210,160", PINK, pen.strokes("19 222,142"))
    wings = (_wing(pen, "126,176! 12 11 10 9 108,74 8", TEAL, "#c8f5f0", _eyespot(PINK, 10))
             + _wing(pen, "130,176! 124,130 8 7 6 5 4 3", BLUE, SKY, _eyespot(YELLOW, 12)))
    return leaf + twig + bloom + wings + _body(pen, "153,165 96,180", "158,156 2 182,126 194,118", "160,156 180,148",
                                               radius=10)


def _monarch(pen):
    wings = "".join(_wing(pen, route, "#7a3524", field, _veins) for route, field in (
        ("100,150! 4 5 6 7 8", YELLOW), ("100,150! 8 9 10 128,190 11", YELLOW),
        ("100,148! 4 3 2 1! 20 19 18 17", ORANGE), ("100,148! 17 16 15 14! 13 12 11", ORANGE)))
    flowers = blossom(186, 62, 24, ROSE) + blossom(216, 98, 13, WHITE)
    return wings + _body(pen, "120,128 76,182", "124,118 128,96 138,84", "130,122 150,114 164,102", radius=11) + flowers


def _swallowtail(pen):
    tails = (pen.shape("56,166! 6 30,206! 50,196 72,172!", VIOLET)
             + pen.shape("114,186! 10 122,232! 116,212 108,186!", VIOLET))
    starred = _motif(star(0, 0, 50), YELLOW, 22)
    wings = "".join(_wing(pen, route, rim, lighter(rim, 0.6), marking) for route, rim, marking in (
        ("102,148! 4 5 6 7 8", VIOLET, _eyespot(PINK, 6)), ("104,148! 8 9 10 134,184 11", VIOLET, _eyespot(PINK, 6)),
        ("102,146! 4 3 2 1! 20 19 18", BLUE, starred), ("106,148! 17 16 15 14! 13 12 11", BLUE, starred)))
    body = _body(pen, "123,120 88,182", "124,110 122,90 128,72", "132,112 146,94 162,86", radius=11)
    return tails + wings + body + twinkle(186, 52, 26) + twinkle(196, 186, 20) + twinkle(150, 36, 14)


TATTOOS = family("kButterflyDots", _peacock, _sweetheart, _on_a_twig, _monarch, _swallowtail)
