"""Little pictures of the activities that have a customer. Each fills 212 x 200 about the origin."""

from kit import face, hand, motifs
from kit.draw import both_sides, fit, flat, glint, glow, line, place, rod, solid, tiles
from kit.motifs import gold, sparkle
from kit.ornaments import lipstick
from kit.palette import (BLUE, BROWN, FAIR, GOLD, GREEN, INK, PEACH, PINK, RED, ROSE, SILVER, SKY, TAN, TEAL,
                         VIOLET, WHITE, YELLOW, darker, lighter)
from kit.paths import oval, rounded, symmetric, tapered
from kit.salon_tools import comb, dryer, scissors

from . import heroine


def _shoulders(skin, cloth):
    neck = solid(rounded(-46, 150, 92, 170), skin, 5, fill=face.skin_shadow(skin), edge=face.skin_line(skin))
    return neck + solid(symmetric("M0 300Q46 296 56 240C120 268 210 262 226 400L230 520L0 520"), cloth, 6, depth=16)


def portrait(skin, hair, iris, cloth):
    """A girl's head and shoulders, about the point between her eyes."""
    return heroine.hair_behind(hair) + _shoulders(skin, cloth) + heroine.head(skin, hair, iris)


def barber():
    hair = "#6d3f22"
    beard = symmetric("M0 96C50 70 96 110 124 60L152-10C170 90 150 200 70 246Q30 276 0 280")
    quiff = ("M-152-4C-190-90-170-180-110-204-80-270 60-290 150-236 130-226 126-214 128-200 180-160 180-80 152-4"
             "L132-90C110-130 80-126 30-118-30-108-90-150-112-124-134-100-130-50-152-4Z")
    strands = line("M-96-170C-50-230 30-244 96-232M-50-156C0-196 60-200 110-184", lighter(hair, 0.3), 8)
    bristles = both_sides(line("M30 200 22 246M76 176 62 220M116 130 106 172", INK, 5, 0.3))
    moustache = solid("M0 88C30 66 60 96 84 96 100 96 108 84 106 72 134 120 60 150 0 112Z", darker(hair, 0.1), 5)
    man = (_shoulders(PEACH, BLUE) + face.ears(PEACH) + face.head(PEACH) + face.eyes(BLUE, PEACH, False)
           + face.brows(hair) + solid(beard, hair, 6, depth=12, inside=bristles) + face.nose(PEACH)
           + place(face.grin(PEACH), 0, 16) + both_sides(moustache) + solid(quiff, hair, 6, depth=10, inside=strands))
    tube = rounded(-11, -44, 22, 88)
    spiral = tiles(flat(rounded(0, 0, 10, 7), RED) + flat(rounded(0, 14, 10, 7), BLUE), 10, 28, -35)
    pole = (solid(tube, WHITE, 1.5, inside=flat(tube, spiral), depth=4) + gold(oval(0, -57, 9), 1.5)
            + gold(rounded(-15, -52, 30, 10, 4) + rounded(-15, 42, 30, 10, 4), 1.5))
    return place(pole, -82, 14) + place(man, 0, -14, 0.3) + place(fit(scissors(GOLD), 64, 100), 74, 22, 1, 10)


def make_up():
    brush = (solid(tapered([(0, -14), (0, 20), (0, 56)], [13, 12, 5]), TEAL, 2)
             + solid(symmetric("M0-66C30-66 22-40 7-24L0-24"), ROSE, 2, depth=3,
                     inside=line("M0-28V-56M-4-28-11-54M4-28 11-54", PINK, 1.2)) + gold(rounded(-8, -27, 16, 17, 3), 2))
    girl = portrait(BROWN, "#4a2530", "#a8642a", YELLOW) + place(motifs.flower(WHITE), -140, -140, 1.3)
    return place(girl, 0, -16, 0.36) + place(lipstick(), -68, 83, 0.92, -12) + place(brush, 72, 48, 1, -20)


def hair_salon():
    streaks = both_sides(flat(tapered([(196, 20), (236, 170), (226, 320), (280, 480)], [0, 44, 40, 0]), PINK)
                         + flat(tapered([(170, 90), (190, 200), (176, 290)], [0, 30, 0]), VIOLET))
    hair = "#f2b84a"
    girl = (heroine.hair_behind(hair) + streaks + place(_shoulders(FAIR, TEAL), scale=(0.8, 1))
            + heroine.head(FAIR, hair, BLUE) + place(motifs.bow(PINK), 110, -180, 1.7, 24))
    return (place(girl, -8, -30, 0.27) + place(fit(dryer(PINK), 84, 84), 62, 26, 1, 22)
            + place(fit(comb(RED), 96, 40), -82, 22, 1, -98))


def tattoo():
    edge = face.skin_line(TAN)
    arm = ("M-120 4C-84-14-56-14-40-4-16-22 22-12 36 18 40 0 42-18 40-34 28-42 24-54 28-64 26-76 40-82 48-78"
           "C56-84 66-80 70-74 82-70 82-52 72-36 78-6 92 34 80 62 72 78 50 76 30 78-10 88-70 80-120 72Z")
    creases = line("M48-78Q44-68 47-60M70-74Q60-70 60-58M28-64Q36-62 36-56M32-48Q44-56 56-50M36 18l2 18", edge, 2)
    sleeve = (solid("M-124-6Q-98-22-70-18-54 30-68 86L-124 80Z", RED, 2.5, depth=5)
              + rod("M-70-17Q-54 30-68 85", WHITE, 4, 1))
    stars = "".join(place(motifs.star(colour), x, y, size) for x, y, size, colour in (
        (60, 44, 0.24, VIOLET), (62, 16, 0.18, PINK), (58, -8, 0.13, TEAL)))
    machine = (line("M0-74Q-6-100-50-84", INK, 2.5) + solid("M0 0-3-14H3Z", SILVER, 1.2)
               + solid(rounded(-6, -40, 12, 28, 4), SILVER, 1.8, inside=line("M-6-32H6M-6-26H6M-6-20H6", INK, 1, 0.4))
               + gold(rounded(6, -66, 11, 24, 3) + rounded(17, -66, 11, 24, 3), 1.5)
               + rod("M26-40H0V-70H26", VIOLET, 7, 1.5))
    return (solid(arm, TAN, 2.5, depth=6, edge=edge) + creases + sleeve + stars
            + place(motifs.butterfly(TEAL, PINK), -10, 34, 0.68, -8) + place(machine, -22, 2, 1.05, -14)
            + sparkle(4, -24, 10))


def nail_art():
    nails = "".join(
        finger.at_nail(place(solid(hand.ALMOND_NAIL, polish, 14, depth=14) + hand.nail_shine(1.6), 0, -20, 1.15))
        for finger, polish in zip(hand.FINGERS, (GOLD, PINK, TEAL, VIOLET, RED)))
    ring = rod("M278 378Q300 386 324 378", GOLD, 9, 2.5) + place(motifs.gem(SKY), 301, 380, 0.42)
    manicured = place(hand.left_hand(5) + nails + ring, -340, -400)
    bottle = (solid(symmetric("M0-12L10-12C30-4 30 24 20 32L0 32"), PINK, 2, depth=4)
              + glint("M-16 2Q-20 12-16 20", 3.5) + gold("M-9-12-6-52H6L9-12Z", 2)
              + place(flat(motifs.HEART, WHITE), 2, 12, 0.2))
    return (place(manicured, -22, -8, (0.37, 0.385), -10) + place(bottle, 72, 50, 0.95, 6) + sparkle(62, -48, 12)
            + sparkle(-86, 12, 8))


def photo_studio():
    page = rounded(-62, -84, 124, 164, 5)
    cover = (glow(0, 0, 70, colour=WHITE) + place(portrait(TAN, "#b8402e", GREEN, VIOLET), 0, 2, 0.22)
             + flat(rounded(-62, -84, 124, 26), PINK)
             + "".join(place(motifs.star(), x, -71, 0.17) for x in (-24, 0, 24)))
    band = flat(rounded(-44, -25, 88, 15), WHITE, 0.8)
    camera = (solid("M-18-22-12-36H12L18-22Z", SILVER, 2) + solid(rounded(24, -31, 12, 8, 2), RED, 1.5)
              + solid(rounded(-44, -25, 88, 58, 11), TEAL, 2.5, depth=4, inside=band)
              + solid(oval(0, 5, 23), SILVER, 2) + solid(oval(0, 5, 16), darker(BLUE, 0.5), 2)
              + glint("M-9 3Q-8-4-1-5", 3))
    return (place(solid(page, WHITE, 2), -16, -4, 1, 3)
            + place(solid(page, lighter(SKY), 2.5, inside=cover), -24, -8, 1, -7) + place(camera, 54, 48, 1, 8)
            + glow(76, 6, 34) + sparkle(76, 6, 22))
