"""The transfers for the backs of the hands, each about 110 units across, about the origin."""

from baker import piece
from kit import motifs
from kit.draw import around, both_sides, flat, glint, line, place, solid
from kit.palette import BLUE, GOLD, GREEN, INK, ORANGE, PINK, RED, ROSE, SKY, TEAL, VIOLET, WHITE, YELLOW
from kit.paths import oval, symmetric, tapered

from .dishes import on_dish

HENNA = "#8c3f1e"
PETAL = symmetric("M0 0C20-14 16-38 0-54")


def butterfly():
    trail = line("M-4 26C-14 52-44 52-44 36S-22 30-34 52", VIOLET, 2.5, dash="0.1 6")
    return trail + place(motifs.butterfly(), 6, -10, 0.9, 18) + motifs.sparkle(40, 42, 10, PINK)


def mandala():
    outer = line("M-11-32Q-14-44 0-53 14-44 11-32", HENNA, 2.4) + place(flat(motifs.DROP, HENNA), 0, -40, 0.12)
    inner = line("M-5-12Q-10-24 0-29 10-24 5-12", HENNA, 2.2)
    return (around(outer, 10) + place(around(flat(oval(0, -51, 2.6), HENNA), 10), angle=18) + around(inner, 8)
            + line(oval(0, 0, 32) + oval(0, 0, 12), HENNA, 2.4) + flat(oval(0, 0, 6.5), HENNA))


def winged_heart():
    wing = solid("M14-6C22-30 42-34 56-34 57-22 52-16 46-13Q54-10 44 1 46 10 34 11 30 20 16 14Z", WHITE, 2.2, edge=BLUE)
    return (both_sides(wing + line("M26-6Q36-12 46-13M26 3 44 1", SKY, 2)) + place(motifs.heart(RED), 0, 10, 0.62)
            + place(motifs.crown(), 0, -28, 0.34))


def flower_spray():
    stem = line("M-40 48C-30 10 20 20 34-36M-16 20C-44 16-50-8-36-14S-26 2-34 0", "#2c8a45", 2.6)
    leaves = "".join(place(motifs.leaf(), *spot)
                     for spot in ((-14, 42, 0.3, 110), (38, 10, 0.34, 80), (-2, -36, 0.3, -30)))
    return (stem + leaves + place(motifs.flower(PINK), 4, 4, 0.6) + place(motifs.flower(ORANGE, WHITE), 34, -36, 0.36)
            + place(motifs.flower(VIOLET), -38, 40, 0.26))


def dolphin():
    body = ("M54-8Q50-14 43-15C38-32 18-40 2-37Q-6-48-20-46-14-40-15-32C-34-22-42-2-38 18Q-50 22-52 36-42 30-34 28"
            "Q-28 36-18 36-20 24-28 17C-24 2-12-6 4-7Q2 4-4 9 14 6 18-6C30-4 48-2 54-8Z")
    belly = line("M52-4C20-12-24-20-28 18", WHITE, 9, 0.75)
    waves = line("M-22 50Q-12 52-6 42 0 52 10 50T22 42Q28 52 42 48", TEAL, 3.5)
    drops = "".join(place(flat(motifs.DROP, SKY), x, y, 0.13, 200) for x, y in ((14, 26), (30, 22)))
    eye = flat(oval(31, -20, 2.6), INK)
    return waves + drops + solid(body, "#4aa8ee", 2.4, inside=belly) + eye + glint("M0-30Q12-33 22-29", 2.5)


def shooting_star():
    tail = tapered([(14, -14), (-20, 4), (-42, 42)], [11, 9, 0])
    tails = "".join(place(flat(tail, colour), shift, shift) for shift, colour in ((-8, PINK), (0, VIOLET), (8, TEAL)))
    return (tails + place(motifs.star(), 22, -20, 0.62, 14) + place(motifs.star(ROSE), 26, 36, 0.24)
            + place(motifs.star(SKY), -34, -32, 0.22) + motifs.sparkle(46, 18, 7, GOLD))


def lotus():
    rows = ((78, 0.9, VIOLET), (50, 1, PINK), (25, 1.1, ROSE))
    petals = "".join(both_sides(place(solid(PETAL, colour, 2.2), 0, 20, size, angle)) for angle, size, colour in rows)
    curls = both_sides(line("M0 26Q14 40 32 34T36 26", TEAL, 2.6) + flat(oval(16, -46, 2.4), PINK))
    return (curls + petals + place(solid(PETAL, "#ffc6dc", 2, edge=PINK), 0, 20, 1.15)
            + place(solid(motifs.DROP, TEAL, 10), 0, 44, 0.18) + flat(oval(0, -51, 3), PINK))


def peacock_feather():
    barbs = "".join(flat(tapered([(0, y), (16, y - 8), (reach, y - 26)], [2, 7, 0]), GREEN if y % 20 else TEAL)
                    for y, reach in ((40, 18), (30, 24), (20, 30), (10, 33), (0, 33), (-10, 30)))
    eye = "".join(place(solid(motifs.DROP, colour, 3), 0, y, (size * 1.15, size))
                  for colour, y, size in ((TEAL, -28, 0.66), (GOLD, -23, 0.46), (SKY, -20, 0.32), (VIOLET, -17, 0.2)))
    return place(both_sides(barbs) + line("M0 0V62", "#19707a", 2.6) + eye, angle=32)


def smiling_sun():
    rays = around(solid("M-8-30Q-10-42 2-54 0-42 8-30Z", ORANGE, 2), 12)
    side = line("M7-5Q12-11 17-5", HENNA, 2.6) + flat(oval(18, 6, 6, 4), PINK, 0.5)
    return rays + solid(oval(0, 0, 31), YELLOW, 2.4, depth=3) + both_sides(side) + line("M-10 9Q0 20 10 9", HENNA, 2.6)


def bluebird():
    body = "M-54 22-24 10C-12-2-2-4 6-14 12-32 38-30 40-12 42 14 20 34-14 26L-44 44-34 26Z"
    wing = "M8 2C4-24-14-42-38-46Q-38-34-30-28-40-28-30-16-36-12-22-4-16 12 8 2Z"
    return (solid("M38-20 53-14 39-8Z", GOLD, 2) + solid(body, SKY, 2.4, inside=flat(oval(26, 20, 26, 20), "#ffd9c2"))
            + solid(wing, BLUE, 2.4) + line("M-30-28-8-14M-30-16-10-6", WHITE, 1.8, 0.7) + flat(oval(28, -16, 2.8), INK)
            + place(motifs.heart(), 42, -44, 0.18, 14) + place(motifs.heart(), 36, 42, 0.14, -10))


TATTOOS = [butterfly, mandala, winged_heart, flower_spray, dolphin, shooting_star, lotus, peacock_feather, smiling_sun,
           bluebird]


def assets():
    for number, tattoo in enumerate(TATTOOS, 1):
        yield piece(f"Tattoo_Use{number}.png", tattoo(), (120, 120))
        yield on_dish(f"Tattoo_Thumb{number}.png", place(tattoo(), scale=0.7), number, "kTattoos")
