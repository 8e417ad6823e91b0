"""The spray, the stencil paper, the cream, the machine, its dots, and the sparkles that reward their use."""

import random

from baker import Particles, piece
from kit import controls, effects, motifs
from kit.draw import cast_shadow, fit, flat, glint, glow, gradient, line, place, rod, solid, tiles
from kit.hints import slanted_hand
from kit.palette import GREEN, PINK, PLUM, SKY, TEAL, VIOLET, WHITE, YELLOW, lighter
from kit.paths import oval, rounded, symmetric
from kit.salon_tools import spray_bottle, steel

NEEDLE = (-115, 115)  # from the middle of the machine's picture
DOTS = {"Dote_1": PINK, "dote_2": YELLOW, "dote_3": GREEN}  # the next, the last reached, those before it


def _spray(squeezed):
    """Sprays to the right, towards the customer."""
    chance = random.Random(4)
    reaches = [chance.uniform(8, 72) for _ in range(34)]
    drops = "".join(solid(oval(reach, reach * chance.uniform(-0.5, 0.5), chance.uniform(1.6, 3.4)), SKY, 0.8)
                    for reach in reaches)
    mist = place(glow(44, 0, 42, 36, WHITE) + drops, 18, -58) if squeezed else ""
    return mist + place(spray_bottle(VIOLET, squeezed), -48, 16, (-0.86, 0.86))


def _paper():
    sheet = "M-140-130H140V92L102 130H-140Z"
    grid = flat(sheet, tiles(line("M0 0H20M0 0V20", VIOLET, 1.2, 0.22), 20, 20))
    tape = solid(rounded(-30, -9, 60, 18, 2), lighter(PINK, 0.45), 1.5,
                 inside=line("M-24 0H30", WHITE, 5, dash="0.1 12"))
    return (cast_shadow(sheet, 4) + flat(sheet, gradient(WHITE, "#efe6ff"), 0.86) + grid + line(sheet, "#b9a2dc", 2.5)
            + line(rounded(-126, -116, 252, 226, 16), VIOLET, 2, 0.5, "8 8")
            + solid("M140 92Q116 98 104 90Q108 112 102 130Z", "#d9c8f7", 2.5, edge="#b9a2dc")
            + place(tape, -122, -116, angle=-38) + place(tape, 122, -116, angle=38))


def _gloved_hand():
    glove = "#7fcdf0"
    hand = ("M-30 62C-44 48-58 30-70 6C-76-8-60-16-51-4L-36 14-46-52C-48-68-27-71-24-55L-17-20-16-76"
            "C-16-92 6-92 6-76L7-20 16-68C19-83 39-79 37-64L30-14 45-44C52-57 68-49 63-36C50-4 48 34 30 62Z")
    swirl = ("M-27 8C-38-4-26-14-18-13C-22-26-8-28-2-30Q4-34 2-42C16-36 20-24 16-14C32-14 36 2 26 10Q0 22-27 8Z")
    cream = solid(swirl, "#ffe3ef", 2.5, fill=gradient(WHITE, "#ffe3ef"), edge="#d98cb0",
                  inside=line("M-18-13Q0-4 16-14M-22 2Q0 12 22 0", "#eab0cc", 2.5))
    cuff = solid(rounded(-37, 58, 74, 24, 10), lighter(glove, 0.3), depth=3)
    return place(solid(hand, glove, depth=5) + cuff + place(cream, 0, 20), angle=18)


def _machine():
    """Upright, with the point of the needle at the origin."""
    needle = line("M0 0V-30", "#5d6680", 3) + steel(symmetric("M0-16L4-16L13-50L0-50"), 2.5)
    ribs = "".join(line(f"M-24 {y}H24", PLUM, 2.5, 0.4) for y in range(-118, -54, 11))
    grip = solid(rounded(-20, -128, 40, 82, 14), TEAL, depth=5, inside=ribs) + glint("M-11-116V-62", 3.5)
    windings = "".join(line(f"M{x}-20V20", "#b56a14", 1.5, 0.7) for x in range(20, 70, 5))
    coil = solid(rounded(14, -15, 58, 30, 7), "#f5a14e", 2.5, inside=windings, depth=3) + glint("M22-7H62", 3)
    frame = solid("M-20-136Q-24-146-14-150L62-156Q70-156 70-166V-226Q70-236 60-238L20-244Q12-254 22-260L76-256"
                  "Q94-252 94-234V-150Q94-132 76-132L16-122Q-16-120-20-136Z", PINK, depth=4)
    cord = rod("M92-190C126-190 128-156 116-136", VIOLET, 6, 2)
    return (needle + rod("M0-130V-232", "#d5dbe8", 6, 2) + cord + place(coil, 0, -176) + place(coil, 0, -212)
            + steel(rounded(-10, -240, 24, 82, 7), 2.5) + grip + frame + motifs.gold(oval(20, -250, 12), 2.5, depth=2)
            + place(motifs.heart(YELLOW), 78, -146, 0.3, -30))


def _dot(colour):
    return flat(oval(0, 0, 10), PLUM) + solid(oval(0, 0, 7.6), colour, 2.2, edge=WHITE)


def assets():
    machine = place(_machine(), *NEEDLE, 0.88, 33)
    yield piece("button_tattoo.png", controls.plate(140), (140, 140))
    yield piece("sprey_thumb_tattoo.png", fit(_spray(False), 84, 88), (110, 120))
    yield piece("sprey_01_tattoo.png", _spray(False), (210, 210))
    yield piece("sprey_04_tattoo.png", _spray(True), (210, 210))
    yield piece("Batter_paper_tattoo.png", _paper(), (304, 286))
    yield piece("hand_tattoo.png", _gloved_hand(), (200, 200))
    yield piece("Tattoo_machine_thumb_tattoo.png", place(fit(machine, 84, 84), -3, 0), (110, 120))
    yield piece("Tattoo_machine_tattoo.png", machine, (240, 240))
    yield piece("Pointing_hand_tattoo.png", slanted_hand(), (100, 108))
    yield piece("Indicator_tattoo.png", "", (120, 120))
    for name, colour in DOTS.items():
        yield piece(f"{name}_tattoo.png", _dot(colour), (20, 20))

    screen = (1024, 700)
    yield Particles("cleanParticles.plist", 0.3, effects.stars(colours=effects.PARTY, burst=20, speed=(260, 620)),
                    effects.bubbles(area=(260, 220), life=(0.6, 1.1)), effects.twinkles(area=(420, 340), rate=40))
    yield Particles("successSparkle_fullScreen.plist", 2.5,
                    effects.twinkles(area=screen, burst=30, rate=46, speed=(0, 40), size=(28, 64)),
                    effects.stars(colours=effects.PARTY, burst=46, speed=(300, 1000), life=(1.1, 1.8)),
                    effects.hearts(area=screen, burst=8, rate=12, speed=(10, 60)))
