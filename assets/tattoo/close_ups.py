"""The four places for a tattoo, drawn on the canvas with plain skin around the game's anchors.

Each function returns the whole picture, and the lids that make the face in its mirror blink.
"""

import math

from kit import face, hand, motifs
from kit.locks import hair
from kit.draw import cast_shadow, clipped, flat, glint, glow, line, place, rod, solid, tiles
from kit.palette import BLUE, CREAM, GREEN, ORANGE, PINK, PLUM, RED, TEAL, VIOLET, WHITE, YELLOW, darker, lighter, mix
from kit.paths import curve_through, oval, rounded, symmetric, tapered

from . import corner
from .customers import (DENIM, HER_BUST, HER_LIDS, HER_SKIN, HER_TOP, HIS_BUST, HIS_HAIR, HIS_LIDS, HIS_SKIN, HIS_TOP,
                        SEAM)

SHEEN = "#fff1e2"
SLEEVE = ("M236 224C222 190 208 150 220 120C236 84 276 70 330 64C400 56 460 40 512 30C552 24 582 44 590 96"
          "C596 140 586 180 574 200Q404 230 236 224Z")
NECK = "M526-60H690L676 80Q664 126 640 136L506 80Q510 0 526-60Z"  # his, round the shoulder
BEARD_EDGE = "M500-10C570 24 650 36 712 24Q752 14 790-12"  # under his jaw
THUMB_ON_HANDLE = "M52-102C84-128 130-132 172-122C204-114 200-76 170-76C140-78 116-80 92-62"  # open at its root


def _limb(d, skin, modelling="", depth=20):
    """Lit from above: the shade gathers along the lower edge."""
    steps = 10
    shade = "".join(place(line(d, face.skin_shadow(skin), 2 * depth * step / steps, 0.11),
                          -depth * 0.25 * step / steps, -depth * 0.6 * step / steps) for step in range(1, steps + 1))
    return solid(d, skin, 3.5, fill=skin, inside=modelling + shade, edge=face.skin_line(skin))


def _crease(points, skin, width=4):
    return flat(tapered(points, [0, width, 0]), face.skin_line(skin), 0.75)


def _hollow(x, y, length, width, angle, skin, strength=0.9):
    return place(glow(0, 0, length, width, face.skin_shadow(skin), strength), x, y, angle=angle)


def _swell(x, y, length, width, angle, strength=0.4):
    return place(glow(0, 0, length, width, SHEEN, strength), x, y, angle=angle)


def _folds(colour, *folds):
    return "".join(flat(tapered(points, [0, 9, 0]), darker(colour, 0.35), 0.5) for points in folds)


def _blink(lids, mirror):
    return place(corner.reflected(lids), *mirror)


def _her_hand():
    """Painted, with a ring, pearls and the sleeve of her top. The origin is the middle of its back."""
    nail = symmetric(hand.NAIL_BED + "C78-40 70-120 0-122")
    nails = "".join(finger.at_nail(solid(nail, PINK, 9, inside=hand.nail_shine(1.4))) for finger in hand.FINGERS)
    ring = rod("M277 372Q301 362 326 374", "#f7c04a", 6, 1.5) + place(motifs.gem(TEAL), 301, 366, 0.22)
    pearls = "".join(place(motifs.pearl(), 250 + 18.2 * bead, 668 + bead * (7 - bead) * 1.1, 0.2) for bead in range(8))
    dots = flat(rounded(170, 770, 280, 300), tiles(flat(oval(8, 8, 4) + oval(24, 24, 4), WHITE), 32, 32))
    sleeve = solid("M230 776C190 820 180 940 180 1060H426C426 940 418 820 380 776Z", HER_TOP, 2.6, depth=8,
                   inside=dots + _folds(HER_TOP, [(262, 796), (246, 830), (242, 870)],
                                        [(340, 798), (356, 826), (360, 860)]))
    knit = "".join(line(f"M{x} 730V810", darker(HER_TOP, 0.15), 2, 0.5) for x in range(238, 384, 12))
    cuff = solid("M230 734Q308 752 380 734Q386 764 382 790Q306 806 224 790Q222 762 230 734Z", lighter(HER_TOP, 0.3),
                 2.6, depth=4, inside=knit)
    bare = clipped(place(flat(hand.OUTLINE, PLUM, 0.14), 12, -2) + hand.left_hand(), rounded(0, 0, 1024, 748))
    return place(bare + nails + ring + pearls + sleeve + cuff, -336, -524)


def back_of_hand():
    mirror = (250, 214, 0.82)
    behind = (corner.wall(760) + corner.work_top(250, TEAL) + place(corner.standing_mirror(HER_BUST), *mirror)
              + place(corner.cushion(560, 440, VIOLET), 690, 386, angle=-7)
              + corner.inks([RED, YELLOW, BLUE], 830, 738))
    return behind + place(_her_hand(), 512, 435, 1.44, 54), _blink(HER_LIDS, mirror)


def _high_top():
    """Toes to the left; the origin is the middle of the ankle."""
    upper = "M-76 6Q0 30 76-4C70 46 98 92 88 140H-296C-308 92-262 80-208 74C-144 66-92 52-76 6Z"
    trim = (solid("M-320 60H-226Q-200 100-208 150H-320Z", WHITE, depth=4)
            + line("M-46 24C-62 76-130 98-198 104M58 20Q54 90 20 130", WHITE, 2.5, 0.8, "8 7")
            + place(motifs.flower(WHITE), -6, 80, 0.62))
    laces = "".join(flat(oval(x + 12, y + 22, 6), PLUM) + rod(f"M{x - 3} {y - 4}l15 26", WHITE, 7, 1.5)
                    for x, y in ((-86, 30), (-114, 50), (-146, 63), (-180, 71)))
    sole = solid("M-304 124Q-250 132-200 130H92Q100 150 90 166H-220Q-310 166-304 124Z", WHITE, depth=5,
                 inside=line("M-310 138Q-260 148-200 147H100", PINK, 5))
    sock = solid("M-68-30Q0-16 68-34L70 30H-70Z", WHITE, depth=5,
                 inside=line("M-80-18Q0-2 80-22M-80-4Q0 12 80-8", TEAL, 6))
    bow = place(motifs.bow(WHITE), -84, 14, 0.6, -60)
    return sock + solid(upper, PINK, 3.5, depth=9, inside=trim) + laces + sole + bow


def calf():
    mirror, skin = (396, 186, 0.76), HER_SKIN
    leg = curve_through([(290, 488), (400, 434), (520, 342), (640, 272), (780, 214), (900, 160), (1000, 300),
                         (930, 420), (850, 506), (740, 552), (610, 566), (470, 584), (330, 626)], corners=(0, 5, 6, 12))
    modelling = (_swell(690, 350, 280, 70, -26, 0.7) + _hollow(470, 540, 130, 22, -16, skin)
                 + _hollow(900, 320, 170, 40, 62, skin) + _swell(400, 510, 34, 26, 0, 0.7))
    jeans = solid("M860 160C920 110 990 96 1060 130V470Q1010 440 968 436Z", DENIM, 3.5, depth=12,
                  inside=line("M920 286Q980 262 1040 290M924 298Q980 274 1040 302", SEAM, 2.5, dash="9 7")
                  + _folds(DENIM, [(930, 150), (966, 190), (976, 240)], [(970, 420), (996, 370), (1000, 320)]))
    turn_up = solid("M820 186Q838 152 880 146C940 230 984 340 986 430Q960 460 922 454C910 360 876 266 820 186Z",
                    lighter(DENIM, 0.5), 3.5, depth=7,
                    inside=line("M836 176C890 256 924 350 938 452", WHITE, 2.5, dash="9 7"))
    rest = corner.cushion(560, 250, TEAL) + place(corner.towel(330, 200, PINK), -24, 32)
    behind = (corner.wall(700) + corner.work_top(300, PINK) + corner.plant(586, 320)
              + place(corner.standing_mirror(HER_BUST), *mirror) + place(rest, 750, 556, angle=-6)
              + glow(300, 706, 170, 32, PLUM, 0.3) + cast_shadow(leg, 22, 0.14))
    her = _limb(leg, skin, modelling, 24) + jeans + turn_up + place(_high_top(), 322, 555, 1.06, 72)
    return behind + her, _blink(HER_LIDS, mirror)


# Little to index: knuckle, middle joint and tip, with the width at each; the middle finger reaches furthest.
CURLED = [([(176, 86), (146, 86), (118, 76)], [40, 37, 28]), ([(198, 44), (156, 44), (112, 40)], [46, 44, 32]),
          ([(208, -4), (160, -2), (108, 4)], [50, 47, 34]), ([(194, -52), (156, -46), (114, -32)], [48, 45, 33])]


def _sides(joints, widths):
    """The upper and lower edges of a finger and its rounded ends, as points."""
    upper, lower = [], []
    for index, (point, width) in enumerate(zip(joints, widths)):
        before, after = joints[max(index - 1, 0)], joints[min(index + 1, len(joints) - 1)]
        reach = width / 2 / math.dist(before, after)
        across = (before[1] - after[1]) * reach, (after[0] - before[0]) * reach
        upper.append((point[0] - across[0], point[1] - across[1]))
        lower.append((point[0] + across[0], point[1] + across[1]))

    def cap(end, inner, width):
        reach = width / 2 / math.dist(end, inner)
        return end[0] + (end[0] - inner[0]) * reach, end[1] + (end[1] - inner[1]) * reach

    return upper, lower, cap(joints[0], joints[1], widths[0] * 0.9), cap(joints[-1], joints[-2], widths[-1] * 0.95)


def _nail(x, y, angle, size=1):
    plate = solid("M-12-10Q8-14 12 0Q8 14-12 10Q-17 0-12-10Z", "#f3cdb0", 1.6, edge=face.skin_line(HIS_SKIN))
    return place(plate + glint("M-8-4H3", 2.5, 0.6), x, y, size, angle)


def _curled_fingers():
    """Four fingers round a handle under one outline, their tips on the palm. The origin is the middle of the wrist."""
    skin, shadow, edge = HIS_SKIN, face.skin_shadow(HIS_SKIN), face.skin_line(HIS_SKIN)
    fingers = []
    for joints, widths in CURLED:
        upper, lower, knuckle, tip = _sides(joints, widths)
        fingers.append((joints, widths, upper, lower, curve_through([knuckle] + upper + [tip] + lower[::-1])))
    # Where the tips press on the palm.
    drawn = _hollow(104, 20, 24, 92, 4, skin, 0.7)
    drawn += "".join(line(outline, edge, 7) for *_, outline in fingers)
    for number, (joints, widths, upper, lower, outline) in enumerate(fingers):
        below = curve_through(lower, closed=False)
        above = curve_through(upper, closed=False)
        (kx, ky), (mx, my), (tx, ty) = joints
        along = math.degrees(math.atan2(ty - my, tx - mx))
        modelling = (place(line(below, shadow, widths[1] * 0.4, 0.7), 0, -2)
                     + place(line(above, shadow, 10, 0.4 if number < 3 else 0.15), 0, 3)
                     + _swell(kx - 4, ky - widths[0] / 5, 12, 8, 0, 0.35)
                     + place(line(curve_through(joints, closed=False), SHEEN, widths[1] / 5, 0.22), 0, -widths[1] / 6)
                     + _crease([(mx + 4, my - widths[1] * 0.36), (mx + 9, my), (mx + 5, my + widths[1] * 0.3)],
                               skin, 3))
        drawn += solid(outline, skin, 0, fill=skin, inside=modelling)
        if number:  # the crease between this finger and the one below it, fading at both ends
            drawn += flat(tapered(lower, [0.5, 3.5, 1.5]), edge, 0.9)
        drawn += _nail(tx - 2, ty, along, widths[2] / 46)
    return drawn


def _palm_lines():
    return (_swell(48, -30, 44, 54, 0, 0.3) + _crease([(84, -64), (66, -6), (20, 26)], HIS_SKIN)
            + _crease([(-6, -40), (0, 4), (-6, 46)], HIS_SKIN, 3))


def _rolled_cuff(d, crease):
    return solid(d, lighter(HIS_TOP, 0.55), 3.5, depth=8, inside=line(crease, darker(HIS_TOP, 0.1), 3, 0.7),
                 edge=darker(HIS_TOP, 0.38))


def _ringer_stripes(left, right, sag=0):
    """The two white bands of his T-shirt, bowed by `sag` where they go round the sleeve."""
    middle = (left + right) / 2
    return "".join(line(f"M{left} {y}Q{middle} {y + 2 * sag} {right} {y}", WHITE, 26, 0.92) for y in (96, 146))


def _seated_man(arm):
    """His side against the back of the chair, with the shadow of `arm` on his shirt."""
    quilting = "".join(line(f"M90 {y}Q170 {y + 26} 270 {y}", "#cf6c94", 3, 0.5) for y in range(230, 768, 130))
    chair = solid("M104 170C96 90 240 70 262 150L300 800H140C110 600 116 360 104 170Z", "#f7b3cc", depth=16,
                  inside=quilting)
    neck = _limb(NECK, HIS_SKIN, depth=16)
    shade = (place(flat(arm, PLUM, 0.16), 16, 14) + place(flat(SLEEVE, PLUM, 0.14), 18, 12)
             + line("M612 330C628 430 624 560 634 800", darker(HIS_TOP, 0.3), 3, 0.45, "10 8")
             + _folds(HIS_TOP, [(590, 206), (612, 250), (618, 300)], [(600, 190), (640, 222), (660, 270)]))
    shirt = solid("M214 800C200 620 196 400 206 240C212 150 270 110 340 92Q420 70 452 50Q560 60 652 106"
                  "C690 170 706 240 702 330C698 460 684 600 694 800Z", HIS_TOP, 3.5, depth=14,
                  inside=_ringer_stripes(150, 760) + shade)
    rib = "".join(line(f"M{x}-12l-4 40", darker(CREAM, 0.12), 2, 0.7) for x in range(440, 680, 14))
    collar = solid("M502-5Q556 10 604 36Q640 52 672 50L664 86Q630 90 596 74Q548 50 506 32Z", CREAM, 3, depth=5,
                   inside=rib, edge=darker(HIS_TOP, 0.3))
    under = clipped(place(line("M410-8Q520 2 604 36Q640 52 680 50", face.skin_shadow(HIS_SKIN), 22, 0.6), 0, 32),
                    NECK)
    jaw = clipped(place(line(BEARD_EDGE, face.skin_shadow(HIS_SKIN), 40, 0.5), 0, 10)
                  + _crease([(560, 40), (610, 70), (650, 110)], HIS_SKIN, 3), NECK)
    beard = hair(BEARD_EDGE + "V-60H500Z", mix(HIS_HAIR, HIS_SKIN, 0.12), depth=4)
    return chair + neck + under + jaw + beard + shirt + place(collar, 0, 40)


def _sleeve():
    """A short sleeve that rounds over his shoulder, with the inside of its hem showing round the arm."""
    inside = solid("M238 210Q404 220 566 190L564 206Q404 236 242 234Z", darker(HIS_TOP, 0.42), 0)
    hem = (line("M226 202Q404 212 582 174", darker(HIS_TOP, 0.3), 3, 0.6)
           + line("M230 214Q404 222 578 188", lighter(HIS_TOP, 0.5), 2.5, 0.8, "9 7"))
    light = _swell(350, 74, 130, 50, -14, 0.3) + glint("M270 92C286 66 314 46 346 36", 5, 0.35)
    folds = _folds(HIS_TOP, [(560, 168), (534, 138), (504, 126)], [(250, 196), (268, 168), (296, 156)],
                   [(474, 206), (456, 186), (432, 178)])
    cloth = solid(SLEEVE, HIS_TOP, 3.5, depth=12, inside=_ringer_stripes(200, 610, 9) + hem + light + folds)
    return inside, cloth


def upper_arm():
    mirror, wrist, skin = (884, 256, 1), (760, 592, 0.92, -8), HIS_SKIN
    arm = curve_through([
        (262, 170), (246, 290), (260, 420), (290, 540), (300, 636), (338, 700), (430, 722), (560, 712), (684, 674),
        (764, 660), (830, 672), (900, 640), (910, 520), (868, 474), (810, 480), (750, 524), (680, 530), (586, 514),
        (504, 524), (536, 450), (554, 340), (540, 170)], corners=(0, 18, 21))
    modelling = (_swell(420, 330, 150, 110, 90, 0.45) + _swell(570, 580, 160, 44, 0) + _swell(350, 656, 30, 30, 0)
                 + _hollow(400, 204, 190, 34, 0, skin) + _hollow(300, 500, 130, 20, 78, skin, 0.4)
                 + _hollow(474, 544, 60, 24, -30, skin) + _crease([(510, 520), (480, 536), (452, 566)], skin, 5)
                 + _crease([(326, 626), (332, 660), (358, 682)], skin) + place(_palm_lines(), *wrist))
    inside, sleeve = _sleeve()
    thumb = (flat(THUMB_ON_HANDLE, skin) + line(THUMB_ON_HANDLE, face.skin_line(skin), 3.5)
             + _crease([(128, -116), (132, -102), (128, -88)], skin, 3) + _nail(170, -100, 12, 0.8))
    behind = (corner.wall(800) + corner.work_top(600, TEAL) + _seated_man(arm)
              + place(corner.cushion(620, 130, VIOLET), 600, 740))
    held = place(corner.hand_mirror(HIS_BUST), *mirror) + place(_curled_fingers() + thumb, *wrist)
    return behind + inside + _limb(arm, skin, modelling, 24) + sleeve + held, _blink(HIS_LIDS, mirror)


def _watch():
    dial = (motifs.gold(oval(0, 0, 42), depth=3) + solid(oval(0, 0, 32), WHITE, 2) + line("M0-20V0L14 8", PLUM, 4)
            + line(oval(0, 0, 26), PLUM, 3, dash="0.1 13.5"))
    strap = solid("M-26-90Q-4-96 16-86Q34 0 16 86Q-4 96-26 92Q-8 0-26-90Z", darker(GREEN, 0.25), depth=5)
    return strap + place(dial, 4)


def forearm():
    mirror, wrist, skin = (690, 150, 0.7), (790, 430, 1, -4), HIS_SKIN
    arm = curve_through([
        (250, 130), (296, 230), (312, 318), (400, 290), (510, 290), (630, 316), (730, 348), (786, 348), (822, 312),
        (842, 272), (840, 226), (858, 198), (892, 206), (910, 252), (906, 304), (912, 340), (968, 350), (970, 480),
        (910, 524), (840, 526), (786, 514), (720, 522), (620, 556), (490, 584), (350, 588), (230, 584), (156, 548),
        (100, 440), (20, 270)], corners=(0, 2, 15, 28))
    modelling = (_swell(500, 390, 250, 74, 4, 0.45) + _swell(200, 310, 110, 70, 62) + _swell(874, 260, 56, 16, 90)
                 + _hollow(290, 370, 66, 26, -66, skin) + _hollow(140, 226, 170, 34, -32, skin)
                 + _crease([(314, 314), (292, 344), (282, 390)], skin, 5)
                 + _crease([(176, 510), (194, 544), (230, 556)], skin)
                 + _crease([(872, 272), (888, 275), (904, 270)], skin, 3) + place(_palm_lines(), *wrist))
    sleeve = solid("M-40-20H160Q214 40 250 110L0 270H-40Z", HIS_TOP, 3.5, depth=10,
                   inside=line("M236 50Q110 150-40 212M200 16Q80 110-40 160", WHITE, 26, 0.92)
                   + _folds(HIS_TOP, [(40, 200), (30, 140), (0, 90)], [(190, 120), (160, 80), (110, 50)]))
    cuff = _rolled_cuff("M244 86Q274 102 274 140Q170 246 22 298Q-10 282-10 246Q140 196 244 86Z",
                        "M262 108Q150 226-4 268")
    rest = corner.cushion(660, 240, TEAL) + place(corner.towel(360, 200, ORANGE), 20, 30)
    behind = (corner.wall(420) + corner.work_top(250, VIOLET) + corner.inks([PINK, YELLOW], 400, 266)
              + place(corner.standing_mirror(HIS_BUST), *mirror) + place(rest, 480, 580)
              + corner.inks([GREEN, BLUE], 900, 720) + cast_shadow(arm, 22, 0.14))
    him = _limb(arm, skin, modelling, 24) + sleeve + cuff + place(_curled_fingers(), *wrist)
    return behind + him + place(_watch(), 746, 435), _blink(HIS_LIDS, mirror)


CLOSE_UPS = [back_of_hand, calf, upper_arm, forearm]  # in the order of the game's bodies
