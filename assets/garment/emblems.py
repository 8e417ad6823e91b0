"""The stickers and the sewn-on patterns, each about 100 units across and centred on the origin."""

from kit import fabrics, motifs
from kit.draw import around, both_sides, flat, line, place, solid
from kit.ornaments import cherries, kitten_face, strawberry
from kit.palette import BLUE, CREAM, GOLD, GREEN, INK, ORANGE, PINK, RED, ROSE, SKY, TEAL, VIOLET, WHITE, YELLOW
from kit.paths import oval, polar, rounded, symmetric


def rainbow():
    arches = "".join(solid(f"M{-r} 22a{r} {r + 6} 0 0 1 {2 * r} 0h-9a{r - 9} {r - 3} 0 0 0 {18 - 2 * r} 0Z", colour, 2)
                     for r, colour in ((46, RED), (37, YELLOW), (28, GREEN), (19, BLUE)))
    cloud = solid("M14 36C2 36 2 20 14 20C14 6 34 4 37 16C52 12 56 36 42 36Z", SKY, 2.5, fill=WHITE)
    return arches + both_sides(cloud)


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
            kitten_face(), motifs.crown(), strawberry(), motifs.bow(TEAL)]
PATTERNS = [_frayed_rip(), _patchwork(), _embroidered_spray(), _rhinestones(), _lace_medallion()]
