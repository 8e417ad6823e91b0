"""Sweets that furnish the shop. Each stands on the origin."""

from kit.draw import glint, gradient, line, place, rod, solid
from kit.ornaments import cherry
from kit.palette import CREAM, PINK, SKY, WHITE, YELLOW, darker
from kit.paths import curve_through, oval, polar, rounded, symmetric

from .ice_cream import BLUEBERRY, DARK_CHOCOLATE, MINT, STRAWBERRY, cream, scoop

GLASS = gradient((0, WHITE, 0.85), (1, "#c5ebfa", 0.85))


def lollipop(colour, stick=70):
    spiral = curve_through([polar(1 + step * 1.35, step * 45) for step in range(22)], closed=False)
    disc = solid(oval(0, 0, 26), colour, 2.5, inside=line(spiral, WHITE, 4.5, 0.9), depth=3)
    return rod(f"M0 0V{-stick}", CREAM, 4, 1.5) + place(disc, 0, -stick)


def cupcake(icing, paper=SKY):
    pleats = line("M-12-24-9 0M0-24V0M12-24 9 0", darker(paper), 1.8)
    whirl = "M-23-22C-31-30-24-39-17-39-18-50-6-50 0-56 8-50 19-49 17-39 25-39 31-30 23-22Q0-16-23-22Z"
    return (solid("M-22-24-16 0H16L22-24Z", paper, 2, inside=pleats)
            + solid(whirl, icing, 2, inside=line("M-17-39Q0-31 17-39", darker(icing), 1.8), depth=3)
            + place(cherry(), 0, -50, 0.7))


def doughnut(icing):
    grains = line("M-13-32-9-35M6-38 10-36M13-24 14-19M-14-18-12-14M0-10 5-11", WHITE, 2.5)
    return (solid(oval(0, -23, 23), "#e8ac62", 2, depth=3) + solid(oval(0, -24, 19), icing, 1.5) + grains
            + solid(oval(0, -24, 6), "#b9742c", 2))


def sweet_jar(colours, lid=PINK):
    glass = symmetric("M0-54L15-54C16-46 27-44 27-26C27-8 22 0 14 0L0 0")
    spots = ((-13, -8), (1, -8), (15, -9), (-19, -20), (-6, -20), (8, -21), (20, -22), (-11, -32), (2, -33), (14, -34))
    sweets = "".join(solid(oval(x, y, 7), colours[n % len(colours)], 1.4) for n, (x, y) in enumerate(spots))
    return (solid(glass, SKY, 2, fill=GLASS, inside=sweets) + glint("M-20-34Q-22-24-20-16", 3, 0.9)
            + solid(oval(0, -64, 5), lid, 2) + solid(rounded(-19, -61, 38, 9, 4), lid, 2))


def sundae():
    glass = symmetric("M0-42L33-42C32-24 14-18 4-16L4-7Q18-5 19 0L0 0")
    scoops = "".join(place(art, x, y, 0.36) for art, x, y in (
        (scoop(MINT), -15, -50), (scoop(BLUEBERRY), 15, -50), (scoop(STRAWBERRY) + cream(DARK_CHOCOLATE), 0, -68)))
    return (rod("M14-58 30-92", YELLOW, 5, 1.5) + scoops + place(cherry(), 0, -84, 0.7)
            + solid(glass, SKY, 2, fill=gradient(WHITE, "#bfe6f8")) + glint("M-24-36Q-20-27-11-24", 3, 0.9))
