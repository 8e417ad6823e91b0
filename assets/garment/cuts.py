"""The shapes that a design is made up in: flat on the table, through the game's dots, or worn by the model."""

import math
from dataclasses import dataclass, replace

from baker.files import game_table
from baker.raster import CANVAS_HEIGHT
from kit.draw import flat, line, place
from kit.paths import curve_through, tapered

_LEG_FOLDS = [[(1, 0.27), (0.8, 0.25), (0.55, 0.21)], [(1, 0.6), (0.75, 0.62), (0.45, 0.615)],
              [(0, 0.84), (0.25, 0.865), (0.55, 0.87)]]
_SHIRT_FOLDS = [[(0, 0.43), (0.14, 0.47), (0.3, 0.48)], [(0, 0.74), (0.2, 0.77), (0.42, 0.775)]]


def _along(edge, share):
    """The point at `share` of a polyline's length; beyond its ends it runs straight on."""
    spans = list(zip(edge, edge[1:]))
    left = share * sum(math.dist(*span) for span in spans)
    for index, (start, end) in enumerate(spans):
        length = math.dist(start, end)
        if left <= length or index == len(spans) - 1:
            return _between(start, end, left / length)
        left -= length


def _between(start, end, share):
    return tuple(a + (b - a) * share for a, b in zip(start, end))


def steps(first, last, count):
    return [first + (last - first) * index / (count - 1) for index in range(count)]


@dataclass
class Panel:
    """A leg, a sleeve or half a bodice. On it, u runs from the outer edge (0) to the inner (1) and v from the top
    (0) to the hem (1), so that one design fits every shape. `unit` scales what has a size of its own."""

    outer: list
    inner: list
    unit: float = 1

    def at(self, u, v):
        return _between(_along(self.outer, v), _along(self.inner, v), u)

    def curve(self, *points, closed=False, corners=()):
        return curve_through((self.at(*point) for point in points), closed, corners=corners)

    def across(self, v):
        return self.curve((-0.3, v), (0.5, v), (1.1, v))

    def down(self, u, top=-0.05, bottom=1.05):
        return self.curve(*((u, v) for v in steps(top, bottom, 8)))

    def area(self, left, right, top, bottom):
        rows = steps(top, bottom, 7)
        points = [(left, v) for v in rows] + [(right, v) for v in reversed(rows)]
        return self.curve(*points, closed=True, corners=(0, 6, 7, 13))

    def put(self, art, u, v, size, angle=0):
        """A motif, `size` units across on the table."""
        return place(art, *self.at(u, v), size * self.unit / 100, angle)


@dataclass
class Cut:
    pieces: list  # outlines, back to front: two legs or one shirt
    panels: list  # left and right in the picture
    sleeves: list = ()
    neckline: list = ()
    hemline: list = ()
    nape: str = ""  # the inside of the back, where it shows through the neck

    @property
    def unit(self):
        return self.panels[0].unit

    def only(self, piece):
        """The cut with just the panels that lie on one of its pieces."""
        return replace(self, panels=[self.panels[piece]]) if len(self.pieces) > 1 else self

    def full_width(self):
        """A shirt as one panel from side to side, so that a band has no seam in its middle."""
        if not self.sleeves:
            return self
        return replace(self, panels=[Panel(self.panels[0].outer, self.panels[1].outer, self.unit)])

    def cuffs(self):
        """The last 50 units of each sleeve, as panels whose rows lie parallel to its opening."""
        def cuff(top, bottom):
            reach = math.copysign(50 * self.unit / math.dist(top, bottom), top[0] - self.neckline[1][0])
            back = (top[1] - bottom[1]) * reach, (bottom[0] - top[0]) * reach
            return Panel(*([(x + back[0], y + back[1]), (x, y)] for x, y in (top, bottom)), self.unit)

        return [cuff(sleeve.outer[-1], sleeve.inner[-1]) for sleeve in self.sleeves]

    def seams(self, colour):
        """Where the sleeves are set in."""
        return "".join(line(sleeve.curve((-0.1, 0), (0.5, 0), (1, 0), (1, 1), corners=(2,)), colour, 1.3 * self.unit)
                       for sleeve in self.sleeves)

    def creases(self, colour):
        folds = _SHIRT_FOLDS if self.sleeves else _LEG_FOLDS
        return "".join(flat(tapered([panel.at(*point) for point in fold], [0, 3.5 * self.unit, 0]), colour, 0.24)
                       for panel in self.panels for fold in folds)


def legs(*sides, unit=1):
    """Trousers. Each side gives its outer edge, its inner edge (whose second point is the crotch), and the points
    on its waist and its hem that lie between the two."""
    pieces = []
    for outer, inner, waist, hem in sides:
        points = [*outer, *hem, *reversed(inner), *waist]
        inner_hem, inner_top = len(outer) + len(hem), len(points) - len(waist) - 1
        pieces.append(curve_through(points, corners=(0, len(outer) - 1, inner_hem, inner_top - 1, inner_top)))
    return Cut(pieces, [Panel(outer, inner, unit) for outer, inner, _, _ in sides])


def _dots(table):
    """Looks dots up by their numbers."""
    layout = game_table("activities/fashion/garment/dot_layouts.hpp", table)
    return lambda *numbers: [(layout[n - 1][0], CANVAS_HEIGHT - layout[n - 1][1]) for n in numbers]


def _trousers():
    dots = _dots("kTrousersDots")
    return legs((dots(6, 5, 4, 3, 2, 1), dots(7, 17, 18, 19, 20), [], []),
                (dots(8, 9, 10, 11, 12, 13), dots(7, 17, 16, 15, 14), [], []))


def _shorts():
    dots, navel = _dots("kShortsDots"), [(386, 234)]
    return legs((dots(5, 4, 3, 2, 1), navel + dots(17, 18, 19, 20), dots(6), [(292, 603)]),
                (dots(8, 9, 10, 11, 12), navel + dots(17, 16, 15, 14), dots(7), dots(13)), unit=1.5)


def _palazzo():
    dots = _dots("kPalazzoDots")
    return legs((dots(5, 4, 3, 2, 1), dots(6, 15, 16, 17, 18), [], dots(19)),
                (dots(7, 8, 9, 10, 11), dots(6, 15, 14, 13, 12), [], [(478, 672)]))


def _shirt(left, right, throat, hem):
    """Each side runs from the neck over the shoulder, the two corners of the cuff and the armpit to the hem."""
    unit, top = 1.4, left[0][1]
    outline = [throat, *right, *reversed(hem), *reversed(left)]
    corners = [*(1 + index for index in (0, 2, 3, 4, len(right) - 1)),
               *(len(outline) - 1 - index for index in (0, 2, 3, 4, len(left) - 1))]
    middle = [(throat[0], top), _between(left[-1], right[-1], 0.5)]
    panels, sleeves = [], []
    for neck, shoulder, cuff_top, cuff_bottom, armpit, *side in (left, right):
        panels.append(Panel([(armpit[0], top), armpit, *side], middle, unit))
        sleeves.append(Panel([(_between(neck, shoulder, 0.62)[0], top + 6), shoulder, cuff_top],
                             [armpit, cuff_bottom], unit))
    nape = [left[0], (throat[0], top + 7), right[0], (throat[0], throat[1] + 20)]
    return Cut([curve_through(outline, corners=corners)], panels, sleeves, neckline=[left[0], throat, right[0]],
               hemline=[left[-1], *hem, right[-1]], nape=curve_through(nape, corners=(0, 2)))


def _traced_t_shirt():
    """Its dots lie unevenly, so the outline passes some of them off centre, though still within the dot."""
    exact = _dots("kTShirtDots")
    eased = {1: (5, -5), 2: (-7, 0), 3: (8, 0), 4: (-5, 5), 5: (-7, 0), 6: (3, -1), 10: (-7, 3), 11: (-8, 0),
             12: (6, -3), 13: (8, 0), 14: (7, -4), 15: (0, -7), 16: (0, 8), 17: (0, 9), 18: (0, 3), 19: (0, -6)}

    def dots(*numbers):
        return [tuple(map(sum, zip(*exact(n), eased.get(n, (0, 0))))) for n in numbers]

    return _shirt([*dots(7, 6, 5, 4), (253, 376), *dots(3, 2, 1)], [*dots(9, 10, 11, 12), (516, 378), *dots(13, 14)],
                  (388, 267), dots(19, 18, 17, 16, 15))


def _sewn_t_shirt():
    axis = 385
    half = [(56, 226), (146, 256), (208, 356), (144, 398), (122, 366), (113, 480), (124, 602)]
    return _shirt(*([(axis + side * x, y) for x, y in half] for side in (-1, 1)), (axis, 268), [(axis, 612)])


TROUSERS, SHORTS, PALAZZO = _trousers(), _shorts(), _palazzo()
T_SHIRT, SEWN_T_SHIRT = _traced_t_shirt(), _sewn_t_shirt()
