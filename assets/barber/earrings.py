"""Earrings, each drawn hanging from the origin."""

from kit import motifs
from kit.draw import flat, line, place, rod, solid
from kit.palette import BLUE, GOLD, GREEN, INK, RED, SILVER, SKY, TEAL, VIOLET, WHITE, YELLOW
from kit.paths import oval, polygon, symmetric


def _hoop(colour, radius, thickness):
    return rod(f"M0 0A{radius} {radius} 0 1 1-{radius * 0.7} {radius * 0.3}", colour, thickness, 1.8)


def _hanging(charm, metal=GOLD):
    return rod("M0 0V18", metal, 2.5, 1.2) + place(charm, 0, 34) + solid(oval(0, 0, 6), metal, 2)


def _anchor():
    flukes = solid(polygon([(-19, 0), (-8, 6), (-18, 12)]) + polygon([(19, 0), (8, 6), (18, 12)]), BLUE, 1.6)
    return rod("M0-16V18M-8-8H8M-15 6Q-12 19 0 19T15 6", BLUE, 4, 1.6) + flukes


def _feather():
    barbs = flat("M-14 14 0 8 14 14V40H-14Z", RED) + line("M0-16V26M0-4-8 2M0-4 8 2M0 6-9 12M0 6 9 12", WHITE, 1.5)
    return solid(symmetric("M0-18C16-8 14 18 0 34"), TEAL, 2, inside=barbs)


BOLT = polygon([(-2, -18), (13, -18), (5, -3), (15, -3), (-9, 28), (-3, 6), (-13, 6)])

STYLES = [
    place(motifs.gem(SKY), scale=0.28),
    _hoop(GOLD, 20, 6),
    place(motifs.star(YELLOW), scale=0.36),
    _hanging(_anchor(), SILVER),
    _hanging(solid(BOLT, YELLOW, 2.2)),
    _hanging(_feather()),
    _hoop(SILVER, 14, 5) + place(motifs.gem(RED, 4), 0, 40, 0.28, 45),
    solid(oval(0, 0, 14), VIOLET, 2.2) + flat(oval(0, 0, 8), INK) + motifs.sparkle(0, 0, 7),
    _hanging(place(motifs.leaf(GREEN), scale=0.42, angle=180)),
]
