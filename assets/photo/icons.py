"""The twenty picture stickers, each about 100 units across and centred on the origin."""

from kit import motifs
from kit.draw import around, both_sides, flat, glint, line, place, rod, scatter, solid
from kit.motifs import gold
from kit.ornaments import cherries, kitten_face, lipstick, smiling_sun
from kit.palette import (BLUE, CREAM, GOLD, GREEN, INK, ORANGE, PINK, PLUM, RED, ROSE, SILVER, SKY, TEAL, VIOLET, WHITE,
                         YELLOW, darker)
from kit.paths import oval, rounded, symmetric
from kit.scenery import rainbow


def melon():
    pips = scatter(flat(motifs.DROP, INK), *((x, y, 0.1) for x, y in ((-24, -6), (-10, 8), (10, 8), (24, -6), (0, -8))))
    return solid("M-52-20A52 52 0 0 0 52-20Z", GREEN, 3, inside=flat(oval(0, -20, 44), CREAM)
                 + flat(oval(0, -20, 39), "#fa5c72") + pips)


def note():
    shape = "M-24-34 42-48V22C42 46 4 48 4 30 4 18 20 12 32 16V-24L-14-14V32C-14 56-52 56-52 40-52 28-36 22-24 26Z"
    return solid(shape, VIOLET, 3, depth=3) + glint("M-14-28 18-35", 3)


def camera(colour=TEAL):
    body = "M-40-26H-22L-15-38H15L22-26H40Q50-26 50-16V26Q50 36 40 36H-40Q-50 36-50 26V-16Q-50-26-40-26Z"
    return (solid(rounded(-42, -33, 14, 10, 3), RED, 2.5)
            + solid(body, colour, 3, depth=4, inside=flat(rounded(-50, -10, 100, 30), CREAM, 0.85))
            + solid(oval(0, 5, 25), SILVER, 3) + solid(oval(0, 5, 17), "#4a4fb0", 2.5) + glint("M-10 3Q-9-4-2-6", 3.5)
            + solid(rounded(30, -21, 13, 8, 2), YELLOW, 2))


def _slipper():
    shoe = "M-42-36C-20-30-10 14 14 16 30 12 52 24 52 36H8C-10 36-18 6-32 2L-35 38H-42L-44-2Q-54-20-42-36Z"
    return solid(shoe, PINK, 3, depth=4) + glint("M-43-22Q-45-14-40-8", 3) + place(motifs.bow(YELLOW), 24, 14, 0.32, 15)


def _handbag():
    quilting = line("".join(f"M{x}-20l60 70M{x + 60}-20l-60 70" for x in range(-90, 40, 22)), darker(ORANGE), 1.3)
    return (rod("M-22-12C-24-60 24-60 22-12", GOLD, 5, 2)
            + solid("M-36-16H36Q46 10 48 32 48 44 36 44H-36Q-48 44-48 32-46 10-36-16Z", ORANGE, 3, depth=5,
                    inside=quilting)
            + solid("M-36-16H36L40 2Q0 28-40 2Z", ORANGE, 3) + gold(oval(0, 14, 7), 2.5))


def _sunglasses():
    lens = place(solid(motifs.HEART, PLUM, 12, edge=PINK) + glint("M-28-8-14-20M-20 10 16-16", 6), 28, 0, 0.5)
    return place(rod("M-8-8Q0-14 8-8", PINK, 4, 1.5) + both_sides(lens), angle=-12)


def _perfume():
    return (rod("M6-34H26", GOLD, 3, 1.5) + solid(oval(36, -34, 14, 11), PINK, 3, depth=3)
            + gold(rounded(-11, -44, 22, 26, 4))
            + solid(symmetric("M0-20L14-20C54-8 46 38 22 48L0 48"), SKY, 3, depth=5)
            + place(motifs.heart(ROSE), 0, 14, 0.36) + glint("M-30 16Q-32 2-22-6") + motifs.sparkle(-30, -38, 11, GOLD))


def _cupcake():
    icing = "M-38 8C-54-2-42-20-28-18-32-34-12-38 0-38S32-34 28-18C42-20 54-2 38 8Q0 18-38 8Z"
    return (solid("M-36 6H36L26 50H-26Z", TEAL, 3, depth=3,
                  inside=line("M-20 6-14 50M0 6V50M20 6 14 50", WHITE, 3, 0.6))
            + solid(icing, ROSE, 3, depth=4) + line("M-28-18Q0-8 22-18", darker(ROSE), 2.5)
            + line("M-24-4l5 3M2 0l5-2M24-4l4 3M-8-26l5 1", WHITE, 3) + solid(oval(0, -44, 10), RED, 3, depth=2))


def _rainbow():
    cloud = solid("M-16 10C-30 10-28-8-15-6-12-20 10-20 12-6 28-10 30 10 16 10Z", "#e2f0ff", 2.5, depth=3)
    return place(rainbow(46, 5) + both_sides(place(cloud, 32, 2, 0.9)), 0, 18)


def _rosette():
    tail = solid("M2 10 24 4 38 50 24 44 16 56Z", BLUE, 3, depth=3)
    return both_sides(tail) + place(around(solid(oval(0, -30, 9), BLUE, 2.5), 12) + gold(oval(0, 0, 28), depth=3)
                                    + place(motifs.star(WHITE), 0, -1, 0.36), 0, -14)


def icons():
    return [cherries(), melon(), note(), camera(), place(lipstick(RED), -19, 47, angle=22), _slipper(), _handbag(),
            _sunglasses(), _perfume(), _cupcake(), kitten_face(), smiling_sun(), _rainbow(), _rosette(),
            motifs.gem(SKY), motifs.bow(), motifs.flower(ROSE), motifs.butterfly(), motifs.crown(), motifs.heart()]
