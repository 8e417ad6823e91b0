"""The customers' arms and hands, in the units of kit.face. One arm is raised and sways; the other rests on the hip."""

from kit import face
from kit.draw import clipped, flat, line, place, rod, solid
from kit.palette import WHITE, darker, lighter

LINE = 5.5
SHOULDER, WRIST, WRIST_ANGLE = (-104, 244), (-246, 204), -12
RAISED = ("M-268 208C-268 256-256 322-234 362Q-214 394-178 376C-140 354-104 312-80 270L-112 222"
          "C-138 248-166 282-192 302C-202 266-216 234-224 198Z")
ON_HIP = ("M108 218C152 240 196 298 216 348Q224 372 208 394C186 424 152 448 118 462L104 420"
          "C126 406 146 386 158 364C138 340 112 312 88 280Z")
PALM = "M-22 14C-24-6-40-24-38-56Q-2-76 32-58C38-34 26-8 23 14Z"
SPREAD_FINGERS = "M-29-52Q-42-68-50-90M-14-58Q-21-86-23-112M4-60Q6-92 10-119M22-54Q32-80 40-103M16-16Q44-22 60-48"
FINGER = 19


def _skin(skin, shape, fingers="M0 0"):
    """The outline and the fill, apart: where all outlines are drawn first, pieces join without a seam."""
    edge = face.skin_line(skin)
    return (line(shape, edge, 2 * LINE) + line(fingers, edge, FINGER + 2 * LINE),
            flat(shape, skin) + line(fingers, skin, FINGER))


def _digit(d, skin):
    return line(d, face.skin_line(skin), FINGER + 7) + line(d, skin, FINGER - 1)


def open_hand(skin):
    """Like every hand: its outline and its fill, from the wrist upward."""
    outline, fill = _skin(skin, PALM, SPREAD_FINGERS)
    return outline, fill + line("M20-36Q2-30 2-8M-24-44Q-8-52 10-48", face.skin_line(skin), 3, 0.45)


def holding(skin, thing):
    """`thing` is gripped between y -10 and -70."""
    outline, fill = _skin(skin, PALM)
    fingers = "".join(_digit(f"M{left} {y}Q{left + 16} {y - 7} {tip} {y}", skin)
                      for left, tip, y in ((-28, -4, -12), (-34, 2, -29), (-35, 5, -47), (-31, 6, -65)))
    return outline, fill + thing + fingers + _digit("M27-30Q36-54 20-76", skin)


def _at_wrist(art):
    return place(art, *WRIST, angle=WRIST_ANGLE)


def bare_arm(skin, hand):
    (outline, fill), (hand_outline, hand_fill) = _skin(skin, RAISED), hand
    shade = line("M-240 366Q-214 400-172 380C-134 356-98 314-76 272", face.skin_shadow(skin), 26)
    modelling = (clipped(shade, RAISED) + line("M-192 302Q-196 314-204 322", face.skin_line(skin), 4)
                 + line("M-254 240Q-250 290-238 322", WHITE, 7, 0.25))
    return outline + _at_wrist(hand_outline) + fill + modelling + _at_wrist(hand_fill)


def sleeved_arm(colour, hand):
    folds = line("M-192 302Q-198 320-212 330M-186 300Q-178 316-180 332", darker(colour, 0.3), 4)
    cuff = solid("M-29 2Q0-6 29 2L31 26Q0 20-31 26Z", lighter(colour), LINE, depth=4)
    return _at_wrist("".join(hand)) + solid(RAISED, colour, LINE, inside=folds, depth=10) + _at_wrist(cuff)


def arm_on_hip(colour, edge=None):
    return solid(ON_HIP, colour, LINE, fill=colour, depth=9, edge=edge)


def short_sleeve(colour, trim):
    """On the right of the picture. It hides the shoulder, about which the raised arm turns."""
    cloth = "M84 204C126 202 160 228 186 272Q166 312 120 326L84 280Z"
    return solid(cloth, colour, LINE, depth=8) + rod("M184 274Q164 310 122 324", trim, 9, 3.5)


def puffed_sleeve(colour, trim):
    gathers = line("M166 280 150 258M146 298 130 272", darker(colour, 0.25), 4)
    return (solid("M84 206C130 184 190 222 176 278Q158 308 124 318L84 280Z", colour, LINE, inside=gathers, depth=9)
            + rod("M178 278Q160 308 124 320", trim, 11, 3.5))
