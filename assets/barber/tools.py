"""The tools, their buttons, the cream tray and the clock. A dragged tool's working end lies on the game's probe."""

from baker import Picture, game_table, piece
from kit import controls, motifs, salon_tools
from kit.draw import around, both_sides, fit, flat, glint, gradient, line, place, rod, solid
from kit.locks import curly_edge
from kit.motifs import gold
from kit.palette import BLUE, CREAM, GOLD, GREEN, INK, ORANGE, PEACH, PINK, PLUM, RED, TEAL, VIOLET, WHITE
from kit.paths import oval, rounded, symmetric
from kit.salon_tools import steel

from . import beards, earrings, haircuts
from .features import CLAY, SKIN_LINE, brows, head

HAND_TOOL = (220, 250)
BUTTON = 152
ICON_PLACES = game_table("activities/salon/barber/barber_tables.hpp", "kIconPlaces")
# Pictures that are never drawn: the game uses only their boxes.
TARGETS = {
    "BVL_skin_dark_part.png": (40, 40), "BVL_Black_mask.png": (280, 260), "BVL_comb_hair.png": (320, 300),
    "BVL_Trimmer_hair.png": (400, 300), "BVL_scissor_hair.png": (380, 340), "BVL_water_beard.png": (340, 320),
    "BVL_stetner_beard.png": (360, 340),
}


def _cucumber():
    seeds = around(flat(oval(0, -11, 2, 4), "#8fcf6a"), 7)
    return solid(oval(0, 0, 24), GREEN, 2.5) + flat(oval(0, 0, 19.5), "#e6f8cf") + seeds


def _dollop():
    swirl = "M-50 14C-60-6-40-16-30-16-34-34-12-38-2-40Q8-44 6-56C26-50 32-34 28-20 50-22 60-2 50 14Z"
    folds = line("M-30-16Q0-6 28-20M-6-38Q8-32 22-38", "#4fae7c", 2.5)
    return solid(swirl, CLAY, depth=5, inside=folds) + glint("M-42 0Q-38-8-28-7", 3.5)


def cream_jar():
    pot = solid(symmetric("M0-8L56-8C68 10 66 50 50 62Q30 68 0 68"), VIOLET, depth=8)
    label = solid(rounded(-36, 14, 72, 42, 14), CREAM, 2) + place(_cucumber(), 0, 35, 0.72)
    return place(_dollop(), 0, -16) + pot + label + gold(rounded(-60, -12, 120, 18, 8), depth=3) + glint("M-53 20V42")


def creamed_hand():
    outline = ("M-22 56C-34 44-48 28-58 8Q-62-4-53-5C-44-4-38 8-29 14L-39-46Q-40-57-32-58T-22-48L-16-16-16-64"
               "Q-15-73-7-73T2-64L3-16 10-58Q12-67 20-65T26-55L21-12 33-38Q37-46 43-43T47-32C38-6 38 30 24 56Z")
    cuff = solid(rounded(-29, 50, 60, 20, 7), WHITE, depth=3, inside=line("M-30 60H32", RED, 4))
    return place(solid(outline, PEACH, depth=4, edge=SKIN_LINE) + cuff + place(_dollop(), 2, 22, 0.58), angle=-18)


def trimmer():
    teeth = "".join(steel(rounded(x - 2.6, -98, 5.2, 24, 2.5), 1.6) for x in range(-28, 29, 8))
    blade = steel(symmetric("M0-84L34-84L30-52L0-52"), depth=3)
    grip = solid(symmetric("M0-36L14-36C18 0 14 40 10 66Q0 74 0 72"), PLUM, 2, fill=gradient("#7a4585", PLUM))
    body = solid(symmetric("M0-68Q22-68 35-58C40-20 26 10 26 60C26 84 14 94 0 94"), RED, depth=7, inside=grip)
    switch = gold(rounded(-7, -22, 14, 28, 7), 2) + line("M-6 26H6M-6 36H6M-5 46H5", WHITE, 2.5, 0.6)
    return teeth + blade + body + switch + glint("M-27-48Q-28-20-22 4")


def foam_can(pressed=False):
    """Sprays to the left."""
    puff = f"M0-16{curly_edge([(0, -16), (19, 0), (0, 15), (-19, 0), (0, -16)], 6)}Z"
    label = (flat(rounded(-40, -14, 80, 78), WHITE) + line("M-40-12H40M-40 62H40", RED, 6)
             + place(solid(puff, "#cfe8fa", 2, fill="#eaf6ff", edge="#6aa9d8"), 0, 13)
             + place(beards.moustache("handlebar"), 0, 22, 0.22))
    button = place(solid(rounded(-36, -92, 26, 11, 4), WHITE, 2.5) + solid(rounded(-15, -100, 30, 32, 7), RED, depth=3),
                   0, 6 if pressed else 0)
    can = steel("M-34-46C-32-82 32-82 34-46Z") + solid(rounded(-36, -48, 72, 140, 8), BLUE, inside=label, depth=8)
    rims = steel(rounded(-38, -52, 76, 9, 4), 2.5) + steel(rounded(-38, 86, 76, 10, 4), 2.5)
    return button + can + rims + glint("M-26-34V-22")


def straightener():
    plate = gold(rounded(-5, -226, 13, 92, 4), 2.5)
    arm = solid("M4 4C-2-60 2-140 4-228Q6-240 18-236C34-226 34-140 26-90Q22-40 22 4Z", PINK, depth=5)
    jaw = place(plate + arm + glint("M13-216Q16-180 13-146", 3.5), -4, 0, angle=5)
    cord = rod("M0 16C0 50-40 50-36 28S-64 16-70 44", PLUM, 5, 1.5)
    lamp = solid(oval(17, -80, 5), "#8dff8a", 1.5)
    return place(cord + both_sides(jaw) + lamp + solid(oval(0, 0, 22), PLUM, depth=3) + gold(oval(0, 0, 8), 2), 0, 90)


def cream_tray():
    """A silver tray that a hand holds out from the right."""
    arm = (solid("M-46 22C-30 52 10 64 52 74L70 38C50 34 40 22 30 16Z", PEACH, depth=4, edge=SKIN_LINE)
           + line("M-22 30Q-10 46 8 52M2 30Q12 40 26 44", SKIN_LINE, 2.5)
           + solid("M66 28 160 52V114L44 82Z", "#eef2fa", depth=5) + line("M80 34 58 84", RED, 5))
    tray = (steel("M-116-8C-110 44 110 44 116-8Z") + steel(oval(0, -10, 118, 30))
            + line(oval(0, -10, 102, 22), "#9aa6c0", 2))
    slices = "".join(place(_cucumber(), x, y, (0.95, 0.55)) for x, y in ((-82, -12), (-66, 0), (68, -4)))
    return arm + tray + flat(oval(-8, -10, 56, 11), PLUM, 0.15) + slices


def clock_dial():
    quarters = around(line("M0-50V-41", PLUM, 4), 4)
    return solid(oval(0, 0, 56), CREAM, 0) + around(line("M0-50V-45", PINK, 2.5), 12) + quarters


def clock_case():
    """The alarm clock's body, clear in the middle but for the pin."""
    dome = gold("M-32-78C-32-112 32-112 32-78Z", depth=4)
    bell = place(gold(oval(0, -106, 7)) + rod("M0-70V-84", GOLD, 6) + dome, angle=36)
    foot = rod("M42 58 58 86", GOLD, 10)
    hammer = rod("M0-72V-92M-9-93H9", GOLD, 5)
    ring = rod(oval(0, 0, 66), RED, 17, 3) + line(oval(0, 0, 56), "#ffe07a", 4)
    return both_sides(bell + foot) + hammer + ring + glint("M-42-16Q-36-36-16-42", 5, 0.8) + gold(oval(0, 0, 7), 2)


def _clock_hand(name, length, colour):
    pointer = symmetric(f"M0 {1 - length}L5 {12 - length}L2 0L0 0")
    return Picture(name, solid(pointer, colour, 1.2), (-7, -length, 14, length))


def _icons():
    beard = beards.STYLES[3]
    haircut = head() + brows() + haircuts.STYLES[2]
    pair = both_sides(place(earrings.STYLES[1] + place(motifs.gem(TEAL), scale=0.2), 27))
    return [cream_jar(), place(salon_tools.comb(ORANGE), angle=-35), place(trimmer(), angle=30),
            place(salon_tools.scissors(TEAL), angle=30), place(foam_can(), angle=20), salon_tools.spray_bottle(GREEN),
            salon_tools.dryer(VIOLET), place(straightener(), angle=40), beard, haircut, pair]


def assets():
    for name, size in TARGETS.items():
        yield piece(name, "", size)

    yield piece("BVL_thumb_button.png", controls.plate(BUTTON), (BUTTON, BUTTON))
    for number, (icon, (x, y)) in enumerate(zip(_icons(), ICON_PLACES), 1):
        centred = place(fit(icon, 92, 96), BUTTON / 2 - x, y - BUTTON / 2)
        yield piece(f"BVL_thumb_item_{number}.png", centred, (120, 120))
    yield piece("BVL_side_panel.png", controls.panel(160, 530), (160, 530))
    yield piece("Panel_Next_button.png", controls.page_arrow(84, 56), (90, 70))

    yield piece("BVL_cream_panel_hand.png", cream_tray(), (320, 240))
    yield piece("BVL_cream_use.png", cream_jar(), (150, 156))
    yield piece("BVL_use_hand.png", creamed_hand(), (156, 160))
    yield piece("BVL_use_comb.png", place(salon_tools.comb(ORANGE), scale=0.9, angle=-20), (184, 124))
    yield piece("BVL_use_trimmer.png", place(trimmer(), angle=-20), HAND_TOOL)
    yield piece("BVL_stetner_use.png", place(straightener(), angle=22), (260, 300))
    yield piece("BVL_dryer_use.png", salon_tools.dryer(VIOLET), (320, 280))
    for frame, working in ((1, False), (2, True)):
        scissors = salon_tools.scissors(TEAL, 5 if working else 18)
        yield piece(f"BVL_Scissor_use{frame}.png", place(scissors, angle=-20), HAND_TOOL)
        yield piece(f"beard_sprey_0{frame}.png", place(foam_can(working), -16, -4, angle=-12), HAND_TOOL)
        yield piece(f"BVL_Water_Spray{frame}.png", salon_tools.spray_bottle(GREEN, working), HAND_TOOL)

    yield piece("BVL_clock.png", clock_dial(), (114, 114))
    yield piece("BVL_overlay.png", place(clock_case(), 2, 1.8), (220, 230))
    yield _clock_hand("BVL_hand1.png", 32, INK)
    yield _clock_hand("BVL_hand2.png", 45, RED)
