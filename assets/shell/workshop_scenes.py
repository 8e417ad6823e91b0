"""Little pictures of the activities that are about things. Each fills 212 x 200 about the origin."""

from kit import furnishings, motifs
from kit.draw import both_sides, fit, flat, glint, glow, gradient, line, place, rod, solid, tiles
from kit.motifs import gold, sparkle
from kit.ornaments import cherry
from kit.palette import (BLUE, GOLD, GREEN, ORANGE, PINK, PLUM, RED, ROSE, SILVER, SKY, TEAL, VIOLET, WHITE, WOOD,
                         YELLOW, darker, lighter)
from kit.paths import oval, rounded, symmetric
from kit.salon_tools import scissors

from . import furniture


def _table(colour=WHITE):
    return solid(rounded(-120, 62, 240, 60), colour, 2)


def _spool(colour):
    return (solid(rounded(-9, -24, 18, 24), colour, 1.5, inside=line("M-9-17 9-20M-9-10 9-13M-9-3 9-6", WHITE, 1, 0.6))
            + solid(rounded(-12, -28, 24, 5, 2) + rounded(-12, -2, 24, 5, 2), WOOD, 1.2))


def garment():
    body = "M-72-40Q-72-54-56-54C-20-46 10-46 44-54Q70-56 70-28V50H26C34 20 34-14 8-14H-38V2Q-38 8-46 8H-64Q-72 8-72 0Z"
    cloth = "M-92 40Q-50 30-6 42C4 60-6 76 2 92Q-24 84-44 94T-96 88C-86 70-100 58-92 40Z"
    dots = flat(cloth, tiles(flat(oval(5, 5, 2.6), WHITE), 13, 13, 30))
    return (_table("#f2cfa4") + place(_spool(PINK), 36, -54) + line("M28-68Q-20-76-56-54", PINK, 1.5)
            + gold(oval(76, -22, 9, 24), 2) + solid(rounded(-84, 46, 168, 20, 7), darker(TEAL, 0.1), 2.5)
            + solid(body, TEAL, 2.5, depth=6) + glint("M-60-44Q-20-36 20-40", 3.5) + gold(oval(49, -14, 10), 2)
            + place(motifs.flower(WHITE), 50, 24, 0.26) + line("M-30-26H24", YELLOW, 2, dash="6 5")
            + solid(cloth, PINK, 2, depth=4, inside=dots) + rod("M-55 10V38M-62 39H-46", SILVER, 3, 1.2)
            + place(fit(scissors(PINK), 44, 64), 52, 66, 1, -75) + sparkle(-40, -82, 10))


def shoes():
    heel = "M44-14C60-18 76-30 78-38 84-10 66 10 64 62H55C56 30 56 8 44-14Z"
    upper = ("M66-70C84-56 86-30 72-12 40-6 24 24 2 50-8 62-60 64-84 60-98 56-84 40-50 22"
             "C-36 34-18 28-4 12 18-14 36-50 66-70Z")
    lining = "M-50 22C-16 0 20-44 66-70 50-30 10 40-30 36Z"
    sole = "M-88 58C-60 65-8 63 3 51 24 24 40-5 70-11"
    cushion = "M-98 58Q0 42 98 58 88 72 98 90 0 100-98 90-88 72-98 58Z"
    return (solid(cushion, lighter(VIOLET, 0.2), 2.5, depth=5) + gold(heel, 2) + solid(lining, "#ffe2c8", 2)
            + solid(upper, RED, 2.5, depth=6) + rod(sole, GOLD, 2.5, 1) + glint("M64-56Q44-36 32-16", 4)
            + line("M64-66C46-46 20-12-2 14", WHITE, 5.5, dash="0.1 7")
            + place(motifs.bow(WHITE), -50, 28, 0.5, -24) + place(motifs.gem(SKY), -51, 25, 0.15)
            + sparkle(-56, -36, 16) + sparkle(-24, -66, 10) + sparkle(34, 38, 8))


def dress_up():
    def hung(colour, trim, x, y, scale):
        hanger = rod("M-28 8 0-8 28 8M0-8V-16C12-20 6-32-4-27", GOLD, 3, 1.2)
        return place(hanger + furniture.gown(colour, trim), x, y, scale)

    return (rod("M-110-88H110", WHITE, 5, 1.5) + hung(GOLD, WHITE, -66, -72, 0.58) + hung(TEAL, WHITE, 66, -72, 0.58)
            + hung(PINK, "#fff2b8", 0, -68, 0.74))


def necklace():
    bust = symmetric("M0-88L24-88C22-54 30-44 78-30C92-24 86 0 70 24C54 50 36 62 30 74L52 90L0 90")
    strands = (((-34, 34), -50, 26, 0.11, 9), ((-52, 52), -38, 56, 0.14, 13))
    pearls = ""
    for (left, right), top, sag, size, count in strands:
        for index in range(count):
            share = index / (count - 1)
            x = left + (right - left) * (3 * share ** 2 - 2 * share ** 3 + share) / 2
            pearls += place(motifs.pearl(), x, top + sag * 4 * share * (1 - share), size)
    pendant = place(gold(motifs.HEART, 4) + place(motifs.heart(PINK), scale=0.76), 0, 42, 0.5)
    return (_table() + solid(bust, darker(VIOLET, 0.1), 2.5, depth=8) + gold(oval(0, -88, 24, 6), 2) + pearls + pendant
            + place(motifs.gem(TEAL), -76, 64, 0.34) + place(motifs.gem(RED, 6), 76, 66, 0.3) + sparkle(62, -58, 12)
            + sparkle(-62, -56, 9))


def contest():
    beams = both_sides(flat("M-80-110-30 80H70Z", "#fff8c9", 0.45))
    cup = (both_sides(rod("M36-40C74-52 66 0 24 8", GOLD, 6, 2))
           + gold(symmetric("M0-50L42-50C44-6 28 14 8 22Q4 38 22 46L0 46"), 2.5, depth=6) + glint("M-30-38Q-28-12-18 0")
           + place(motifs.star(PINK), 0, -20, 0.38) + solid(rounded(-32, 44, 64, 22, 4), PLUM, 2)
           + gold(rounded(-16, 50, 32, 9, 2), 1))
    confetti = "".join(place(flat(rounded(-4, -2, 8, 4), colour), x, y, 1, x * 7) for x, y, colour in (
        (-50, -70, YELLOW), (48, -72, SKY), (-56, 22, WHITE), (58, 26, PINK), (-40, 46, SKY), (44, 48, YELLOW)))
    return (beams + _table(ROSE) + both_sides(place(furnishings.curtain(130, 440, RED), -110, -120, 0.44)) + cup
            + place(motifs.crown(TEAL), 0, -74, 0.56) + confetti)


def _scoop(colour):
    ball = "M-30 4C-38-44 38-44 30 4 40 14 26 22 18 15 12 26 2 22-2 16-10 24-18 20-20 15-30 22-40 12-30 4Z"
    return solid(ball, colour, 2, depth=5) + glint("M-20-10Q-18-22-7-24", 3.5)


def ice_cream():
    wafer = "M-28 0H28L4 70Q0 76-4 70Z"
    cone = solid(wafer, "#eeb264", 2, depth=4, inside=flat(wafer, tiles(line("M0 0H12M0 0V12", WOOD, 2.5), 12, 12, 45)))
    sprinkles = "".join(line(f"M{x} {y}l4 {x % 5 - 2}", colour, 2.5) for x, y, colour in (
        (-14, -2, WHITE), (2, -14, YELLOW), (13, -4, BLUE), (-1, 2, GREEN), (12, -18, WHITE)))
    double = cone + _scoop("#8fe3c0") + place(_scoop(ROSE) + sprinkles, 0, -32, 0.9) + place(cherry(), 0, -56)
    awning = "".join(solid(f"M{x}-130h32v48a16 14 0 0 1-32 0Z", (PINK, WHITE)[index % 2], 1.5, edge=PINK)
                     for index, x in enumerate(range(-112, 112, 32)))
    return (awning + _table(lighter(SKY)) + place(cone + _scoop("#9a5a38") + sprinkles, -66, 20, 0.8, -14)
            + place(cone + _scoop(YELLOW) + sprinkles, 66, 20, 0.8, 14)
            + place(double, 0, 8, 1.05))


def _banknote():
    return (solid(rounded(-26, -15, 52, 30, 3), GREEN, 1.8) + line(rounded(-21, -10.5, 42, 21, 3), WHITE, 1.2)
            + place(motifs.star(WHITE), scale=0.16))


def cash_machine():
    keys = "".join(solid(rounded(-42 + 15 * column, -2 + 11 * row, 12, 8, 2), WHITE, 1)
                   for column in range(3) for row in range(3))
    screen = solid(rounded(-42, -68, 84, 56, 8), SKY, 3, fill=gradient("#e4f9ff", SKY), edge=PLUM)
    return (_table() + solid(rounded(-58, -88, 116, 172, 18), BLUE, 2.5, depth=7) + screen + glow(0, -40, 34)
            + place(motifs.coin(), 0, -40, 0.44) + keys + solid(rounded(16, 4, 22, 26, 3), ORANGE, 1.5)
            + gold(rounded(21, 14, 8, 9, 2), 1) + line("M12 3H42", PLUM, 5) + line("M-32 44H32", PLUM, 9)
            + place(_banknote(), 0, 60, 1.05) + place(_banknote(), -80, -6, 0.8, -30)
            + place(_banknote(), 82, -30, 0.75, 35)
            + "".join(place(motifs.coin(), x, y, 0.3) for x, y in ((-78, 62), (72, 66), (86, 44)))
            + sparkle(-76, -52, 10))
