"""The ten ornaments for the toe, each about 100 units across and centred on the origin."""

from kit import motifs
from kit.draw import around, both_sides, line, place, solid
from kit.ornaments import cherries
from kit.palette import BLUE, ORANGE, PINK, RED, ROSE, SKY, TEAL, VIOLET, WHITE, YELLOW, darker, lighter
from kit.paths import oval, polar, symmetric


def _daisy():
    return both_sides(place(motifs.leaf(), 36, 22, 0.44, 115)) + place(motifs.flower(WHITE, YELLOW, 9), scale=0.88)


def _brooch():
    pearls = around(place(motifs.pearl(), 0, -39, 0.21), 12)
    return motifs.gold(oval(0, 0, 38)) + pearls + place(motifs.gem(BLUE), scale=0.56)


def _winged_heart():
    wing = solid("M14-8Q34-34 58-28Q58-14 48-10Q52 2 40 6Q38 18 16 14Z", lighter(SKY, 0.7), 2.5, depth=3)
    return both_sides(wing) + place(motifs.heart(RED), scale=0.68)


def _stars():
    return (place(motifs.star(ROSE), -36, 22, 0.4, -18) + place(motifs.star(SKY), 38, -24, 0.36, 20)
            + place(motifs.star(), scale=0.8))


def _shell():
    rim = [polar(66, angle, (0, 28)) for angle in range(-54, 55, 18)]
    fan = "M0 36L{:.1f} {:.1f}".format(*rim[0]) + "".join(f"A12 12 0 0 1 {x:.1f} {y:.1f}" for x, y in rim[1:]) + "Z"
    ribs = line("".join(f"M0 34L{x:.1f} {y:.1f}" for x, y in rim[1:-1]), darker(TEAL), 2, 0.6)
    return (solid(symmetric("M0 20L22 22Q26 40 0 42"), TEAL) + solid(fan, lighter(TEAL, 0.3), inside=ribs, depth=4)
            + place(motifs.pearl(), 0, 22, 0.3))


def _feathers():
    def plume(colour, angle):
        barbs = line("M0 0V-70" + "".join(f"M-11 {y - 10} 0 {y} 11 {y - 10}" for y in (-30, -44, -58)), WHITE, 1.6, 0.7)
        return place(solid(symmetric("M0-82C24-70 20-30 0 0"), colour, 2.5, inside=barbs), 0, 32, 1, angle)

    fan = plume(TEAL, -44) + plume(ORANGE, 44) + plume(VIOLET, -22) + plume(YELLOW, 22) + plume(PINK, 0)
    return fan + motifs.gold(oval(0, 28, 17)) + place(motifs.gem(PINK), 0, 28, 0.24)


ORNAMENTS = [motifs.bow(PINK), _daisy(), _brooch(), motifs.butterfly(), _winged_heart(), cherries(), _stars(),
             motifs.crown(), _shell(), _feathers()]
