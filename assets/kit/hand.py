"""The back of a left hand, drawn in place under the nail salon's nails. A nail is 150 x 330 about its centre."""

from dataclasses import dataclass

from baker import game_table

from .draw import flat, glow, line, place, solid
from .face import skin_line, skin_shadow
from .palette import WHITE
from .paths import curve_through, oval, polar, symmetric, tapered

NAIL_TABLES = "activities/jewellery/nails/nail_tables.hpp"
SKIN = "#fcd0ae"
SHADOW, CREASE = skin_shadow(SKIN), skin_line(SKIN)
FLUSH = "#ff9c94"
NAIL_BED = "M0 160C46 160 72 122 74 50"  # the right half of the part that every nail shares
ALMOND_NAIL = symmetric(NAIL_BED + "C76-40 58-116 10-168Q5-173 0-173")


@dataclass
class Finger:
    nail: tuple  # its centre
    lean: float  # of the last joint, degrees clockwise
    size: float  # of the fingertip and its nail, against a full-size nail
    joints: list  # (x, y, width), from the hand outwards

    def at_nail(self, art):
        """`art`, drawn about the centre of a full-size nail, on this finger's."""
        return place(art, *self.nail, self.size, self.lean)

    def edge(self):
        """Up its left side, round the tip and down its right side."""
        half = 105 * self.size
        tip = polar(half * 0.1, self.lean, self.nail)
        sections = [((x, y), width / 2) for x, y, width in self.joints] + [(tip, half)]
        left, right = ([polar(reach, self.lean + side, centre) for centre, reach in sections] for side in (-90, 90))
        return left + [polar(half * 1.04, self.lean + turn, tip) for turn in (-45, 0, 45)] + right[::-1]


_NAILS = [(x, 768 - y) for x, y in game_table(NAIL_TABLES, "kNailPoints")]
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


def rounding(d, depth):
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


def left_hand(edge=2.6):
    inside = _back_of_hand() + "".join(map(_finger_details, FINGERS)) + rounding(OUTLINE, 13)
    return solid(OUTLINE, SKIN, edge, fill=SKIN, inside=inside, edge=CREASE)


def nail_shine(bold=1):
    streak = tapered([(-44, 104), (-52, 20), (-42, -66)], [0, 15 * bold, 0])
    return flat(streak, WHITE, 0.65) + flat(oval(-33, -90, 5 * bold, 8 * bold), WHITE, 0.65)
