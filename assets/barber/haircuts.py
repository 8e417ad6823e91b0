"""The nine haircuts, and the mane that the customer arrives with."""

from kit.draw import both_sides, flat, gradient, line, masked, solid
from kit.locks import combing, curls, curly_edge, hair, lock, locks, shaggy_edge, stray
from kit.palette import RED, TEAL, WHITE, darker, mix
from kit.paths import rounded, symmetric

from .features import HAIR, SKIN

SIDEBURN = "L155 0L154 28L138 28L139 0C140-30 136-60 122-84"
CAP = symmetric(f"M0-204C100-204 162-150 160-50{SIDEBURN}C114-100 118-118 104-130Q50-146 0-138")
SHADOWED = darker(HAIR, 0.2)


def _tapered_off(art):
    """The sideburns fade out, into a beard or into bare skin."""
    box = -200, -260, 400, 300
    fade = gradient(WHITE, "#000", start=(0, -14), end=(0, 24), in_place=True)
    return masked(art, flat(rounded(*box), fade), box)


def _short_sides():
    grain = combing([[(100, -186), (146, -130), (156, -30)], [(90, -140), (128, -96), (143, -10)]], 3, HAIR)
    return _tapered_off(hair(CAP, HAIR, both_sides(grain), depth=4))


def _faded_sides():
    clipped_close = gradient(mix(HAIR, SKIN, 0.15), mix(HAIR, SKIN, 0.62), mix(HAIR, SKIN, 0.25))
    return _tapered_off(solid(CAP, HAIR, 2.5, fill=clipped_close, edge=darker(HAIR, 0.2)))


def _side_parting():
    down = combing([[(-88, -204), (-140, -170), (-162, -80)], [(-84, -144), (-122, -130), (-152, -84)]], 3, HAIR)
    short = hair("M-80-134C-92-160-96-190-84-212C-142-204-178-140-160-54C-148-96-124-126-80-134Z", HAIR, down, 5)
    grain = combing([[(-86, -196), (-20, -248), (90, -236), (164, -140)],
                     [(-82, -160), (-10, -200), (90, -180), (160, -90)],
                     [(-76, -136), (-10, -150), (70, -124), (130, -116)]], 7, HAIR)
    swept = hair("M-82-132C-106-172-98-216-56-240C-8-266 82-258 130-218C174-184 180-120 159-54C150-88 138-106 120-118"
                 "C66-100 0-152-82-132Z", HAIR, grain)
    return _short_sides() + short + swept + lock([(-40, -176), (16, -156), (46, -126), (40, -98)], 30, HAIR)


def _pompadour():
    grain = combing([[(-104, -130), (-134, -190), (-100, -256), (-30, -284)],
                     [(-10, -132), (-34, -190), (10, -250), (80, -276)],
                     [(104, -128), (110, -160), (126, -190), (140, -220)]], 9, HAIR)
    roll = hair("M-110-122C-150-160-148-236-92-270C-40-302 50-298 122-272Q112-262 110-256C156-232 152-160 110-122"
                "C70-146 30-138 0-128-30-140-70-144-110-122Z", HAIR, grain, 10)
    return _faded_sides() + roll + lock([(10, -170), (-14, -134), (-8, -104), (14, -98)], 20, HAIR)


def _spikes():
    crown = [(-158, -84), (-146, -170), (-84, -226), (0, -242), (84, -226), (146, -170), (158, -84)]
    fringe = [(124, -112), (70, -140), (0, -146), (-70, -140), (-124, -112)]
    outline = f"M-158-84{shaggy_edge(crown, 11, 46, 0.25)}L124-112{shaggy_edge(fringe, 6, 20, -0.3)}Z"
    grain = both_sides(combing([[(4, -140), (4, -210), (10, -290)], [(70, -136), (104, -190), (140, -250)],
                                [(124, -112), (156, -124), (196, -140)]], 7, HAIR))
    tufts = [[(-84, -140), (-108, -176), (-116, -218)], [(0, -150), (-4, -200), (14, -250)],
             [(84, -140), (106, -174), (132, -204)]]
    return _short_sides() + hair(outline, HAIR, grain, depth=4) + locks(tufts, 5, 40, HAIR)


def _curly_mop():
    crown = [(-152, -14), (-186, -100), (-156, -204), (-64, -262), (64, -262), (156, -204), (186, -100), (152, -14)]
    fringe = [(152, -14), (132, -74), (84, -116), (0, -126), (-84, -116), (-132, -74), (-152, -14)]
    mop = f"M-152-14{curly_edge(crown, 15)}{curly_edge(fringe, 10)}Z"
    return _short_sides() + hair(mop, HAIR, curls((-200, -270, 400, 260), 38, HAIR))


def _mohawk():
    ridge = [(-52, -136), (-62, -200), (-32, -246), (32, -246), (62, -200), (52, -136)]
    dyed = gradient((0.1, "#5fe0d8"), (0.36, TEAL), (0.7, HAIR))
    grain = both_sides(combing([[(3, -124), (3, -200), (6, -290)], [(44, -136), (58, -180), (84, -226)]], 4, HAIR))
    crest = hair(f"M-52-136{shaggy_edge(ridge, 9, 38, 0.3)}Q20-132 0-118Q-20-132-52-136Z", HAIR, grain, 4, dyed)
    razor_lines = both_sides(line("M84-172 112-156 108-146 140-118M126-100 150-76", SKIN, 4.5))
    return _faded_sides() + razor_lines + crest


def _parted_half(tip):
    """The right half of hair that falls from a middle parting to the height `tip`."""
    grain = combing([[(4, -214), (96, -216), (162, -130), (172, tip)],
                     [(2, -146), (56, -150), (112, -90), (146, tip)]], 6, HAIR)
    return hair(f"M0-212C60-250 182-206 178-70Q176 {tip - 20} 190 {tip}Q166 {tip + 4} 156 {tip - 14}L150 {tip + 12}"
                "C104-50 104-100 56-136Q26-156 0-136Z", HAIR, grain)


def _flat_top():
    bristles = combing([[(124, -124), (134, -190), (138, -252)], [(4, -140), (4, -200), (4, -256)]], 7, HAIR)
    block = symmetric("M0-250Q60-250 112-242Q136-238 138-214C140-180 146-150 144-122Q124-130 112-120"
                      "Q106-134 90-136Q40-142 0-134")
    return _faded_sides() + hair(block, HAIR, both_sides(bristles))


def _swept_fringe():
    dome = hair(symmetric("M0-244C120-254 180-170 168-60L156-20Q140-110 0-140"), HAIR)
    fringe = [[(70, -212), (-50, -216), (-146, -160), (-186, -70)], [(76, -206), (0, -180), (-64, -126), (-116, -84)],
              [(84, -204), (70, -160), (44, -122), (6, -92)]]
    other_side = [[(76, -208), (146, -170), (182, -84)], [(78, -204), (110, -150), (124, -88)]]
    crown = lock([(70, -210), (84, -246), (120, -262)], 26, HAIR) + lock([(70, -210), (62, -250), (76, -278)], 22, HAIR)
    return _short_sides() + crown + dome + locks(other_side, 3, 46, HAIR) + locks(fringe, 6, 54, HAIR)


def _pulled_back():
    grain = both_sides(combing([[(150, -50), (140, -150), (30, -216)], [(70, -136), (56, -180), (14, -216)],
                                [(4, -138), (4, -180), (2, -216)]], 7, HAIR))
    scalp = symmetric(f"M0-218C104-218 168-156 161-50{SIDEBURN}C114-100 116-118 102-130Q44-146 0-130")
    return _tapered_off(hair(scalp, HAIR, grain)) + solid(rounded(-32, -230, 64, 18, 9), RED, depth=3)


def top_knot():
    grain = combing([[(22, -220), (50, -256), (24, -296)], [(2, -220), (6, -260), (2, -298)]], 3, HAIR)
    return hair(symmetric("M0-300C44-302 66-274 56-246Q48-224 24-216L0-216"), HAIR, both_sides(grain), 5)


def long_back():
    grain = combing([[(176, -40), (186, 90), (196, 210)], [(90, 60), (96, 160), (100, 240)]], 5, SHADOWED)
    fall = symmetric("M0-200C130-200 190-120 190 0C190 80 214 130 206 190Q200 236 150 246L0 230")
    return hair(fall, SHADOWED, both_sides(grain))


def long_locks():
    """Those on the right of the picture."""
    return locks([[(152, -80), (194, 30), (200, 130), (232, 214)], [(150, -50), (184, 50), (178, 150), (190, 256)]],
                 2, 36, HAIR)


# What each haircut shows in front of the head.
STYLES = [_side_parting(), _pompadour(), _spikes(), _curly_mop(), _mohawk(),
          _short_sides() + both_sides(_parted_half(-14)), _swept_fringe(), _pulled_back(), _flat_top()]


def mane():
    """The unkempt hair that sticks out from behind the first haircut."""
    right = [(0, -246), (104, -232), (176, -152), (190, -40), (178, 60), (150, 120)]
    left = [(-150, 120), (-178, 60), (-188, -40), (-172, -150), (-96, -226), (0, -246)]
    outline = f"M0-246{shaggy_edge(right, 10, 34, 0.55)}L-150 120{shaggy_edge(left, 10, 34, -0.6)}Z"
    grain = both_sides(combing([[(0, -200), (20, -250), (60, -280)], [(110, -170), (170, -170), (216, -130)],
                                [(140, -70), (186, -30), (216, 30)], [(130, 20), (160, 80), (176, 140)]], 12, HAIR))
    strays = (stray([(-10, -250), (-22, -282), (-6, -294), (-2, -280), (-26, -272)], HAIR)
              + stray([(150, -190), (176, -236), (196, -244), (190, -258)], HAIR)
              + stray([(-160, -170), (-176, -206), (-196, -212), (-190, -228)], HAIR))
    return strays + hair(outline, darker(HAIR, 0.08), grain, depth=4)
