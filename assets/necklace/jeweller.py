"""The jeweller, who stands behind the bust and presents it. She is drawn in the units of `kit.figure`."""

from baker import cut
from kit import face, figure, motifs
from kit.draw import both_sides, flat, glint, line, mirrored, place, radial, solid
from kit.locks import combing, hair, lock
from kit.palette import PINK, SKY, TEAL, WHITE, darker
from kit.paths import oval, symmetric

from .metalwork import GILT, beads, crystal, metal, pearl_drop

SKIN, HAIR, IRIS = "#f3c096", "#6a3220", "#3f9e5a"
PINAFORE, BLOUSE, BLOUSE_EDGE = "#f0629f", "#fffafd", "#b9a0cf"
ORIGIN, SCALE = (204, 944), 1.24  # on the canvas; the counter hides her from the knees down
HEAD_SIZE, HEAD_TILT = 1.1, 5


def _turned(art, pivot, angle, scale=1):
    return place(place(art, -pivot[0], -pivot[1]), *pivot, scale, angle)


def _on_head(art):
    return _turned(figure.on_head(art), (0, figure.CHIN), HEAD_TILT, HEAD_SIZE)


def _wide(eyes):
    return place(eyes, 0, 2, (1.03, 1.14))


def _back_hair():
    mass = symmetric("M0-232C124-232 190-150 192-40C194 20 216 56 208 104C202 140 222 170 200 206C176 244 90 246 0 236")
    waves = [[(120, -180), (180, -40), (196, 80), (196, 150), (180, 220)],
             [(60, -150), (110, 0), (120, 100), (96, 160), (104, 230)]]
    nape = flat(oval(0, 170, 130, 90), radial((0.5, darker(HAIR, 0.6), 0.9), (1, darker(HAIR, 0.6), 0)))
    return hair(mass, HAIR, both_sides(combing(waves, 5, HAIR)) + nape)


def _fringe():
    long_side = hair("M-44-150C0-92 110-104 158 0C204-120 120-246-44-222Z", HAIR,
                     combing([[(-40, -214), (100, -196), (168, -90), (160, -6)],
                              [(-40, -160), (40, -116), (120, -76), (156, -6)]], 4, HAIR))
    short_side = hair("M-44-150C-70-104-136-84-158 0C-196-100-150-206-44-222Z", HAIR,
                      combing([[(-48, -214), (-130, -170), (-168, -80), (-160, -6)],
                               [(-48, -160), (-90, -110), (-136, -66), (-156, -6)]], 3, HAIR))
    return short_side + long_side + both_sides(lock([(162, -70), (150, -10), (150, 40), (136, 84)], 26, HAIR))


def _headband():
    """With her magnifying lens pushed up on it."""
    band = solid("M-176-92C-150-250 150-250 176-92L168-66C130-214-130-214-168-66Z", TEAL, 4)
    lens = (metal(oval(0, 0, 44), GILT, 4) + solid(oval(0, 0, 31), SKY, 4, fill=radial(WHITE, SKY, centre=(0.4, 0.35)))
            + glint("M-19 0Q-18-17-2-20", 6, 0.95))
    return band + place(lens, -104, -164)


def _head():
    earring = crystal(PINK, 20) + place(pearl_drop(46), 0, 8)
    return (face.ears(SKIN) + face.head(SKIN, figure.HEAD) + face.cheeks() + _wide(face.eyes(IRIS, SKIN))
            + place(face.brows(), 0, -7) + place(face.nose(SKIN), 0, 0, 0.82)
            + place(face.smile("#e2456f"), 0, 110, 1.1) + _fringe()
            + both_sides(place(earring, *face.EARLOBE)) + _headband())


def _cloth(d, **options):
    return solid(d, BLOUSE, 1.5, fill=BLOUSE, edge=BLOUSE_EDGE, **options)


def _arm(shoulder, elbow, wrist):
    """Her left arm, with each joint turned clockwise by that many degrees."""
    bracelet = beads([figure.arm_point(0.96, across, 0.5) for across in (-1, 0, 1.3)], 4.4)
    forearm = figure.forearm(SKIN) + _turned(figure.hand(SKIN), figure.WRIST, wrist, 1.08) + bracelet
    sleeve = (_cloth("M38-507C58-512 76-490 73-460L47-451C38-466 34-490 38-507Z", depth=3,
                     inside=line("M48-500Q60-482 62-460M43-490Q48-472 54-458", BLOUSE_EDGE, 1, 0.6))
              + solid("M46-455 72-464 73-457 48-448Z", TEAL, 1.3))
    return _turned(figure.upper_arm(SKIN) + _turned(forearm, figure.ELBOW, elbow) + sleeve, figure.SHOULDER, shoulder)


def _clothes():
    blouse = _cloth(symmetric("M0-514L15-523C24-513 38-510 48-504L43-450L32-398L0-398"), depth=3)
    collar = both_sides(_cloth("M0-511Q10-515 15-525L25-516C27-500 8-494 0-511Z"))
    buttons = both_sides("".join(metal(oval(x, y, 2.6), GILT, 0.9) for x, y in ((21, -468), (13, -440), (12, -422))))
    bib = solid(symmetric("M0-474L16-476L25-513L35-509L30-474Q34-458 42-452L32-398L0-398"), PINAFORE, 1.5, depth=3)
    pleats = both_sides(line("M12-392Q24-300 26-180M25-392Q50-310 60-180", darker(PINAFORE, 0.25), 1.6, 0.6))
    dots = "".join(motifs.sparkle(x + y % 48 / 2, y, 3.6) for x in range(-96, 96, 24) for y in range(-360, -180, 24))
    skirt = solid(symmetric("M0-402L32-402C62-370 78-280 88-180L0-180"), PINAFORE, 1.5, depth=5, inside=pleats + dots)
    sash = solid("M-34-409Q0-404 34-409L35-394Q0-388-35-394Z", TEAL, 1.4)
    return blouse + skirt + bib + buttons + sash + collar + place(motifs.bow(TEAL), 0, -503, 0.24)


def _jeweller():
    behind_the_bust, presenting = _arm(0, 0, 0), mirrored(_arm(6, 66, -8))
    return _on_head(_back_hair()) + behind_the_bust + figure.torso(SKIN) + _clothes() + presenting + _on_head(_head())


def assets():
    for name, art in (("", _jeweller()), ("_blink", _on_head(_wide(face.closed_eyes(SKIN))))):
        yield cut(f"necklace_jeweller{name}.png", place(art, *ORIGIN, SCALE), at=(250, 40), size=(360, 660),
                  anchor=(0.5, 0))
