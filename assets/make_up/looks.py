"""The five families of make-up, ten of each. Every item is drawn for the right-hand side of the face."""

import math
import random

from kit import face, motifs
from kit.draw import around, clipped, flat, glow, gradient, line, place, scatter, solid
from kit.palette import (BLUE, GOLD, GREEN, INK, ORANGE, PINK, RED, ROSE, SKY, TEAL, VIOLET, WHITE, YELLOW, darker,
                         lighter)
from kit.paths import oval, polar, star, symmetric, tapered


def _glitter(width, height, count, colour=WHITE, size=1.6):
    chance = random.Random(count)
    spots = [(polar(math.sqrt(chance.random()), chance.uniform(0, 360)), chance.uniform(0.6, 1)) for _ in range(count)]
    return flat("".join(oval(x * width / 2, y * height / 2, size * share) for (x, y), share in spots), colour, 0.9)


# --- Eyebrows, about their own middle.


def _brow(colour, midline, widths, trim="", tufts=0):
    hairs = "".join(f"M{x} 12q4-16 18-26" for x in range(-44, 44, 8))
    shape = tapered(midline, widths)
    feathers = "".join(tapered([(x, 2 - i * 2), (x + 4, -9 - i * 1.6), (x + 14, -17 - i * 1.2)], [6, 4, 0])
                       for i, x in enumerate(range(-38, -38 + 11 * tufts, 11)))
    paint = gradient(lighter(colour, 0.16), colour, darker(colour, 0.2), start=(-40, 0), end=(50, 0), in_place=True)
    return (flat(feathers + oval(*midline[0], widths[0] / 2), paint) + flat(shape, paint)
            + clipped(line(hairs, darker(colour, 0.4), 1, 0.3), shape) + trim)


BROWS = [
    _brow("#7a3a20", [(-34, -2), (-8, -10), (22, -8), (50, 8)], [9, 10, 8, 0]),
    _brow("#33222b", [(-34, -2), (-4, -9), (20, -13), (32, -8), (52, 9)], [13, 14, 12, 9, 0]),
    _brow("#b9742e", [(-34, 4), (-16, -12), (12, -18), (36, -8), (50, 10)], [5, 6, 6, 4, 0]),
    _brow("#55301f", [(-31, -5), (-4, -7), (28, -4), (50, 6)], [17, 17, 14, 1]),
    _brow("#8f4a26", [(-36, 3), (-8, -4), (22, -6), (52, 5)], [12, 13, 11, 0], tufts=6),
    _brow("#b8352b", [(-36, -8), (-18, -4), (8, -11), (28, -11), (52, 6)], [7, 10, 11, 8, 0]),
    _brow("#d99a2b", [(-36, 3), (-8, -7), (22, -9), (50, 6)], [12, 13, 10, 0],
          place(_glitter(66, 9, 22), 0, -5) + motifs.sparkle(30, -16, 10)),
    _brow(VIOLET, [(-34, -2), (-8, -10), (20, -5), (42, -4), (53, -16)], [10, 11, 9, 6, 0]),
    _brow("#3c2a44", [(-36, 4), (-10, -6), (20, -9), (50, 6)], [7, 8, 7, 0],
          scatter(motifs.gem(SKY), (-18, -15, 0.08), (-3, -20, 0.1), (13, -22, 0.12), (29, -18, 0.1))),
    _brow(PINK, [(-36, 3), (-12, -9), (16, -11), (42, 1)], [11, 12, 10, 3], place(motifs.heart(RED), 46, 2, 0.2, 20)),
]

# --- Lips, about the middle of the mouth.


def _lips(colour, width=48, upper=15, lower=25, bow=6, teeth=9, paint=None, inside="", trim=""):
    peak = width * 0.27
    shape = symmetric(f"M0 {bow - upper}C{peak * 0.4} {-upper - 1} {peak} {-upper - 3} {peak * 1.6} {2 - upper}"
                      f"Q{width * 0.75} -5 {width} -5C{width * 0.72} {lower * 0.7} {width * 0.4} {lower} 0 {lower}")
    parting = f"M{-width} -5Q{-width / 2} 0 {-peak} -1Q0 3 {peak} -1Q{width / 2} 0 {width} -5"
    deep = darker(colour, 0.5)
    inside += flat(f"{parting}V-40H{-width}Z", deep, 0.16)
    smile = solid(f"{parting}Q0 {5 + 2 * teeth} {-width} -5Z", colour, 1.2, fill=WHITE, edge=deep) if teeth else ""
    middle = (lower + teeth) / 2 + 1
    shine = flat(tapered([(-17, middle - 2), (-5, middle + 0.5), (8, middle)], [0, 4.5, 0]) + oval(14, middle - 1, 1.8),
                 WHITE, 0.75)
    corners = f"M{-width - 3} -9Q{-width - 1} -5 {-width} -5M{width + 3} -9Q{width + 1} -5 {width} -5"
    return (solid(shape, colour, 1.5, fill=paint or gradient(colour, lighter(colour, 0.2), colour), inside=inside,
                  edge=darker(colour, 0.25)) + smile + line(parting + corners, deep, 2.2) + shine + trim)


RAINBOW = gradient(RED, ORANGE, YELLOW, GREEN, SKY, VIOLET, end=(1, 0))
LIPS = [
    _lips("#f28a96", upper=12, lower=23),
    _lips("#e0202f", 47, 19, 27, bow=9, teeth=0),
    _lips("#ff7f50", 56, 13, 30, bow=4, teeth=15),
    _lips("#f5309a", 50, 17, 29, teeth=7, inside=place(_glitter(92, 44, 70, size=1.3), 0, 6),
          trim=motifs.sparkle(26, 16, 10)),
    _lips("#8e1f4b", 38, 20, 28, bow=10, teeth=4),
    _lips(VIOLET, 51, 16, 28, teeth=0, inside=glow(0, 4, 38, 17, "#ff9de0")),
    _lips("#ffa9c4", 46, 18, 27, bow=9, teeth=0, inside=place(flat(motifs.HEART, "#e6245f"), 0, 1, (0.52, 0.52))),
    _lips(GOLD, 50, 15, 29, teeth=10, paint=gradient(GOLD, "#ffeea0", "#e08a1c", "#ffe58a", GOLD, end=(1, 0.3)),
          trim=motifs.sparkle(-26, -11, 9)),
    _lips("#ef3b55", 44, 17, 30, bow=4, teeth=5,
          inside=scatter(flat(motifs.DROP, "#ffef9e"), *((x, y, 0.055) for x, y in (
              (-26, 10), (-15, 22), (0, 25), (15, 22), (26, 10), (-20, -8), (-9, -9), (9, -9), (20, -8))))),
    _lips(PINK, 54, 16, 30, teeth=11, paint=RAINBOW),
]

# --- Lashes, about the middle of the eye.

_LID_CURVE = (-44, 10), (-36, -30), (22, -42), (46, -4)
LINER = "M-46 12C-38-35 23-47 49-5L45 0C22-36-33-27-46 12Z"
_WING = "M-46 12C-38-37 22-48 46-14Q60-14 72-28 66-2 45 0C22-36-33-27-46 12Z"


def _on_lid(share):
    weights = [math.comb(3, i) * share ** i * (1 - share) ** (3 - i) for i in range(4)]
    return tuple(sum(weight * point[axis] for weight, point in zip(weights, _LID_CURVE)) for axis in (0, 1))


def _lashes(count, length, width=4, start=0.35, colours=(INK,), liner=LINER, ink=INK, tip="", under="", fan=(0,)):
    """`tip` adorns the end of each lash; `fan` splits each into a cluster at those angles."""
    art = ""
    for index in range(count):
        along = index / (count - 1)
        share = start + (0.98 - start) * along
        root, reach = _on_lid(share), length * (0.62 + 0.38 * along)
        for turn in fan:
            lean = -52 + 122 * share + turn
            end = polar(reach, lean - 10, root)
            art += flat(tapered([root, polar(reach * 0.55, lean + 8, root), end], [width, width * 0.8, 0.3]),
                        colours[index % len(colours)])
        art += place(tip, *end) if tip else ""
    return under + art + flat(liner, ink)


LASHES = [
    _lashes(4, 17, 3.5, start=0.62),
    _lashes(8, 29, 5),
    _lashes(3, 22, start=0.6, liner=_WING, under=place(flat(_WING, INK), 0, -2.5)),
    _lashes(5, 26, 3.4, fan=(-17, 0, 17)),
    _lashes(20, 27, 3, start=0.22, colours=("#1f4fb8", BLUE), ink="#1b2f78"),
    _lashes(5, 28, 3.5, start=0.4, tip=place(motifs.gem(ROSE), scale=0.09)),
    _lashes(4, 20, start=0.5, liner=_WING, under=place(flat(_WING, TEAL), 1, -10) + place(flat(_WING, YELLOW), 0, -5)),
    _lashes(7, 33, 9, start=0.42, colours=(VIOLET, PINK), ink="#4a2080"),
    _lashes(4, 28, 3.5, start=0.46, tip=solid(star(0, 0, 7), YELLOW, 1.2)),
    _lashes(12, 29, 5.5, start=0.28, colours=[c for c in (RED, ORANGE, GOLD, GREEN, BLUE, VIOLET) for _ in range(2)]),
]

# --- Irises: a colour and a pattern around the pupil.

_RAYS = around(line("M0-14V-23", WHITE, 1.3, 0.4), 18)
IRISES = [
    ("#96562a", _RAYS),
    (BLUE, line(oval(0, 0, 17), "#bfeaff", 4, 0.8) + _RAYS),
    (GREEN, flat(star(0, 0, 24, 10, 0.6), YELLOW, 0.75)),
    (VIOLET, around(motifs.sparkle(0, -19.5, 5.5), 7)),
    (TEAL, around(line("M0-12Q12-16 8-26", "#d4fff6", 2.6, 0.85), 9)),
    ("#a3125a", place(flat(motifs.HEART, "#ff8fc2"), 0, 0, 0.44)),
    (GOLD, flat(star(0, 0, 27, 5, 0.56), "#fff6c4")),
    ("#7f93b5", around(line("M0-12V-25M-4-23 0-18 4-23", WHITE, 1.8), 6)),
    ("#c23a7a", around(flat(oval(0, -17, 6, 7.5), "#ffd3e8"), 7)),
    (SKY, "".join(place(flat("M0 0 -17-28H17Z", colour, 0.85), angle=60 * index)
                  for index, colour in enumerate((RED, ORANGE, YELLOW, GREEN, BLUE, VIOLET)))),
]

# --- Blushes: the eye shadow that goes with each, and the cheek about its own middle.


def _flush(colour, opacity=0.7):
    return glow(0, 0, 50, 36, colour, opacity)


BLUSHES = [
    ("#f58ab4", _flush("#ff5f8a", 0.8) + flat(oval(-10, -8, 5, 3), WHITE, 0.6)),
    ("#f7a04e", _flush("#ff7a45") + scatter(flat(motifs.SPARKLE, WHITE), (10, -8, 0.22), (-10, 4, 0.13))),
    ("#b784e8", _flush("#f2609e") + line("M-18 8-11-8M-3 8 4-8M12 8 19-8", "#e23a7c", 3)),
    ("#c98a52", _flush("#f0855a") + _glitter(62, 32, 13, "#a85a30", 2.3)),
    ("#f2568c", _flush("#ff6f91") + scatter(motifs.heart(), (4, 0, 0.3, 12), (-21, 10, 0.16, -14), (26, -16, 0.13))),
    ("#f5c23a", _flush("#ff9a5a") + scatter(motifs.star(), (6, -2, 0.3, 12), (-20, 9, 0.18, -9), (27, 14, 0.14))),
    ("#7fd08a", _flush("#ff7d96") + place(motifs.leaf(), 21, -10, 0.22, 55)
     + scatter(motifs.flower(WHITE), (2, 0, 0.34), (-23, 10, 0.18))),
    ("#5bb8f0", _flush("#e68ae0") + _glitter(70, 42, 30)
     + scatter(motifs.gem(SKY), (-16, 6, 0.11), (1, 2, 0.15), (20, -8, 0.19))),
    ("#8f62e0", _flush("#f577b4") + place(motifs.butterfly(), 4, 0, 0.48, 18)),
    ("#3cc6c4", _flush("#ff8fa6", 0.6)
     + "".join(line(f"M{-radius} 12A{radius} {radius} 0 0 1 {radius} 12", colour, 5)
               for radius, colour in ((24, RED), (19.5, YELLOW), (15, GREEN), (10.5, BLUE)))
     + scatter(flat(oval(-6, 0, 6) + oval(0, -3, 7) + oval(7, 0, 6), WHITE), (-18, 14), (18, 14))),
]


def iris(number):
    return face.irises(*IRISES[number])


def eye_shadow(colour):
    """It reaches under the open eye, to colour the closed lid as well."""
    lid = "M-45 9C-46-40 16-58 62-28Q56-8 46 4C24 26-24 28-45 9Z"
    paint = gradient((0, colour, 0.1), (0.3, colour, 0.8), (1, colour, 0.55))
    return glow(12, -26, 60, 30, colour, 0.7) + flat(lid, paint) + glow(-2, -35, 20, 7, WHITE, 0.55)
