"""The two customers. Their heads fit `kit.face`; the origin of a whole figure lies between its feet."""

from kit import fabrics, face, figure, motifs, tailoring
from kit.draw import both_sides, clipped, flat, gradient, line, place, solid
from kit.locks import combing, hair, lock
from kit.palette import BROWN, FAIR, ORANGE, PEACH, PINK, PLUM, TAN, TEAL, WHITE, WOOD, darker, lighter, mix
from kit.paths import oval, rounded, symmetric

HER_SKIN, HER_HAIR, HER_TOP = mix(FAIR, PEACH, 0.6), "#8c3346", TEAL
HIS_SKIN, HIS_HAIR, HIS_TOP = mix(TAN, BROWN, 0.12), "#46302e", ORANGE
DENIM, SEAM = "#4f7fd0", "#ffe2a0"
HER_HEAD_AT, HIS_HEAD_AT = (0, -584, 0.27), (0, -586, 0.28)  # on the whole figure: x, y, scale
HER_LIDS, HIS_LIDS = face.closed_eyes(HER_SKIN), face.closed_eyes(HIS_SKIN, long_lashes=False)
JAW = symmetric("M0-194C104-194 156-122 154-14C154 70 146 122 96 168Q52 204 0 204")


def flesh(d, skin, inside="", width=3.5, depth=14):
    rounding = "".join(line(d, face.skin_shadow(skin), depth * share, 0.16) for share in (1, 2, 3, 4))
    return solid(d, skin, width, fill=skin, inside=rounding + inside, edge=face.skin_line(skin))


def _hoops():
    ring = oval(160, 94, 20, 26)
    return both_sides(line(ring, motifs.GOLD_EDGE, 11) + line(ring, "#ffd866", 6))


def _bun():
    coils = combing([[(-20, 76), (-76, 20), (-50, -56), (30, -72)], [(10, 60), (-20, 10), (10, -20), (70, -10)]], 4,
                    HER_HAIR)
    return hair(oval(0, 0, 86, 76), HER_HAIR, coils)


def _her_head():
    cap = "M-158 10C-190-120-120-222 0-222S190-120 158 10C150-60 104-84 56-146C10-96-140-110-158 10Z"
    grain = (combing([[(50, -206), (-60, -206), (-146, -130), (-166, -20)],
                      [(54, -150), (-20, -126), (-110, -96), (-154, -10)]], 5, HER_HAIR)
             + combing([[(62, -206), (140, -150), (166, -30)], [(60, -152), (110, -98), (156, -20)]], 3, HER_HAIR))
    shadow = clipped(place(flat(cap, face.skin_shadow(HER_SKIN), 0.7), 0, 10), face.HEAD)
    tendrils = both_sides(lock([(146, -60), (152, 10), (136, 70), (146, 130)], 20, HER_HAIR))
    return (place(_bun(), 0, -244) + face.face(HER_SKIN, "#4c9a52", HER_HAIR, face.lips("#dc3f66")) + _hoops() + shadow
            + hair(cap, HER_HAIR, grain) + tendrils + place(motifs.flower(WHITE), 84, -204, 0.8))


def _his_head():
    beard = symmetric("M0 170C40 170 58 150 64 122C90 124 136 90 142 0L156-4C158 80 150 130 100 178Q54 218 0 218")
    moustache = symmetric("M0 96C24 84 58 94 68 126C46 110 22 112 0 108")
    sides = symmetric("M0-204C100-204 164-150 160-50L156 8L141 8C140-40 132-80 112-122L0-140")
    quiff = ("M-122-112C-166-160-140-226-84-244C-30-280 60-276 132-256Q118-244 116-234C166-210 160-146 120-112"
             "C60-146-50-150-122-112Z")
    grain = combing([[(-116, -120), (-130, -190), (-70, -244), (20, -268)],
                     [(-10, -142), (-10, -196), (50, -236), (120, -250)],
                     [(110, -120), (122, -150), (132, -180), (140, -204)]], 8, HIS_HAIR)
    brows = face.on_both_eyes(flat("M-42-70C-10-86 30-82 52-56C22-66-10-64-40-52Z", HIS_HAIR))
    whiskers = mix(HIS_HAIR, HIS_SKIN, 0.12)
    return (face.ears(HIS_SKIN) + face.head(HIS_SKIN, JAW) + face.cheeks(opacity=0.25)
            + face.eyes("#9a5a28", HIS_SKIN, long_lashes=False) + brows + place(face.nose(HIS_SKIN), 0, -18, 1.2)
            + face.grin(HIS_SKIN) + hair(beard, whiskers, depth=4) + hair(moustache, whiskers, depth=2)
            + hair(sides, HIS_HAIR, depth=4) + hair(quiff, HIS_HAIR, grain))


def _sneaker(colour):
    """Seen from the front, on the right of the picture."""
    upper = solid("M11-40H31C33-26 43-16 42-2H8C6-14 11-26 11-40Z", colour, 1.6, depth=2)
    toe = solid("M8-4C10-18 39-18 42-4Q43 5 36 5H13Q7 5 8-4Z", WHITE, 1.6, inside=line("M6 0H44", colour, 1.5))
    return upper + toe + line("M16-33H27M16-27H29M17-21H31", WHITE, 2)


def _floor_shadow(width):
    return flat(oval(0, 2, width, 13), PLUM, 0.16)


def woman():
    skin = HER_SKIN
    jeans = tailoring.cloth(tailoring.trouser_leg(-74), DENIM,
                            line("M22-384Q26-360 46-358M45-310Q36-200 35-120", SEAM, 1.1, dash="3 2.5"))
    turn_up = tailoring.cloth(rounded(8, -88, 27, 16, 4), lighter(DENIM, 0.5), depth=2)
    top = tailoring.cloth(tailoring.bodice("scoop", "sleeveless", -376), HER_TOP, tailoring.darts(HER_TOP),
                          fabrics.dots(WHITE, 4, 15))
    belt = tailoring.cloth(tailoring.band(-402, 10), PINK, depth=2) + place(motifs.heart("#ffd53e"), 0, -394, 0.16)
    bangle = line("M91-354 102-360", motifs.GOLD_EDGE, 5) + line("M91-354 102-360", "#ffd866", 3)
    return (_floor_shadow(80) + both_sides(figure.leg(skin) + _sneaker(PINK) + figure.upper_arm(skin))
            + figure.torso(skin) + both_sides(jeans + turn_up) + top + belt
            + both_sides(figure.forearm(skin) + figure.hand(skin) + bangle) + place(_her_head(), *HER_HEAD_AT))


def man():
    skin, cloth = HIS_SKIN, tailoring.cloth
    arm = flesh("M60-494C92-496 112-450 126-416Q131-402 122-390C108-368 86-352 70-342L54-326 44-346 60-360"
                "C72-378 84-394 96-406C82-418 66-436 58-452Z", skin, width=1.6, depth=2.5)
    hand = flesh("M78-348Q70-338 64-332L46-317Q38-314 37-321L35-331Q32-338 39-342L50-349 44-355Q44-362 52-360L66-366",
                 skin, line("M40-324 52-334M37-332 49-341", face.skin_line(skin), 1.1), width=1.4, depth=1.5)
    leg = "M0-350H54C62-310 62-260 56-190C58-140 52-90 49-42Q32-36 16-42C12-100 10-150 11-190L0-284Z"
    seams = line("M28-338Q32-314 56-312M54-300Q49-190 45-60", SEAM, 1.1, dash="3 2.5")
    knee = line("M20-186Q32-180 44-186M20-60Q32-54 44-62", darker(DENIM, 0.45), 1.4)
    stripes = "".join(line(f"M-110 {y}Q0 {y + 10} 110 {y}", WHITE, 7, 0.9) for y in (-462, -446))
    shirt = symmetric("M0-504Q18-504 23-522C44-514 70-512 82-500Q98-484 108-462Q92-444 72-438L63-452"
                      "C60-410 52-380 55-346Q30-338 0-338")
    neck = flesh(rounded(-21, -550, 42, 60, 8), skin, flat(oval(0, -536, 26, 20), face.skin_shadow(skin)), 1.6, 2)
    belt = cloth(rounded(-55, -348, 110, 16, 3), WOOD, depth=2) + motifs.gold(rounded(-9, -343, 18, 13, 3), 1.4)
    return (_floor_shadow(96) + both_sides(place(_sneaker("#e5383f"), 2, 0, 1.22) + arm)
            + both_sides(cloth(leg, darker(DENIM, 0.22), seams + knee)) + belt + neck
            + cloth(shirt, HIS_TOP, stripes + both_sides(line("M63-452Q62-484 72-506", darker(HIS_TOP, 0.3), 1.4)))
            + line("M-23-521Q-18-503 0-503T23-521", WHITE, 4) + both_sides(hand)
            + place(_his_head(), *HIS_HEAD_AT))


def _bust(head, skin, top):
    neck = flesh(rounded(-64, 120, 128, 220, 30), skin, flat(oval(0, 170, 90, 62), face.skin_shadow(skin)), depth=5)
    shoulders = symmetric("M0 310Q56 306 70 244C150 270 250 270 270 460L0 460")
    return neck + solid(shoulders, top, 4, fill=gradient(lighter(top, 0.2), top)) + head


HER_BUST, HIS_BUST = _bust(_her_head(), HER_SKIN, HER_TOP), _bust(_his_head(), HIS_SKIN, HIS_TOP)
