"""The girl's long, wavy hair, drawn to fit `kit.face`."""

from kit.draw import clipped, flat, gradient, line, mirrored, place, solid
from kit.face import skin_shadow
from kit.figure import HEAD
from kit.motifs import flower, leaf
from kit.palette import ROSE, WHITE, darker, lighter
from kit.paths import tapered

COLOUR = "#b85a2c"
DARK, EDGE, SHEEN = darker(COLOUR, 0.36), darker(COLOUR, 0.66), "#f3b072"

MANE = ("M0-226C120-232 190-140 186-20C184 50 200 90 222 140C250 204 214 240 232 300C252 364 262 410 222 462"
        "C226 500 196 548 140 556C156 540 158 524 152 510C130 550 80 560 40 540H-40C-80 560-130 550-152 510"
        "C-158 524-156 540-140 556C-196 548-226 500-222 462C-262 410-252 364-232 300C-214 240-250 204-222 140"
        "C-200 90-184 50-186-20C-190-140-120-232 0-226Z")
# Midlines and widths of the locks on one side, from the inner to the outer.
LOCKS = [([(120, 60), (122, 170), (150, 260), (146, 360), (166, 450), (140, 530)], [30, 56, 60, 64, 52, 0]),
         ([(150, 30), (166, 130), (192, 210), (188, 290), (214, 390), (190, 490)], [20, 44, 52, 50, 56, 0]),
         ([(168, -50), (178, 60), (216, 160), (214, 240), (236, 330)], [10, 26, 38, 26, 0])]
SWEEP = ("M52-214C0-252-110-228-158-146C-186-98-184-30-166 14C-158 34-150 44-142 52C-150 20-146-8-136-36"
         "C-128-70-96-90-52-98C-4-106 38-122 56-152Z")
TUCK = "M46-212C100-226 160-170 176-96C184-54 178-14 156 18C152-20 140-52 116-78C92-102 66-122 52-154Z"
SWEEP_STRANDS = ["M46-186C-10-150-110-150-152-40", "M44-204C-30-200-140-170-166-40", "M44-168C0-126-90-130-132-70"]
TUCK_STRANDS = ["M60-188C104-160 156-110 164-30", "M62-160C90-126 130-104 146-52"]


def _strands(curves):
    return "".join(line(d, DARK, 4, 0.6) for d in curves)


def _sheen(*midlines):
    return "".join(flat(tapered(midline, [0, width, 0]), SHEEN, 0.75) for midline, width in midlines)


def _lock(midline, widths):
    paint = gradient(darker(COLOUR, 0.24), (0.45, COLOUR), lighter(COLOUR, 0.1))
    lights = _sheen(([(x + 4, y) for x, y in midline[1:4]], 9), ([(x - 5, y - 8) for x, y in midline[-3:]], 7))
    return solid(tapered(midline, widths), COLOUR, 3, fill=paint, inside=lights, edge=DARK)


def behind():
    locks = "".join(_lock(*lock) for lock in LOCKS)
    return solid(MANE, COLOUR, 5, fill=gradient(COLOUR, (0.35, DARK), darker(COLOUR, 0.2)), edge=EDGE,
                 inside=locks + mirrored(locks))


def in_front(skin):
    paint = gradient(lighter(COLOUR, 0.14), darker(COLOUR, 0.1))
    shadow = clipped(place(flat(SWEEP, skin_shadow(skin), 0.7) + flat(TUCK, skin_shadow(skin), 0.7), 0, 11), HEAD)
    sweep_lights = _sheen(([(10, -200), (-66, -186), (-128, -128)], 17), ([(8, -160), (-48, -140), (-100, -114)], 9))
    tuck_lights = _sheen(([(80, -190), (124, -162), (152, -112)], 13))
    clip = (place(leaf(), 172, -96, 0.5, 160) + place(leaf(), 104, -176, 0.5, -50)
            + place(flower(ROSE, WHITE), 140, -136, 0.8, 12))
    return (shadow + solid(TUCK, COLOUR, 5, fill=paint, edge=EDGE, inside=_strands(TUCK_STRANDS) + tuck_lights)
            + solid(SWEEP, COLOUR, 5, fill=paint, edge=EDGE, inside=_strands(SWEEP_STRANDS) + sweep_lights) + clip)
