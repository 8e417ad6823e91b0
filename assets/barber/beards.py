"""The beard at each stage of its grooming, and the styles that it can be given."""

import random

from kit import motifs
from kit.draw import both_sides, clipped, flat, glint, line, place, rod, solid
from kit.locks import braid, combing, curls, curly_edge, hair, lock, locks, shaggy_edge, stray
from kit.palette import GREEN, ORANGE, SKY, WHITE, WOOD, darker, lighter, mix
from kit.paths import curve_through, oval, polar, rounded, symmetric

from .features import HAIR, lips_in_beard

# The right half of a full beard, from under the nose to the sideburn's outer corner. A style adds its own lower edge.
CHEEK_LINE = "M0 92L50 98C96 102 130 72 138 4L139-26L155-26"

MOUSTACHES = {
    "neat": "M0 90C22 80 58 88 72 122C52 116 22 120 0 108Z",
    "full": "M0 89C26 76 58 92 76 106Q88 113 100 104C96 134 34 130 0 108Z",
    "handlebar": ("M0 90C26 76 52 94 76 102C98 108 112 96 106 84Q101 77 92 82C94 66 120 64 124 88"
                  "C126 132 40 136 0 108Z"),
    "pencil": "M3 96C26 88 56 104 98 90C76 118 30 114 3 107Z",
    "horseshoe": "M0 89C36 78 72 94 76 136Q78 166 68 190C58 164 62 132 48 119Q20 116 0 109Z",
    "walrus": "M0 88C44 76 84 100 90 146Q76 142 68 130Q64 138 48 126Q38 132 24 122Q12 128 0 120Z",
}


def moustache(cut, colour=HAIR):
    grain = combing([[(4, 93), (40, 90), (96, 108)], [(2, 104), (30, 114), (70, 130)]], 2, colour)
    return both_sides(hair(MOUSTACHES[cut], colour, grain, depth=3))


def _combed_down(width, length, colour=HAIR, count=8):
    """Strands from the cheeks to a chin `length` down, where they are `width` from the middle."""
    outer = [(146, 20), (148, 120), (70 + width * 0.7, length * 0.72), (width, length)]
    middle = [(70, 104), (84, 160), (34 + width * 0.4, length * 0.8), (width * 0.45, length)]
    return both_sides(combing([outer, middle, [(6, 172), (8, 200), (6, length * 0.85), (2, length)]], count, colour))


def _full(lower_edge, texture, cut, colour=HAIR):
    return hair(symmetric(CHEEK_LINE + lower_edge), colour, texture) + lips_in_beard() + moustache(cut, colour)


def groomed():
    return _full("C154 50 172 110 168 170C164 250 90 318 0 334", _combed_down(50, 330), "full")


def _curly(outline, bumps, pitch, colour, cut):
    edge = f"L{outline[0][0]} {outline[0][1]}{curly_edge(outline, bumps)}"
    return _full(edge, curls((-200, 20, 400, 340), pitch, colour), cut, colour)


def fluffy():
    colour = mix(HAIR, "#c98a52", 0.3)
    coil = stray([(0, 0), (14, -8), (24, 2), (15, 8), (14, -4), (34, -10)], HAIR)
    frizz = both_sides("".join(place(coil, x, y, 1, turn)
                               for x, y, turn in ((184, 124, -10), (194, 206, 15), (150, 294, 45), (62, 344, 70))))
    return frizz + _curly([(156, 62), (184, 140), (184, 228), (124, 308), (0, 346)], 9, 40, colour, "full")


def wet():
    colour = darker(HAIR, 0.3)
    ends = both_sides(locks([[(150, 130), (162, 210), (152, 284)], [(92, 210), (96, 290), (86, 346)],
                             [(14, 240), (18, 310), (12, 368)]], 6, 42, colour))
    shine = both_sides(glint("M140 120Q146 160 138 196M98 190Q98 230 86 262M44 220Q46 260 36 296", 4, 0.45))
    drop = solid(motifs.DROP, SKY, 7) + glint("M-14 18Q-14 4-6-8", 9, 0.9)
    drops = "".join(place(drop, x, y, 0.25) for x, y in ((-152, 300), (150, 304), (-84, 362), (88, 364), (14, 384),
                                                         (-112, 150), (118, 226), (-60, 240), (16, 206), (-14, 300)))
    soaked = _full("C154 50 173 110 169 170C165 250 90 319 0 335", _combed_down(70, 334, colour, 11), "full", colour)
    return ends + soaked + shine + drops


def overgrown_ends():
    """What the scissors take off. It hangs behind the beard."""
    right, left = [(166, 150), (172, 240), (116, 326), (0, 362)], [(0, 362), (-110, 330), (-174, 244), (-166, 150)]
    outline = f"M166 150{shaggy_edge(right, 8, 36, 0.55)}{shaggy_edge(left, 7, 38, -0.6)}Z"
    grain = both_sides(combing([[(156, 160), (184, 230), (190, 300)], [(90, 250), (110, 320), (96, 380)],
                                [(4, 290), (10, 350), (0, 404)]], 9, HAIR))
    return hair(outline, HAIR, grain, depth=3)


def whiskers():
    """What the trimmer takes off: stubble up the cheeks and tufts at the sides."""
    chance = random.Random(2)
    bristles = "".join(f"M{x + chance.uniform(-4, 4):.0f} {y + chance.uniform(-4, 4):.0f}l{chance.uniform(0, 4):.0f} 6"
                       for x in range(40, 140, 11) for y in range(20, 100, 12))
    cheek = "M38 82C56 52 104 58 136 10 128 72 96 102 56 94Z"
    stubble = flat(cheek, HAIR, 0.25) + clipped(line(bristles, darker(HAIR), 2.4), cheek)
    tufts = [[(128, 200), (172, 226), (214, 222)], [(134, 170), (184, 192), (228, 176)],
             [(134, 140), (178, 152), (216, 132)], [(136, 108), (174, 118), (206, 92)],
             [(138, 74), (166, 90), (188, 74)]]
    return both_sides(stubble + "".join(lock(tuft, 36, HAIR) for tuft in tufts))


def tangles():
    """What the comb takes out: knots, crossed locks, leaves, a twig and crumbs."""
    crossed = [[(-130, 130), (-84, 190), (-126, 250), (-92, 290)], [(126, 136), (84, 196), (128, 236), (110, 284)],
               [(-50, 186), (0, 236), (-40, 286), (-8, 334)], [(60, 184), (26, 226), (72, 272), (44, 326)]]
    loops = [polar(13 + step * 7 % 15, step * 97) for step in range(22)]
    knot = (flat(oval(0, 0, 20), darker(HAIR, 0.35)) + stray(loops + [(30, -26), (42, -20)], HAIR, 5)
            + line(curve_through(loops, closed=False), lighter(HAIR, 0.18), 2))
    knots = "".join(place(knot, *at) for at in ((-118, 176, 1.1), (112, 204, 1.2, 80), (-10, 270, 1.15, 200)))
    twig = rod("M-34 10Q0 0 36-14M2-2 16 14M-12 4-8-14", WOOD, 5, 2)
    crumbs = "".join(solid(oval(x, y, 5, 4), "#f3cf7a", 1.6) for x, y in ((-44, 184), (-26, 198), (38, 190), (86, 150)))
    return ("".join(lock(guide, 34, HAIR) for guide in crossed) + knots + place(twig, 70, 284, 1.1, -12) + crumbs
            + place(motifs.leaf(GREEN), -74, 244, 0.52, -50) + place(motifs.leaf(ORANGE), 130, 132, 0.44, 40))


def _chin_tuft(half):
    grain = combing([[(40, 170), (34, 220), (8, 280)], [(2, 160), (2, 220), (0, 280)]], 3, HAIR)
    return hair(symmetric(half), HAIR, both_sides(grain), depth=4)


def _boxed():
    return _full("C156 50 158 100 146 142C132 190 84 226 50 234Q24 239 0 239", _combed_down(56, 238, count=7), "neat")


def _handlebar():
    return _chin_tuft("M0 164L15 163Q14 184 0 196") + moustache("handlebar")


def _goatee():
    return _chin_tuft("M0 94L56 98C84 120 80 176 60 208Q40 238 0 240") + lips_in_beard() + moustache("neat")


def _ducktail():
    return _full("C156 50 158 104 144 146C124 214 44 244 0 322", _combed_down(6, 310), "handlebar")


def _mutton_chops():
    chop = ("M139-26H155C154 40 176 96 166 136L158 130Q158 160 140 178L136 166Q120 196 92 200C70 170 62 130 70 100"
            "C104 96 132 64 138 4Z")
    grain = combing([[(150, 10), (156, 80), (160, 140)], [(84, 104), (86, 150), (98, 196)]], 5, HAIR)
    return both_sides(hair(chop, HAIR, grain, depth=5)) + moustache("full")


def _plaited():
    plait = (lock([(52, 310), (54, 346), (48, 380)], 34, HAIR) + braid([(50, 232), (56, 280), (52, 330)], 4, 54, HAIR)
             + motifs.gold(rounded(35, 322, 36, 16, 6), depth=2))
    return both_sides(plait) + _full("C156 50 160 104 148 146C136 196 100 232 56 246Q22 244 0 224",
                                     _combed_down(66, 244, count=7), "horseshoe")


def _forked():
    return _full("C154 50 166 110 158 160C150 230 110 270 92 326C50 306 16 276 0 236", _combed_down(120, 320), "pencil")


def _woolly():
    return _curly([(155, 62), (160, 130), (128, 204), (66, 252), (0, 264)], 10, 28, HAIR, "neat")


def _anchor():
    anchor = "M0 163L14 162Q8 184 20 190Q52 190 84 166C80 204 34 226 0 270"
    return _chin_tuft(anchor) + moustache("pencil")


STYLES = [_boxed(), _handlebar(), _goatee(), _ducktail(), _mutton_chops(), _plaited(), _forked(), _woolly(), _anchor(),
          moustache("walrus")]


def foam(seed):
    """A dollop of lather about the origin."""
    chance = random.Random(seed)
    rim = [(0, -52), (58, -46), (78, 4), (48, 56), (-8, 66), (-62, 46), (-78, -8), (-52, -48), (0, -52)]
    swirls = line("M-46 6Q-34 28-10 20M4-22Q28-30 36-8M8 40Q32 46 44 24M-44-24Q-34-36-20-32", "#b9dcf2", 4)
    cloud = solid(f"M0-52{curly_edge(rim, 11)}Z", "#cfe8fa", fill=WHITE, inside=swirls, depth=8, edge="#8fbfe0")
    spots = [(chance.uniform(-66, 66), chance.uniform(-44, 56), chance.uniform(4, 9)) for _ in range(6)]
    bubbles = "".join(solid(oval(*spot), "#dff2ff", 1.8, edge="#8fbfe0") for spot in spots)
    return cloud + bubbles
