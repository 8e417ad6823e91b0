"""Small ornaments, each about 100 units across and centred on the origin."""

from . import paths
from .draw import around, both_sides, flat, glint, gradient, line, place, radial, solid
from .palette import GOLD, GREEN, INK, PINK, TEAL, VIOLET, WHITE, YELLOW, darker, lighter, outline_of
from .paths import oval, polar, polygon, symmetric

HEART = symmetric("M0-22C10-52 50-46 50-12C50 14 20 32 0 48")
SPARKLE = "M0-50Q7-7 50 0 7 7 0 50-7 7-50 0-7-7 0-50Z"
DROP = symmetric("M0-50C10-26 32-6 32 18C32 38 16 50 0 50")
GOLDEN = gradient("#ffe98a", GOLD)
GOLD_EDGE = "#b56a14"


def gold(d, width=3, **options):
    """An object made of gold."""
    return solid(d, GOLD, width, fill=GOLDEN, edge=GOLD_EDGE, **options)


def sparkle(x, y, radius=14, colour=WHITE):
    return place(flat(SPARKLE, colour), x, y, radius / 50)


def sunburst(count, reach, width, colour=WHITE, opacity=1):
    """Rays from the origin, each `width` wide at the distance `reach`."""
    return around(flat(f"M0 0L{-width / 2} {-reach}H{width / 2}Z", colour, opacity), count)


def heart(colour=PINK):
    return solid(HEART, colour, 4, depth=6) + glint("M-36-14Q-35-29-22-30", 6)


def star(colour=YELLOW):
    return solid(paths.star(0, 4, 52, waist=0.52), colour, 4, depth=5) + glint("M-4-26-10-12-26-9", 4.5)


def flower(colour=PINK, centre=YELLOW, petals=5):
    petal = solid(symmetric("M0 0C22-12 28-48 0-50"), colour, 3.5) + line("M0-16V-32", darker(colour), 2.5, 0.6)
    return around(petal, petals) + solid(oval(0, 0, 13), centre, 3.5, depth=3)


def leaf(colour=GREEN):
    veins = line("M0 46V-26M0 22-14 6M0 22 14 6M0 2-11-12M0 2 11-12", darker(colour, 0.3), 2.5)
    return solid(symmetric("M0-50C30-24 36 24 0 44"), colour, 3.5, depth=5) + veins


def bow(colour=PINK):
    side = (solid("M3 4C16 14 28 28 34 46L20 42 14 52C10 36 4 22-3 10Z", darker(colour, 0.08), 3.5)
            + solid("M0-6C20-42 54-38 50-6 54 26 20 30 0-6Z", colour, 3.5, depth=4)
            + line("M12-8 30-16M12-4 28 2", outline_of(colour), 2.5))
    return both_sides(side) + solid(oval(0, -6, 11), colour, 3.5) + glint("M-42-14Q-41-24-32-24", 4)


def butterfly(colour=VIOLET, spots=YELLOW):
    side = (solid("M2 2C26-4 46 12 38 32 30 48 6 36 2 2Z", lighter(colour, 0.25), 3.5)
            + solid("M2 2C6-32 40-50 49-32 56-12 34 6 2 2Z", colour, 3.5, depth=4)
            + flat(oval(32, -22, 8, 9) + oval(24, 22, 6), spots) + flat(oval(18, -10, 3.5), WHITE)
            + line("M2-20Q5-38 14-42", INK, 2.5))
    return both_sides(side) + solid(oval(0, 6, 5, 24), darker(colour, 0.5), 2) + flat(oval(0, -19, 7), INK)


def crown(jewel=PINK):
    body = gold(symmetric("M0-34L20 2L44-20L36 30L0 30"), 3.5, depth=4) + gold(paths.rounded(-40, 26, 80, 13, 6), 3.5)
    tips = "".join(gold(oval(x, y, 6.5)) for x, y in ((0, -36), (-44, -22), (44, -22)))
    return body + tips + place(gem(jewel), 0, 11, 0.2)


def gem(colour=TEAL, sides=8):
    """A cut stone seen from above."""
    rim = [polar(50, 360 * (index + 0.5) / sides) for index in range(sides)]
    table = [(x * 0.56, y * 0.56) for x, y in rim]
    facets = ""
    for index in range(sides):
        light = -(rim[index][0] + rim[index - 1][0] + rim[index][1] + rim[index - 1][1]) / 140
        tone = lighter(colour, light * 0.65) if light > 0 else darker(colour, -light * 0.3)
        facet = polygon([rim[index - 1], rim[index], table[index], table[index - 1]])
        facets += flat(facet, tone) + line(facet, WHITE, 1.2, 0.5)
    return (facets + flat(polygon(table), gradient(lighter(colour, 0.6), colour, end=(1, 1)))
            + line(polygon(rim), outline_of(colour), 4) + sparkle(-18, -20, 16))


def pearl(colour="#f6e9f2"):
    lustre = radial(WHITE, (0.55, colour), (1, darker(colour, 0.16)), centre=(0.36, 0.32), radius=0.75)
    return solid(oval(0, 0, 48), colour, 4, fill=lustre) + flat(oval(-16, -19, 11, 8), WHITE, 0.9)


def coin():
    return (gold(oval(0, 0, 47), 6) + line(oval(0, 0, 37), "#e39a2b", 3)
            + solid(paths.star(0, 1, 29, waist=0.46), GOLD, 3, fill="#fff8d6", edge="#d9932a"))
