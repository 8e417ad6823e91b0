"""The stickers and the sewn-on patterns, each about 100 units across and centred on the origin."""

from kit import fabrics, motifs
from kit.draw import around, both_sides, flat, glint, line, place, solid
from kit.palette import BLUE, CREAM, GOLD, GREEN, INK, ORANGE, PINK, RED, ROSE, SKY, TEAL, VIOLET, WHITE, YELLOW
from kit.paths import oval, polar, rounded, symmetric


def rainbow():
    arches = "".join(solid(f"M{-r} 22a{r} {r + 6} 0 0 1 {2 * r} 0h-9a{r - 9} {r - 3} 0 0 0 {18 - 2 * r} 0Z", colour, 2)
                     for r, colour in ((46, RED), (37, YELLOW), (28, GREEN), (19, BLUE)))
    cloud = solid("M14 36C2 36 2 20 14 20C14 6 34 4 37 16C52 12 56 36 42 36Z", SKY, 2.5, fill=WHITE)
    return arches + both_sides(cloud)


def cherries():
    fruit = solid(symmetric("M0-17C12-26 25-14 23 2C21 16 10 22 0 22"), RED, 3.5, depth=4) + glint("M-15-2Q-15-11-8-12")
    return (line("M-24 8Q-14-26 8-42Q10-14 24 12", "#3d7a2e", 5) + place(motifs.leaf(), 27, -36, 0.42, 105)
            + place(fruit, -24, 22) + place(fruit, 24, 26))


def kitten(fur="#ffb866"):
    ear = solid("M12-26 42-46Q50-24 42-4Z", fur, 3.5) + flat("M24-24 39-35Q42-24 39-14Z", ROSE)
    cheek = (flat(oval(19, 3, 6.5, 8), INK) + flat(oval(31, 17, 7, 4.5), PINK, 0.45)
             + line("M0 16Q4 26 12 20M38 12 52 9M38 20 51 23", INK, 2.2))
    head = solid(symmetric("M0-30C30-30 47-12 47 10C47 32 24 40 0 40"), fur, 3.5, depth=4)
    return (both_sides(ear) + head + line("M0-28V-16M-10-27-9-19M10-27 9-19", ORANGE, 4) + both_sides(cheek)
            + flat(oval(-21, 0, 2.6) + oval(17, 0, 2.6), WHITE) + flat("M-6 11H6L0 18Z", PINK))


def strawberry():
    pips = "".join(oval(x, y, 2, 3.2) for x, y in ((-22, -4), (0, 0), (22, -4), (-12, 14), (12, 14), (0, 31)))
    berry = solid(symmetric("M0-30C24-42 46-24 38 4C32 26 14 48 0 48"), RED, 3.5, depth=5) + flat(pips, "#ffe98a")
    return berry + solid(symmetric("M0-50L5-49L5-37L28-41L20-29L32-20L11-21L0-10"), GREEN, 3)


def sun():
    smile = flat(oval(-10, -4, 3, 4.5) + oval(10, -4, 3, 4.5), INK) + line("M-10 8Q0 19 10 8", INK, 3)
    return around(solid("M-10-28Q-6-42 0-50Q6-42 10-28Z", ORANGE, 3), 10) + solid(oval(0, 0, 30), YELLOW, 3) + smile


def anchor():
    half = "M0-22L5-22L5-16L20-16L20-7L5-7L5 34Q24 32 30 16L22 14L40 0L45 23L38 20Q30 44 0 50"
    return solid(oval(0, -35, 14) + "M-6-35a6 6 0 0 1 12 0a6 6 0 0 1-12 0Z", GOLD, 3) + solid(symmetric(half), GOLD, 3)


def _frayed_rip():
    rip = "M-46-4Q-30-17 0-14T46-6Q34 15 2 13T-46-4Z"
    threads = line("M-50-8Q0-3 50-9M-50-1Q0 5 50-2M-50 6Q0 11 50 5", WHITE, 4)
    tear = line(rip, WHITE, 9, dash="1 7") + solid(rip, BLUE, 3, fill="#7fa3dc", inside=threads, edge="#dfeaff")
    return place(tear, 0, -24, 0.95, -6) + place(tear, 6, 8, 0.75, 4) + place(tear, -6, 34, 0.5, -4)


def _patchwork():
    def square(colour, fabric):
        cloth = rounded(-30, -30, 60, 60, 8)
        return (solid(cloth, colour, 3, inside=flat(cloth, fabric))
                + line(rounded(-24, -24, 48, 48, 5), INK, 2, dash="5 5"))

    return (place(square(TEAL, fabrics.dots(WHITE, 7, 20, 8)), -13, -14, angle=-14)
            + place(square(RED, fabrics.gingham(WHITE, 14, 45, 0.36)), 14, 14, angle=10))


def _embroidered_spray():
    leaves = "".join(place(motifs.leaf(), x, y, 0.3, angle)
                     for x, y, angle in ((-28, 8, -60), (2, 34, 90), (-6, -30, -30), (32, -4, 110)))
    return (line("M-30 48Q-14 10 26-34", "#2f7d3a", 4) + leaves + place(motifs.flower(ROSE), 0, 2, 0.46)
            + place(motifs.flower(WHITE), 27, -32, 0.34) + place(motifs.flower(ORANGE, CREAM), -26, 34, 0.26))


def _rhinestones():
    ring = "".join(place(motifs.gem(ROSE if index % 2 else SKY), *polar(28, index * 45), 0.19) for index in range(8))
    return ring + around(place(motifs.pearl(), 0, -44, 0.1), 16) + place(motifs.gem(VIOLET), scale=0.34)


def _lace_medallion():
    petal = solid(symmetric("M0 0L11-32C15-54 2-50 0-50"), "#e2b6d6", 2, fill=WHITE)
    eyelets = flat(oval(0, -40, 3.6) + oval(0, -27, 2.4, 4.5), "#c47fb4")
    return (around(petal + eyelets, 10) + solid(oval(0, 0, 15), "#e2b6d6", 2, fill=WHITE)
            + line(oval(0, 0, 9), "#c47fb4", 3.5, dash="0.1 7"))


STICKERS = [motifs.heart(PINK), motifs.star(), motifs.butterfly(), motifs.flower(WHITE, GOLD, 7), rainbow(), cherries(),
            kitten(), motifs.crown(), strawberry(), motifs.bow(TEAL)]
PATTERNS = [_frayed_rip(), _patchwork(), _embroidered_spray(), _rhinestones(), _lace_medallion()]
