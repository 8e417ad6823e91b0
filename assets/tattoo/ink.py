"""What the tattoos are drawn with. Each is drawn on a sheet of 260 x 240, y down, through the game's own dots.

A route names the points of a curve: `7` is the seventh dot, `120,64` is a point of the sheet, and `!` makes a corner.
"""

import math

from baker import game_table
from kit import motifs
from kit.draw import flat, gradient, line, place, solid
from kit.palette import INK, WHITE, lighter
from kit.paths import curve_through, oval, polar, polygon

TABLES = "activities/tattoo/dot_tables.hpp"
ANCHORS = game_table(TABLES, "kBodyAnchors")
SHEET = (260, 240)
LINE, FINE = 3.2, 1.8


def inked(d, colour, inside="", width=LINE):
    return solid(d, colour, width, fill=gradient(lighter(colour, 0.3), colour), inside=inside, edge=INK)


def spots(colour, *circles):
    """Each circle is (x, y, radius)."""
    return "".join(inked(oval(*circle), colour, width=FINE) for circle in circles)


def eye(x, y, radius=7):
    return (flat(oval(x, y, radius, radius * 1.12), INK)
            + flat(oval(x - radius * 0.3, y - radius * 0.4, radius * 0.38)
                   + oval(x + radius * 0.35, y + radius * 0.45, radius * 0.18), WHITE))


def blush(x, y, radius=8):
    return flat(oval(x, y, radius, radius * 0.7), "#ff6f96", 0.6)


def charm(d, colour, x, y, size, angle=0):
    """An outlined motif that is 100 across, `size` across."""
    return place(inked(d, colour, width=FINE * 100 / size), x, y, size / 100, angle)


def twinkle(x, y, size=18, colour="#ffd53e"):
    return charm(motifs.SPARKLE, colour, x, y, size)


def blossom(x, y, radius, colour, centre="#ffd53e"):
    petals = [(*polar(radius * 0.6, angle, (x, y)), radius * 0.44) for angle in range(0, 360, 72)]
    return spots(colour, *petals) + spots(centre, (x, y, radius * 0.3))


def rays(centre, pitch, paint=INK, width=FINE, opacity=0.55):
    """Lines that spread from a point, `pitch` degrees apart: the inside of a fin, a wing or a petal."""
    spokes = "".join(polygon([centre, polar(160, angle, centre)]) for angle in range(0, 360, pitch))
    return line(spokes, paint, width, opacity)


class Pen:
    """Draws routes through one row of dots."""

    def __init__(self, row):
        left, top = ANCHORS[0][0] - SHEET[0] / 2, ANCHORS[0][1] + SHEET[1] / 2
        self._dots = [(x - left, top - y) for x, y in row]

    def points(self, route):
        words = [word.rstrip("!") for word in route.split()]
        return [tuple(map(float, word.split(","))) if "," in word else self._dots[int(word) - 1] for word in words]

    def path(self, route, closed=True):
        corners = [index for index, word in enumerate(route.split()) if word.endswith("!")]
        return curve_through(self.points(route), closed, 1.1, corners)

    def shape(self, route, colour, inside=""):
        return inked(self.path(route), colour, inside)

    def patch(self, route, colour):
        """A finely outlined marking, for the inside of a shape."""
        return inked(self.path(route), colour, width=FINE)

    def strokes(self, *routes, width=FINE, paint=INK):
        return line("".join(self.path(route, closed=False) for route in routes), paint, width)

    def limb(self, route, skin, end=None, radius=8):
        """A straight arm or leg, whose hand or shoe just touches the route's second point."""
        (x0, y0), (x1, y1) = self.points(route)
        share = 1 - radius / math.hypot(x1 - x0, y1 - y0)
        x, y = x0 + (x1 - x0) * share, y0 + (y1 - y0) * share
        bone = f"M{x0} {y0}L{x:.1f} {y:.1f}"
        return line(bone, INK, 15) + line(bone, skin, 9.5) + inked(oval(x, y, radius), end or skin, width=2.6)


def family(table, *drawings):
    """The five tattoos of a table, each about the origin."""
    rows = game_table(TABLES, table)
    return [place(draw(Pen(row)), -SHEET[0] / 2, -SHEET[1] / 2) for draw, row in zip(drawings, rows, strict=True)]
