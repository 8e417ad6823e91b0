"""The five pictures of the big screen, about its centre. They are also squeezed into the upright photo."""

import random

from kit import motifs
from kit.draw import around, both_sides, clipped, flat, glint, glow, gradient, line, place, radial, rod, solid
from kit.ornaments import CRESCENT
from kit.palette import GOLD, GREEN, INK, ORANGE, PINK, ROSE, SKY, TEAL, VIOLET, WHITE, YELLOW, lighter
from kit.paths import oval, rounded, star, symmetric, tapered
from kit.scenery import CLOUD, rainbow

from .theatre import bulb

SIZE = (640, 400)
SCREEN = rounded(-320, -200, *SIZE)


def _strewn(art, count, seed, least, most):
    chance = random.Random(seed).uniform
    return "".join(place(art, chance(-305, 305), chance(-185, 185), chance(least, most)) for _ in range(count))


def _starburst():
    rays = around(flat("M0 0-52-400H52Z", WHITE, 0.24), 12)
    stars = "".join(place(motifs.star(colour), x, y, size, x / 12) for x, y, size, colour in (
        (-250, -125, 0.6, YELLOW), (-265, 20, 0.4, SKY), (-225, 135, 0.55, YELLOW), (-130, 150, 0.3, SKY)))
    return (flat(SCREEN, radial("#ffd98a", "#f75fa8", "#9a4fd6", radius=0.75)) + rays
            + both_sides(stars) + glow(0, 0, 170)
            + solid(star(0, 0, 128, waist=0.52), PINK, 7, edge=WHITE) + place(motifs.star(), 0, -7, 1.7))


def _rainbow():
    bow = place(rainbow(260, 22, legs=40), 0, 130)
    cloud = place(solid(CLOUD, WHITE, 1.4, fill=gradient(WHITE, "#e6ecff"), edge="#b9c8f2"), -3, 22, 1.4)
    meadow = solid("M-330 140Q-160 90 0 140T330 130V210H-330Z", lighter(GREEN), 2.5)
    flowers = "".join(place(motifs.flower((ROSE, WHITE, YELLOW)[n % 3], ORANGE), n * 56, 166 - n % 2 * 12, 0.28)
                      for n in range(-5, 6))
    return (flat(SCREEN, gradient("#7fd0fa", "#eafaff")) + bow + meadow + flowers
            + both_sides(place(cloud, 210, 70, 1.15) + place(cloud, 240, -135, 0.65))
            + place(motifs.butterfly(PINK), 0, 50, 0.7, 14))


def _city():
    def tower(x, height, colour):
        windows = "".join(rounded(x - 19 + column * 15, 212 - height + row * 22, 8, 12, 2)
                          for row in range(height // 22) for column in range(3) if (row * 2 + column + x) % 5)
        outline = symmetric(f"M{x} {160 - height}L{x + 8} {188 - height}L{x + 28} {200 - height}L{x + 28} 200", x)
        return solid(outline, colour, 2) + flat(windows, "#ffe98a")

    heights = (150, 210, 120, 170, 110, 190, 130, 100, 180, 230, 140)
    towers = "".join(tower(n * 60 - 300, h, ("#7a5cd6", "#a565d0")[n % 2]) for n, h in enumerate(heights))
    moon = glow(0, -110, 100) + place(solid(CRESCENT, YELLOW, 2.5, depth=4), 0, -110)
    spark = line("M0-18V-44", WHITE, 3) + flat(oval(0, -52, 3.5), YELLOW)
    return (flat(SCREEN, gradient("#3d3a9e", "#8a62d8", "#ffa8c8")) + _strewn(motifs.sparkle(0, 0), 46, 3, 0.2, 0.6)
            + moon + both_sides(place(around(spark, 12), 225, -125)) + towers)


def _beach():
    frond = solid(tapered([(0, 0), (50, -26), (104, 4)], [4, 30, 0]), GREEN, 2.5)
    palm = (solid(tapered([(286, 200), (280, 50), (236, -90)], [30, 22, 14]), "#c98a52", 2.5, depth=4)
            + "".join(place(frond, 236, -90, (side, 1), side * turn) for side in (1, -1) for turn in (36, -6, -48))
            + solid(oval(226, -80, 10) + oval(246, -78, 10), "#8a5a36", 2))
    ripples = glint("M-70 62H70M-46 82H46M-24 102H24M-220 80q14-10 28 0t28 0M160 96q14-10 28 0t28 0", 5)
    return (flat(SCREEN, gradient("#ff9dc0", "#ffd98a", "#ffd98a")) + glow(0, 20, 220)
            + solid(oval(0, 20, 84), YELLOW, 0) + flat(rounded(-320, 44, 640, 160), gradient("#4cc9d6", "#b0f0ea"))
            + ripples + solid("M-330 140Q-160 116 0 142T330 134V210H-330Z", "#ffe2ac", 6, edge=WHITE)
            + line("M-70-120q14-14 24 2q10-16 24-2M30-146q11-11 19 2q8-13 19-2", WHITE, 4)
            + both_sides(palm) + place(motifs.star(ORANGE), -60, 166, 0.32, 20))


def _lagoon():
    def fish(colour):
        stripes = line("M-4-26Q4 0-4 26M16-24Q22 0 16 24", WHITE, 7)
        body = solid("M-40 0C-24-32 22-30 38 0 22 30-24 32-40 0Z", colour, 2.5, inside=stripes, depth=3)
        return solid("M28 0 58-22Q50 0 58 22Z", colour, 2.5) + body + flat(oval(-22, -5, 4), INK)

    weeds = "".join(solid(tapered([(x, 200), (x - 12, 200 - h * 0.35), (x + 10, 200 - h * 0.7), (x - 4, 200 - h)],
                                  [16, 22, 16, 0]), colour, 2)
                    for x, h, colour in ((290, 230, GREEN), (258, 150, ROSE), (226, 110, VIOLET), (120, 80, GREEN)))
    scallop = "".join(place(solid(symmetric("M0-84C16-84 20-70 16-58L0 0"), ROSE, 2), 0, 172, 1, angle)
                      for angle in (-72, 72, -48, 48, -24, 24, 0))
    bubble = solid(oval(0, 0, 12), WHITE, 2, fill=radial((0.4, WHITE, 0), (1, WHITE, 0.6)), edge=WHITE)
    return (flat(SCREEN, gradient("#a8f2f0", lighter(TEAL, 0.1), "#3b8fe0")) + _strewn(bubble, 26, 5, 0.4, 1.2)
            + both_sides(flat("M30-200H90L220 200H90Z", WHITE, 0.16) + weeds) + flat(oval(0, 210, 380, 50), "#ffe2ac")
            + scallop + place(motifs.pearl(), 0, 150, 0.42) + place(fish(ORANGE), 0, -146, 0.95)
            + place(fish(PINK), -258, -30, (-0.8, 0.8)) + place(fish(GOLD), 236, -100, 0.7)
            + place(fish(VIOLET), 250, 10, (-0.7, 0.7)))


def _framed(picture):
    rim = rounded(-312, -192, 624, 384)
    lamps = [(x, y) for x in range(-312, 313, 48) for y in (-192, 192)]
    lamps += [(x, y) for x in (-312, 312) for y in range(-144, 145, 48)]
    return clipped(flat(SCREEN, GOLD) + picture + line(SCREEN, motifs.GOLD_EDGE, 8) + rod(rim, "#ffc84a", 12, 2)
                   + "".join(bulb(x, y, 4.5) for x, y in lamps), SCREEN)


DISPLAYS = [_framed(picture()) for picture in (_starburst, _rainbow, _city, _beach, _lagoon)]
