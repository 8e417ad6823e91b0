"""The twenty picture stickers, each about 100 units across and centred on the origin."""

from kit import motifs
from kit.draw import around, both_sides, flat, glint, line, place, rod, scatter, solid
from kit.motifs import gold
from kit.palette import (BLUE, CREAM, GOLD, GREEN, INK, ORANGE, PINK, PLUM, RED, ROSE, SILVER, SKY, TEAL, VIOLET, WHITE,
                         YELLOW, darker)
from kit.paths import oval, rounded, symmetric

from .scenery import rainbow


def _smile():
    eye = flat(oval(14, -4, 4.5, 6), INK) + flat(oval(12.5, -6.5, 1.8), WHITE) + flat(oval(23, 8, 6, 4), PINK, 0.45)
    return both_sides(eye) + line("M-8 9Q0 18 8 9", INK, 2.8)


def cherries():
    cherry = solid("M0-16C26-28 32 22 0 22S-26-28 0-16Z", RED, 3, depth=4) + glint("M-13-2Q-13-9-8-11", 3.5)
    return (rod("M-24 12Q-16-24 8-42 22-16 24 16", GREEN, 3, 1.5) + place(motifs.leaf(), 26, -42, 0.42, 80)
            + scatter(cherry, (-24, 22), (24, 28)))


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


def _lipstick():
    return place(solid("M-11-12V-38Q0-56 11-54V-12Z", RED, 3, depth=3) + gold(rounded(-14, -14, 28, 24, 2), depth=3)
                 + solid(rounded(-18, 8, 36, 44, 5), VIOLET, 3, depth=4) + glint("M-10 16V42M-5-20V-36", 3), angle=22)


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


def _kitten():
    fur = "#ffc27d"
    ear = solid("M10-28 40-48Q50-26 42-6Z", fur, 3) + flat("M24-28 37-37Q41-27 38-18Z", ROSE)
    head = solid(symmetric("M0-32C36-32 50-6 48 12C46 34 20 42 0 42"), fur, 3, depth=4,
                 inside=line("M-10-32V-20M0-32V-16M10-32V-20", ORANGE, 4))
    return (both_sides(ear) + head + place(_smile(), 0, 8, 1.2) + flat("M-5 10H5L0 16Z", PINK)
            + both_sides(line("M36 12 55 8M36 20 54 24", darker(fur, 0.5), 1.8)))


def _sunshine():
    return around(solid("M-10-32Q0-70 10-32Z", ORANGE, 2.5), 10) + solid(oval(0, 0, 35), YELLOW, 3, depth=4) + _smile()


def _rainbow():
    cloud = solid("M-16 10C-30 10-28-8-15-6-12-20 10-20 12-6 28-10 30 10 16 10Z", "#e2f0ff", 2.5, depth=3)
    return place(rainbow(46, 5) + both_sides(place(cloud, 32, 2, 0.9)), 0, 18)


def _rosette():
    tail = solid("M2 10 24 4 38 50 24 44 16 56Z", BLUE, 3, depth=3)
    return both_sides(tail) + place(around(solid(oval(0, -30, 9), BLUE, 2.5), 12) + gold(oval(0, 0, 28), depth=3)
                                    + place(motifs.star(WHITE), 0, -1, 0.36), 0, -14)


def icons():
    return [cherries(), melon(), note(), camera(), _lipstick(), _slipper(), _handbag(), _sunglasses(), _perfume(),
            _cupcake(), _kitten(), _sunshine(), _rainbow(), _rosette(), motifs.gem(SKY), motifs.bow(),
            motifs.flower(ROSE), motifs.butterfly(), motifs.crown(), motifs.heart()]
