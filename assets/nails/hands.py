"""The two hands, the close-up of one finger, and what the manicure puts on the skin.

The left hand is drawn in place; the right one is its mirror image.
"""

from dataclasses import dataclass

from baker import cut, game_table, piece
from kit import motifs
from kit.draw import both_sides, cast_shadow, clipped, flat, glint, glow, line, place, radial, solid
from kit.face import skin_line, skin_shadow
from kit.palette import PINK, SKY, WHITE, lighter
from kit.paths import curve_through, oval, polar, symmetric, tapered

TABLES = "activities/jewellery/nails/nail_tables.hpp"
AXIS = 503.5
SKIN = "#fcd0ae"
SHADOW, CREASE = skin_shadow(SKIN), skin_line(SKIN)
FLUSH = "#ff9c94"
CLOSE_UP = (512, 388)  # the centre of the nail in the finger view


@dataclass
class Finger:
    nail: tuple  # its centre
    lean: float  # of the last joint, degrees clockwise
    size: float  # of the fingertip and its nail, against the close-up
    joints: list  # (x, y, width), from the hand outwards

    def at_nail(self, art):
        """`art`, drawn about the centre of the close-up nail, on this finger's."""
        return place(art, *self.nail, self.size, self.lean)

    def edge(self):
        """Up its left side, round the tip and down its right side."""
        half = 105 * self.size
        tip = polar(half * 0.1, self.lean, self.nail)
        sections = [((x, y), width / 2) for x, y, width in self.joints] + [(tip, half)]
        left, right = ([polar(reach, self.lean + side, centre) for centre, reach in sections] for side in (-90, 90))
        return left + [polar(half * 1.04, self.lean + turn, tip) for turn in (-45, 0, 45)] + right[::-1]


_NAILS = [(x, 768 - y) for x, y in game_table(TABLES, "kNailPoints")]
INDEX = Finger(_NAILS[0], 18, 0.192, [(417, 384, 51), (433, 335, 51), (450, 281, 44)])
MIDDLE = Finger(_NAILS[1], 10, 0.2, [(358, 374, 51), (366, 312, 53), (377, 245, 46)])
RING = Finger(_NAILS[2], 4, 0.192, [(299, 388, 50), (302, 334, 51), (306, 273, 44)])
LITTLE = Finger(_NAILS[3], -5, 0.17, [(245, 416, 45), (237, 376, 44), (231, 335, 38)])
THUMB = Finger((_NAILS[4][0] - 2, _NAILS[4][1]), 14, 0.198, [(467, 462, 51)])
FINGERS = [INDEX, MIDDLE, RING, LITTLE, THUMB]

OUTLINE = curve_through([
    (232, 800), (247, 700), (258, 628), (250, 584), (232, 522), (226, 462),
    *LITTLE.edge(), (273, 427), *RING.edge(), (328, 408), *MIDDLE.edge(), (386, 400), *INDEX.edge(),
    (428, 436), (420, 476), (428, 481), *THUMB.edge(),
    (473, 512), (447, 562), (405, 602), (381, 640), (375, 710), (372, 800),
])


def _rounding(d, depth):
    """Soft shade along the inside of an edge, deeper on the lower right."""
    steps = 7
    return "".join(place(line(d, SHADOW, depth * 2 * step / steps, 0.16), -depth * 0.2 * step / steps)
                   for step in range(1, steps + 1))


def _finger_details(finger):
    art = glow(*finger.nail, 30, 38, FLUSH, 0.55)
    *_, (x, y, _) = finger.joints
    art += place(line("M-8 0Q0-2.5 8 0", CREASE, 1.5, 0.4), x, y, angle=finger.lean)
    if finger is THUMB:
        return art + place(line("M-9 6Q0 8 9 6", CREASE, 1.5, 0.35), x, y, angle=finger.lean)
    base, (x, y, _), last = finger.joints
    sheen = tapered([(base[0] - 7, base[1] + 26), (x - 7, y + 10), (last[0] - 6, last[1] + 8)], [0, 11, 0])
    knuckle = glow(0, 0, 20, 18, FLUSH, 0.3) + line("M-9-4Q0-8 9-4M-11 1H11M-7 6Q0 9 7 6", CREASE, 1.4, 0.38)
    return art + flat(sheen, WHITE, 0.24) + place(knuckle, x, y, angle=finger.lean)


def _back_of_hand():
    art = glow(326, 510, 92, 104, "#fff1e2", 0.75) + glow(446, 512, 20, 40, "#fff1e2", 0.5)
    for x, y in ((254, 462), (300, 446), (350, 438), (396, 446)):
        art += glow(x, y, 22, 17, FLUSH, 0.28) + glow(x - 3, y - 4, 11, 8, WHITE, 0.5)
    for x, y, towards in ((273, 430, 283), (328, 411, 324), (386, 403, 366)):
        art += flat(tapered([(x, y - 4), ((2 * x + towards) / 3, y + 22), (towards, y + 66)], [5, 6, 0]), SHADOW, 0.4)
    art += flat(tapered([(423, 480), (413, 512), (396, 552)], [6, 9, 0]), SHADOW, 0.5)
    return art + line("M270 606Q274 618 272 628", CREASE, 1.6, 0.35)


def _sleeve():
    lace = "".join(solid(oval(x, 716 + (x - 240) * 0.07, 12), WHITE, 2, edge="#e3b4d2") for x in range(246, 380, 21))
    return lace + solid("M232 714Q310 716 386 728L394 800H214Z", PINK, depth=8)


def left_hand():
    inside = _back_of_hand() + "".join(map(_finger_details, FINGERS)) + _rounding(OUTLINE, 13)
    return solid(OUTLINE, SKIN, 2.6, fill=SKIN, inside=inside, edge=CREASE) + _sleeve()


def close_up_finger():
    """About the centre of its nail."""
    shape = symmetric("M0-116C66-116 104-66 108 20C110 90 112 150 119 215C124 262 118 320 124 400")
    creases = line("M-46 232Q0 218 46 232M-58 250Q0 244 58 250M-40 268Q0 276 40 268", CREASE, 3, 0.35)
    inside = (glow(0, -10, 150, 200, FLUSH, 0.6) + glow(0, 248, 90, 60, FLUSH, 0.3) + _rounding(shape, 40) + creases
              + flat(tapered([(-88, 10), (-90, 110), (-88, 230)], [0, 12, 0]), WHITE, 0.3))
    cuticle = line("M-80 40C-84 130-52 172 0 172S84 130 80 40", SHADOW, 7, 0.6)
    shadow = place(cast_shadow(shape, 10, 0.14), 12)
    return shadow + solid(shape, SKIN, 4, fill=SKIN, inside=inside + cuticle, edge=CREASE)


def cream():
    """Covers the left hand from the wrist to the last joints."""
    reach = curve_through([
        (200, 352), (232, 346), (262, 346), (280, 288), (306, 280), (334, 284), (352, 252), (378, 252), (408, 264),
        (428, 290), (450, 292), (470, 310), (436, 420), (450, 452), (468, 468), (500, 470), (470, 560),
        (420, 584), (384, 576), (352, 592), (318, 578), (284, 590), (250, 572), (204, 560)])
    strokes = "".join(
        flat(tapered([(x - 3, y + 44), (x - 4, y), (last[0] - 2, last[1] + 18)], [0, 11, 0]), WHITE, 0.6)
        for (_, (x, y, _), last) in (finger.joints for finger in FINGERS[:4]))
    coil = [polar(6 + turn * 0.075, turn, (328, 506)) for turn in range(0, 901, 45)]
    spiral = tapered(coil, [0, *[8] * 19, 0])
    swirls = place(flat(spiral, "#79cfa5", 0.45), 2, 3) + flat(spiral, WHITE, 0.65)
    foam = "".join(solid(oval(x, y, size), "#dcfaea", 1.4, edge="#79cfa5") for x, y, size in (
        (250, 452, 8), (262, 464, 5), (412, 540, 9), (426, 528, 5), (400, 416, 6), (272, 566, 6), (364, 332, 5)))
    specks = "".join(flat(oval(x, y, 2.6), "#58b98a", 0.6) for x, y in (
        (256, 486), (296, 430), (352, 420), (402, 452), (372, 552), (330, 484), (440, 520), (270, 552), (424, 362)))
    mint = "#b4efcf"
    rim = line(OUTLINE, "#79cfa5", 16, 0.45) + line(OUTLINE, "#4fae83", 3)
    inside = strokes + swirls + foam + specks + rim
    return clipped(solid(reach, mint, 2.5, fill=mint, inside=inside, edge="#6cc49a"), OUTLINE)


def blemishes():
    smudge = curve_through([(-52, 22), (-38, 12), (-24, 28), (-6, 42), (-22, 48), (-44, 38)])
    art = flat(smudge, "#9a6b4a", 0.3) + flat(oval(22, 44, 5, 3.5) + oval(-48, 6, 3.5), "#9a6b4a", 0.3)
    for x, y, size in ((-26, -10, 6), (6, 2, 7.5), (34, -8, 5), (38, 22, 6), (-10, 24, 4.5)):
        spot = solid(oval(x, y, size), "#f58b86", 1.2, edge="#dd6a6a") + flat(oval(x - 1.5, y - 2, 1.8), WHITE, 0.8)
        art += glow(x, y, size * 2.6, colour="#ff6f78", opacity=0.55) + spot
    return art


def water_drop():
    water = radial(lighter(SKY), (0.5, "#38b6ff"), (1, "#1493f0"), centre=(0.45, 0.75), radius=0.7)
    return solid(motifs.DROP, SKY, 6, fill=water, edge="#0f6cc4") + glint("M-17 20Q-19 6-10-6", 8, 1)


def assets():
    shadow = cast_shadow(OUTLINE, 9, 0.16)
    yield cut("NailArt_hand_Zovri.png", both_sides(shadow + left_hand(), AXIS), (504, 344), (640, 690))
    yield cut("NailArt_Finger_Zovri.png", place(close_up_finger(), *CLOSE_UP), (515, 289), (300, 580))
    yield cut("MaskHand_1_Zovri.png", cream(), (352, 338), (290, 480))
    # The game flips the second mask, so it is cut from the left hand, about the mirror image of its position.
    yield cut("MaskHand_2_Zovri.png", cream(), (2 * AXIS - 657, 327), (290, 480))
    yield piece("Hand_pimple_Zovri.png", blemishes(), (110, 104))
    yield piece("WaterDrop_Use_Zovri.png", place(water_drop(), scale=0.31), (24, 34))
