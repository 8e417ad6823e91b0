"""The two hands, the close-up of one finger, and what the manicure puts on the skin.

The left hand is drawn in place; the right one is its mirror image.
"""

from baker import cut, piece
from kit import motifs
from kit.draw import both_sides, cast_shadow, clipped, flat, glint, glow, line, place, radial, solid, tiles
from kit.hand import CREASE, FINGERS, FLUSH, OUTLINE, SHADOW, SKIN, left_hand, rounding
from kit.palette import PINK, PLUM, SKY, VIOLET, WHITE, lighter
from kit.paths import curve_through, oval, polar, symmetric, tapered

AXIS = 503.5
CLOSE_UP = (512, 388)  # the centre of the nail in the finger view
LENS, LENS_RADIUS = (512, 424), 222


def _sleeve():
    lace = "".join(solid(oval(x, 716 + (x - 240) * 0.07, 12), WHITE, 2, edge="#e3b4d2") for x in range(246, 380, 21))
    return lace + solid("M232 714Q310 716 386 728L394 800H214Z", PINK, depth=8)


def close_up_finger():
    """About the centre of its nail."""
    shape = symmetric("M0-116C66-116 104-66 108 20C110 90 112 150 119 215C124 262 118 320 124 400")
    creases = line("M-46 232Q0 218 46 232M-58 250Q0 244 58 250M-40 268Q0 276 40 268", CREASE, 3, 0.35)
    inside = (glow(0, -10, 150, 200, FLUSH, 0.6) + glow(0, 248, 90, 60, FLUSH, 0.3) + rounding(shape, 40) + creases
              + flat(tapered([(-88, 10), (-90, 110), (-88, 230)], [0, 12, 0]), WHITE, 0.3))
    cuticle = line("M-80 40C-84 130-52 172 0 172S84 130 80 40", SHADOW, 7, 0.6)
    shadow = place(cast_shadow(shape, 10, 0.14), 12)
    return shadow + solid(shape, SKIN, 4, fill=SKIN, inside=inside + cuticle, edge=CREASE)


def quilting(side):
    """The paint of the cushion's stitches and buttons."""
    stitches = line("M0 0 76 76M76 0 0 76", "#8d6ad8", 2, 0.3) + flat(oval(38, 38, 3.5), WHITE, 0.7)
    return tiles(place(stitches, scale=side / 76), side, side)


def _finger_under_magnifier():
    """The salon's magnifying lamp tells why the finger is so large, and parts it from the room."""
    x, y = LENS
    glass, rim = oval(x, y, LENS_RADIUS), oval(x, y, LENS_RADIUS + 10)
    seen = flat(glass, quilting(205), 0.6) + place(close_up_finger(), *CLOSE_UP) + line(glass, VIOLET, 22, 0.1)
    gleams = "".join(
        flat(tapered([polar(reach, turn + step * sweep, LENS) for step in (-1, -0.5, 0, 0.5, 1)], [0, 9, 12, 9, 0]),
             WHITE, 0.8) for reach, turn, sweep in ((192, -58, 20), (170, -60, 10), (192, 116, 13)))
    bulbs = "".join(glow(*at, 15) + solid(oval(*at, 6), WHITE, 1.5, fill="#fffbe6", edge="#e39a2b")
                    for at in (polar(LENS_RADIUS + 10, turn, LENS) for turn in range(9, 360, 18)))
    stand = place(motifs.gold(symmetric("M0 0L16 0C16 90 70 92 84 126L0 126"), depth=5), x, 650)
    return (stand + place(line(rim, PLUM, 26, 0.16), 0, 8)
            + solid(glass, VIOLET, 0, fill=radial(WHITE, (0.55, "#f3ecff"), "#dccbfb"), inside=seen + gleams)
            + line(rim, motifs.GOLD_EDGE, 25) + line(rim, motifs.GOLDEN, 20) + bulbs)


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
    yield cut("NailArt_hand_Zovri.png", both_sides(shadow + left_hand() + _sleeve(), AXIS), (504, 344), (640, 690))
    yield cut("NailArt_Finger_Zovri.png", _finger_under_magnifier(), (515, 289), (510, 610))
    yield cut("MaskHand_1_Zovri.png", cream(), (352, 338), (290, 480))
    # The game flips the second mask, so it is cut from the left hand, about the mirror image of its position.
    yield cut("MaskHand_2_Zovri.png", cream(), (2 * AXIS - 657, 327), (290, 480))
    yield piece("Hand_pimple_Zovri.png", blemishes(), (110, 104))
    yield piece("WaterDrop_Use_Zovri.png", place(water_drop(), scale=0.31), (24, 34))
