"""A standing girl, seen from the front, about 680 high. The origin lies between her feet, so her height is negative y.

She is symmetric: tables and limbs describe the half on the right of the picture, which is her left.
`tailoring` cuts clothes to fit her.
"""

import math

from baker import Animation, Bone, Slot

from . import face
from .draw import both_sides, clipped, flat, glow, line, mirrored, place
from .palette import ROSE, WHITE, mix
from .paths import curve_through, oval, rounded, symmetric

# Heights.
EYES, CHIN, COLLAR, ARMPIT, BUST, WAIST, HIP, CROTCH = -596, -535, -512, -464, -450, -400, -345, -312
THIGH, KNEE, CALF, ANKLE = -258, -180, -128, -46
HEAD_SCALE = 0.33
SHOULDER, ELBOW, WRIST = (48, -490), (69, -416), (101, -347)
EARLOBE = (face.EARLOBE[0] * HEAD_SCALE, EYES + face.EARLOBE[1] * HEAD_SCALE)
HAND_ANGLE = -31
OUTLINE = 1.5
HEAD = symmetric("M0-194C104-194 156-122 154-14C153 66 134 112 82 152Q38 184 0 184")  # younger than `face.HEAD`

# (y, x) of her side, from the armpit over the hip and down the outside of the leg; then of the inside of the leg.
SIDE = [(ARMPIT, 41), (BUST, 41.5), (-425, 35), (WAIST, 31), (-374, 41), (HIP, 51), (CROTCH, 53), (THIGH, 49.5),
        (-205, 39), (KNEE, 36), (-160, 37), (CALF, 38.5), (-85, 31.5), (-56, 27.5), (ANKLE, 27.5)]
INSEAM = [(CROTCH, 2), (THIGH, 5), (-205, 8), (KNEE, 8), (-160, 10), (CALF, 9), (-85, 12), (-56, 13.5), (ANKLE, 13)]
# (y, how much slimmer than that the bare leg is), so that shorts hang loose and still fit under the tightest trousers.
THIGH_ROOM = [(CROTCH, 4), (THIGH, 5.5), (-205, 1.5), (KNEE, 0)]
FOOT = [(29.5, -37), (33, -24), (38, -10), (35, -2), (24, 1), (14, -2), (11, -12), (12, -26), (11.5, -37)]
# (share of the arm's length, x, y, half the width)
ARM = [(0, *SHOULDER, 12.5), (0.24, 58, -455, 11.3), (0.5, *ELBOW, 9), (0.68, 80, -390, 9.3), (1, *WRIST, 5.6)]


def measure(table, key):
    """The rest of the table's row for `key`, interpolated; beyond the table, of its nearest row."""
    key = min(max(key, table[0][0]), table[-1][0])
    before, after = next(pair for pair in zip(table, table[1:]) if key <= pair[1][0])
    share = (key - before[0]) / (after[0] - before[0])
    return [a + (b - a) * share for a, b in zip(before[1:], after[1:])]


def stations(table, start, end, clearance):
    """`start`, the table's keys that lie between, and `end`."""
    return [start, *(row[0] for row in table if start + clearance < row[0] < end - clearance), end]


def contour(table, top, bottom, ease=0):
    """Points down `SIDE` or `INSEAM`, moved right by `ease`."""
    return [(measure(table, y)[0] + ease, y) for y in stations(table, top, bottom, 9)]


def arm_point(share, across=0, ease=0):
    """A point of the arm: `across` is 1 on its outer edge and -1 on its inner one; `ease` moves the edges apart."""
    x, y, half = measure(ARM, share)
    (x0, y0, _), (x1, y1, _) = measure(ARM, share - 0.1), measure(ARM, share + 0.1)
    reach = across * (half + ease) / math.hypot(x1 - x0, y1 - y0)
    return x + (y1 - y0) * reach, y - (x1 - x0) * reach


def arm_edge(start, end, across, ease=0):
    return [arm_point(share, across, ease) for share in stations(ARM, start, end, 0.06)]


def through(points):
    """Path data that goes on from the present point through all of `points`."""
    return "L" + curve_through(points, closed=False)[1:]


def on_head(art):
    """`art`, drawn to fit `face`, on her head."""
    return place(art, 0, EYES, HEAD_SCALE)


# --- Body parts. Their outlines stay open at the joints, so that they join without a seam.


def _flesh(d, skin, outline=None, inside="", rounding=(5, 9, 13)):
    outline = outline or d
    shade = "".join(line(outline, face.skin_shadow(skin), width, 0.2) for width in rounding)
    return flat(d, skin) + clipped(shade + inside, d) + line(outline, face.skin_line(skin), OUTLINE)


def torso(skin):
    slope = "M13-552C14-538 13-528 16-521C22-513 36-510 46-505"
    side = contour(SIDE, ARMPIT, HIP)
    shadow = face.skin_shadow(skin)
    details = (flat("M-16-550H16V-534Q0-520-16-534Z", shadow, 0.8)
               + both_sides(line("M6-503Q16-507 29-504", shadow, 1.5)))
    outline = slope + curve_through(side, closed=False)
    shape = symmetric(f"{slope}L47-484{through(side)}L0 {CROTCH}")
    return flat(shape, skin) + clipped(details, shape) + both_sides(line(outline, face.skin_line(skin), OUTLINE))


def bare_neck(skin):
    """Goes under a garment, so that its neckline shows skin and not the collar of what she wears beneath."""
    return clipped(torso(skin), rounded(-30, COLLAR - 14, 60, 60))


def upper_arm(skin):
    outer, inner = arm_edge(0.06, 0.5, 1), arm_edge(0.1, 0.5, -1)[::-1]
    edge = f"M44-506Q58-501 {outer[0][0]:.2f} {outer[0][1]:.2f}{through(outer)}A9 9 0 0 1 {inner[0][0]:.2f} "
    edge += f"{inner[0][1]:.2f}{through(inner)}"
    return _flesh(edge + "L36-495Z", skin, edge)


def forearm(skin):
    outer, inner = arm_edge(0.5, 1, 1), arm_edge(0.5, 1, -1)[::-1]
    edges = curve_through(outer, closed=False) + curve_through(inner, closed=False)
    return _flesh(f"M{through(outer)[1:]}{through(inner)}Z", skin, edges)


# At rest, with the fingers together. It hangs from the origin, and the thumb is on the left.
_HAND = ("M5.6-1C5.8 6 10 12 10.8 22C11.4 29 11 34 9.6 39Q8 42 6.2 40C5.6 46.5 2 48 0.8 45C-0.6 50-5 49-4.8 44.4"
         "C-6.6 46.6-9.6 44.6-8.8 40.4C-7.6 35-6.8 29-7 22Q-8.8 25-10 29.5C-11.2 33.4-15.2 32.4-14.7 28"
         "C-14 20-12.4 13-8.6 7.6Q-5.8 3.6-5.6-1")
_BETWEEN_FINGERS = "M6.2 40Q7.2 34 6.4 28M0.8 45Q2.4 37 2 29M-4.8 44.4Q-2.6 36-2.6 29M-7 22Q-7 19-6.2 17"
_NAILS = [(8.2, 37.6), (3.5, 43), (-2, 45), (-6.6, 41.8), (-12.5, 29)]


def hand(skin, polish=ROSE):
    nails = "".join(flat(oval(*tip, 1.3, 1.8), polish) for tip in _NAILS)
    details = line(_BETWEEN_FINGERS, face.skin_line(skin), 1) + nails
    wrist = flat(oval(0, -1, 4.8), mix(skin, face.skin_shadow(skin), 0.25))
    return place(wrist + _flesh(_HAND + "Z", skin, _HAND, details, rounding=(4, 7)), *WRIST, angle=HAND_ANGLE)


def leg(skin):
    def edge(table, inwards):
        return [(x + inwards * measure(THIGH_ROOM, y)[0], y) for x, y in contour(table, CROTCH, ANKLE)]

    points = edge(SIDE, -1) + FOOT + edge(INSEAM, 0.4)[::-1]
    shape = curve_through(points, closed=False) + "Z"
    details = (glow(22, KNEE - 2, 12, 15, "#ff8f9c", 0.22) + line("M17-172Q22-168 28-173", face.skin_shadow(skin), 1.4)
               + line("M20-150Q20-110 20-80", WHITE, 4, 0.18)
               + line("M20-6V1M25-6 26 1M29.5-7 31 0M33.5-9 35-3", face.skin_line(skin), 0.9))
    return _flesh(shape, skin, inside=details)


# --- The skeleton. Clothes hang on "torso", trouser legs and shoes on "left_leg" and "right_leg", the rest on "head".


def _flipped(point):
    return -point[0], point[1]


def _limb_bones(side, at):
    return [Bone(f"{side}_leg", at((26, HIP)), "hips"), Bone(f"{side}_arm", at(SHOULDER), "torso"),
            Bone(f"{side}_forearm", at(ELBOW), f"{side}_arm"), Bone(f"{side}_hand", at(WRIST), f"{side}_forearm")]


BONES = [Bone("hips", (0, 0)), Bone("torso", (0, WAIST), "hips"), Bone("head", (0, CHIN - 4), "torso"),
         Bone("hair", (0, EYES - 20), "head"), Bone("brows", (0, EYES), "head"),
         *_limb_bones("left", tuple), *_limb_bones("right", _flipped)]


def pair(left_name, right_name, limb, art, alpha=1):
    """A slot on each side's bone for `limb` ("leg", "arm", "forearm" or "hand")."""
    return [Slot(left_name, f"left_{limb}", art, alpha), Slot(right_name, f"right_{limb}", mirrored(art), alpha)]


def face_slots(skin, iris, brow, lipstick="#f0508a"):
    """Back to front. The animations show "eye_blink" now and then."""
    head = face.ears(skin) + face.head(skin, HEAD) + line(HEAD, face.skin_line(skin), 4.5) + face.cheeks()

    def wide(eyes):
        return place(eyes, 0, 2, (1.03, 1.14))

    parts = [("face", head), ("nose", place(face.nose(skin), 0, 2, 0.82)), ("eye_white", wide(face.eye_whites(skin))),
             ("eye_ball", wide(face.irises(iris))), ("eye_lash", wide(face.lashes())),
             ("lip", place(face.smile(lipstick), 0, 112))]
    return [*(Slot(name, "head", on_head(art)) for name, art in parts),
            Slot("eye_blink", "head", on_head(wide(face.closed_eyes(skin))), shown=False),
            Slot("eye_brow", "brows", on_head(place(face.brows(brow), 0, -5)))]


def _evenly(duration, *values):
    """Keys at even intervals that end where they began."""
    rows = [value if isinstance(value, tuple) else (value,) for value in (*values, values[0])]
    return [(round(duration * index / len(values), 4), *row) for index, row in enumerate(rows)]


def _blinks(length, *times):
    return {"eye_blink": [(0, False), *(key for time in times for key in ((time, True), (time + length, False)))]}


def idle(name, duration=1.4):
    """She breathes, sways and blinks. One turn should take about 4.5 s on screen."""
    turns = {"hips": (0, 0.45, 0, -0.45), "head": (0, -2.6, 0, 2.2), "hair": (0, 2.4, 0.4, -2.2),
             "left_hand": (0, -7, 0, 3), "right_hand": (0, -3, 0, 7)}
    return Animation(name, duration, rotate={bone: _evenly(duration, *angles) for bone, angles in turns.items()},
                     scale={"torso": _evenly(duration, (1, 1), (1.006, 1.01))},
                     show=_blinks(duration * 0.03, duration * 0.62))


def delight(name, duration=1.4):
    """She bounces and rocks from side to side, pleased with her clothes. It should take about 4.5 s on screen."""
    turns = {"hips": (0, 1.8, -1.8, 1.8, -1.8, 0.6), "head": (0, 6, -6, 6, -6, 2), "hair": (0, -7, 7, -7, 7, -2),
             "left_hand": (0, -24, -2, -24, -2, -12), "right_hand": (0, 2, 24, 2, 24, 12)}
    hops = [(0, 0), (0, 0), (0, 9), (0, 0), (0, 9), (0, 0), (0, 9), (0, 0), (0, 9), (0, 0), (0, 0), (0, 0)]
    return Animation(name, duration, rotate={bone: _evenly(duration, *angles) for bone, angles in turns.items()},
                     move={"hips": _evenly(duration, *hops), "brows": _evenly(duration, (0, 0), (0, 2), (0, 2))},
                     show=_blinks(duration * 0.09, duration * 0.3, duration * 0.8))


def greeting(name, duration=3.2):
    """She waves with her left hand, palm outwards. Her sleeves must end above the elbow."""
    waving = idle(name, duration)
    waving.rotate.update(left_arm=_evenly(duration, -9, -11),
                         left_forearm=_evenly(duration, -122, -102, -128, -102, -128, -102, -124, -118),
                         left_hand=_evenly(duration, -57, -43, -71, -43, -71, -43, -67, -57))
    waving.scale["left_hand"] = _evenly(duration, (-1, 1))
    return waving
