"""Fruit, faces and other little pictures, each about 100 units across and centred on the origin unless it says so."""

from . import motifs
from .draw import around, both_sides, flat, glint, line, place, rod, scatter, solid
from .palette import GREEN, INK, ORANGE, PINK, RED, ROSE, VIOLET, WHITE, YELLOW, darker
from .paths import oval, rounded, symmetric

CRESCENT = "M16-48A50 50 0 1 0 48 16 38 38 0 0 1 16-48Z"


def cherry():
    """The one on top of a sweet: 18 across, standing on the origin."""
    return (line("M0-14Q2-26 11-30", darker(GREEN), 2.2) + solid(oval(0, -8, 9), RED, 2)
            + flat(oval(-3, -11, 2.5), WHITE, 0.8))


def cherries():
    fruit = solid(symmetric("M0-17C12-26 25-14 23 2C21 16 10 22 0 22"), RED, 3.5, depth=4) + glint("M-15-2Q-15-11-8-12")
    return (rod("M-23 10Q-16-24 6-40Q22-14 23 14", GREEN, 3, 1.5) + place(motifs.leaf(), 26, -38, 0.42, 80)
            + scatter(fruit, (-23, 20), (23, 25)))


def strawberry():
    seeds = "".join(oval(x, y, 2.2, 3.4) for x, y in ((-20, -8), (0, -4), (20, -8), (-11, 12), (11, 12), (0, 29)))
    return (solid(symmetric("M0-28C26-42 46-22 38 4C32 24 14 46 0 46"), RED, 4, depth=5) + flat(seeds, "#ffe9a8")
            + solid("M0-30-26-42-20-28-32-18-10-20 0-10 10-20 32-18 20-28 26-42 6-36 2-50Z", GREEN, 3.5))


def kitten_face(fur="#ffb866"):
    ear = solid("M12-26 42-46Q50-24 42-4Z", fur, 3.5) + flat("M24-24 39-35Q42-24 39-14Z", ROSE)
    cheek = (flat(oval(19, 3, 6.5, 8), INK) + flat(oval(31, 17, 7, 4.5), PINK, 0.45)
             + line("M0 16Q4 26 12 20M38 12 52 9M38 20 51 23", INK, 2.2))
    head = solid(symmetric("M0-30C30-30 47-12 47 10C47 32 24 40 0 40"), fur, 3.5, depth=4)
    return (both_sides(ear) + head + line("M0-28V-16M-10-27-9-19M10-27 9-19", ORANGE, 4) + both_sides(cheek)
            + flat(oval(-21, 0, 2.6) + oval(17, 0, 2.6), WHITE) + flat("M-6 11H6L0 18Z", PINK))


def smiling_sun():
    eye = flat(oval(14, -4, 4.5, 6), INK) + flat(oval(12.5, -6.5, 1.8), WHITE) + flat(oval(23, 8, 6, 4), PINK, 0.45)
    return (around(solid("M-10-32Q0-70 10-32Z", ORANGE, 2.5), 10) + solid(oval(0, 0, 35), YELLOW, 3, depth=4)
            + both_sides(eye) + line("M-8 9Q0 18 8 9", INK, 2.8))


def snowflake(colour=WHITE, width=6):
    return around(line("M0 0V-48M-13-40 0-27 13-40", colour, width), 6)


def lipstick(colour=PINK, case=VIOLET):
    """Stands on the origin."""
    return (solid("M-11-60V-84Q-10-92 6-101 11-102 11-96V-60Z", colour, 2.5, depth=3) + glint("M-5-66V-84", 3)
            + motifs.gold(rounded(-14, -63, 28, 24, 3), 2.5, depth=3)
            + solid(rounded(-18, -42, 36, 42, 6), case, 2.5, depth=5) + glint("M-10-34V-9", 3.5, 0.5))
