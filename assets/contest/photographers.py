"""Two young photographers in the front row. Each is drawn in profile, facing right, about the middle of the head."""

from baker import cut
from kit import face, locks, motifs
from kit.draw import clipped, flat, glint, glow, line, place, radial, solid
from kit.palette import BLUE, INK, ORANGE, PEACH, PINK, RED, SILVER, SKY, TAN, TEAL, WHITE, YELLOW, darker
from kit.paths import oval, rounded

AIM = -15  # degrees by which head, camera and hands turn up to the stage
CASING = "#584a70"
PROFILE = "M-38-6C-40-52 34-56 38-14Q38-4 40 1L45 9Q47 14 39 16C40 22 39 27 37 32C33 44 14 44 2 38C-18 36-37 22-38-6Z"
ARM = "M61 19C61 40 50 58 47 79C36 73 16 66-8 62L-16 85C12 97 40 111 56 110C68 109 72 98 74 84C77 62 75 40 77 19"
SLEEVE = "M-24 66C-16 49 8 53 29 64Q28 86 14 101C-8 96-31 86-24 66Z"
PONYTAIL = "M-30-40C-52-66-88-46-82-6C-78 20-82 38-92 48C-60 54-46 22-48-4Q-48-20-36-26Z"
TORSO = "M-22 44C-44 56-56 90-58 170H36C42 120 42 76 14 48Q-4 54-22 44Z"


def _bare(d, skin, depth=0):
    return solid(d, skin, 2.2, fill=skin, edge=face.skin_line(skin), depth=depth)


def _head(skin, hair):
    crease = face.skin_line(skin)
    white = "M14-2Q22-13 31-6Q32 0 30 5Q21 6 14-2Z"
    eye = (flat(white, WHITE) + clipped(flat(oval(26.5, -2, 5, 7), "#4a2a1c") + flat(oval(25, -5, 1.8), WHITE), white)
           + line("M13-2Q22-14 32-6", INK, 2.6) + line("M14-16Q23-21 32-16", "#5a3020", 2.4))
    smile = solid("M23 21Q31 25 39 23L38 28Q28 34 23 21Z", PINK, 1.5, fill=WHITE, edge=darker(crease))
    ear = _bare(oval(-7, 8, 7.5, 10), skin) + line("M-5 4Q-11 4-8 12", crease, 1.5)
    return _bare(PROFILE, skin) + glow(14, 16, 14, 11, "#ff7d96", 0.6) + eye + smile + hair + ear


def _camera():
    flash = (solid(rounded(62, -46, 12, 18), CASING, 1.8) + solid("M54-58 82-64V-40L54-44Z", SILVER, 2, depth=2)
             + solid(oval(83, -52, 5, 13), YELLOW, 1.8, fill=radial(WHITE, "#fff3b0")))
    rings = flat(rounded(94, -22, 4, 40), RED) + line("M103-18V14M107-18V14", SILVER, 1.4, 0.7)
    lens = (solid("M84-15H100L118-21V17L100 11H84Z", CASING, 2, inside=rings, depth=3)
            + solid(oval(118, -2, 8, 19), SILVER, 2) + flat(oval(119, -2, 5, 14), radial(SKY, BLUE))
            + glint("M118-10Q117-6 117-3", 2))
    body = "M53-22H56L60-32H77L81-22Q90-22 90-14V12Q90 20 82 20H53Q46 20 46 12V-14Q46-22 53-22Z"
    return flash + lens + solid(body, CASING, 2, inside=flat(rounded(44, -34, 48, 21), SILVER), depth=3)


def _hands(skin):
    """One cups the lens; the other grips the camera, with a finger on the shutter."""
    cupping = "M88 40C84 30 84 20 88 12C90 2 96 2 97 11Q104 12 110 8C116 8 115 16 111 22Q105 30 103 43"
    gripping = ("M54 36C50 26 48 16 51 6C52-4 56-14 62-19C67-22 70-17 66-12L63-7Q72-12 78-9Q82-5 78-2Q84 0 81 6"
                "Q83 12 77 14C74 22 71 28 69 39")
    fingers = line("M78-2Q72-3 67 1M81 6Q74 4 69 8", face.skin_line(skin), 1.4)
    return _bare(cupping, face.skin_shadow(skin)) + _bare(gripping, skin) + fingers


def _photographer(skin, shirt, hair):
    stripes = line("".join(f"M-60 {y}Q-6 {y + 14} 44 {y}" for y in (104, 126, 148)), WHITE, 7, 0.7)
    far_arm = place(_bare(ARM, face.skin_shadow(skin), 3), 34, -4) + place(solid(SLEEVE, darker(shirt), 2.2), 22, -3)
    body = (_bare("M-16 20-19 52Q-4 62 12 54L12 26Z", face.skin_shadow(skin))
            + solid(TORSO, shirt, 2.5, inside=stripes + line("M-24 45Q-4 56 16 49", WHITE, 9), depth=5))
    near_arm = (_bare(ARM, skin, 3) + line("M47 79Q51 82 52 87", face.skin_line(skin), 1.6)
                + solid(SLEEVE, shirt, 2.2, inside=line("M29 64Q28 86 14 101", WHITE, 10), depth=3))
    return far_arm + body + near_arm + place(_head(skin, hair) + _camera() + _hands(skin), angle=AIM)


def _short_hair(colour):
    combed = locks.combing([[(10, -44), (-34, -24), (-32, 22)], [(30, -30), (-4, -16), (-16, 18)]], 3, colour)
    shape = "M40-24C30-62-48-60-44-2Q-42 22-26 32Q-16 24-12 10L2 6Q2-10 8-20Q24-28 40-24Z"
    return locks.hair(shape, colour, combed, 3)


def _boy():
    """His cap is on back to front, to keep its peak out of the camera's way."""
    cap = (solid("M-36-22Q-66-22-74-6Q-56-2-38-8Z", darker(RED), 2.2)
           + solid("M-45-8C-52-62 30-70 39-28Q-4-28-45-8Z", RED, 2.5, depth=4) + place(motifs.star(), -6, -39, 0.2))
    return _photographer(TAN, TEAL, _short_hair("#4a2622") + cap)


def _girl():
    colour = "#a8432a"
    flow = locks.combing([[(-40, -48), (-78, -24), (-78, 40)], [(-36, -34), (-56, -14), (-58, 34)]], 2, colour)
    ponytail = locks.hair(PONYTAIL, colour, flow, 3)
    return _photographer(PEACH, ORANGE, ponytail + _short_hair(colour) + place(motifs.bow(YELLOW), -36, -36, 0.4, -48))


def assets():
    pair = place(_boy(), 180, 642) + place(_girl(), 912, 666, (-1, 1))
    yield cut("camera_mans_contest.png", pair, (581, 131), (980, 280))
