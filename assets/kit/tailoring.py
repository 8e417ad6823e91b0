"""Cuts clothes to fit `figure`. The cutting functions return path data, and `cloth` makes a garment's piece of it.

Bodices and skirts are whole; sleeves and trouser legs are those on the right of the picture.
Sleeves go under the bodice.
"""

import math

from .draw import both_sides, flat, gradient, line, place, solid
from .figure import ARMPIT, CROTCH, INSEAM, OUTLINE, SIDE, WAIST, arm_edge, arm_point, contour, measure, through
from .palette import WHITE, darker, lighter, outline_of
from .paths import curve_through, oval, symmetric, tapered

EASE = 2  # between the body and a close-fitting garment

# From the middle of the chest to the top of the shoulder.
NECKLINES = {
    "crew": "M0-506Q14-507 18-521", "scoop": "M0-486Q22-487 23-517", "vee": "M0-478Q14-496 20-519",
    "square": "M0-484L22-484L23-517", "sweetheart": "M0-479Q10-493 23-488L24-516", "boat": "M0-502Q18-502 26-515",
}
# From there to the armpit.
ARMHOLES = {"set_in": "Q36-512 48-507Q42-486 43-464", "sleeveless": "L36-511Q33-478 43-464"}


def _at(point):
    return f"{point[0]:.2f} {point[1]:.2f}"


def cloth(d, colour, inside="", pattern=None, depth=5):
    """A shaded, outlined piece of fabric. `pattern` is a paint laid over the colour."""
    printed = flat(d, pattern) if pattern else ""
    return solid(d, colour, OUTLINE + 0.2, fill=gradient(lighter(colour, 0.22), colour), inside=printed + inside,
                 depth=depth)


def side_x(y, ease=EASE):
    return measure(SIDE, y)[0] + ease


def bodice(neckline="scoop", armhole="set_in", hem=WAIST + 4, flare=None, dip=5):
    """Follows the body down to `hem`, or hangs free from the bust to the half-width `flare`. `dip` rounds the hem."""
    side = contour(SIDE, ARMPIT, hem, EASE + (hem > WAIST + 10) * 1.5)
    if flare:
        side = [(43, ARMPIT), (44 + (flare - 44) * 0.25, (ARMPIT + hem) / 2), (flare, hem)]
    top = NECKLINES[neckline] + ARMHOLES[armhole]
    return symmetric(f"{top}{through(side)}Q{side[-1][0] * 0.6:.2f} {hem + dip} 0 {hem + dip}")


def hem_points(hem, width, count, dip):
    """`count` + 1 points from right to left along a hem that hangs `dip` lower in the middle."""
    turns = [math.pi * (0.12 + 0.76 * index / count) for index in range(count + 1)]
    shares = [math.cos(turn) / math.cos(turns[0]) for turn in turns]
    return [(width * share, hem + dip * (1 - share * share)) for share in shares]


def scallops(points, bulge):
    """Path data that goes on from the first point to each of the others, bulging to its left on the way."""
    def arc(a, b):
        reach = 2 * bulge / math.dist(a, b)
        handle = (a[0] + b[0]) / 2 + (b[1] - a[1]) * reach, (a[1] + b[1]) / 2 - (b[0] - a[0]) * reach
        return f"Q{_at(handle)} {_at(b)}"

    return "".join(arc(a, b) for a, b in zip(points, points[1:]))


def skirt(hem, width, top=WAIST, waves=7, ripple=3, dip=12, bell=0.0, top_width=None):
    """Falls from `top` to the half-width `width`. `bell` (0 to 1) swells it from an A-line to a dome."""
    start = top_width or side_x(top)
    hip_y = top + min(55, (hem - top) * 0.5)
    share = (hip_y - top) / (hem - top)
    hip_x = max(side_x(hip_y, 4), start + (width - start) * share ** (1 - 0.42 * bell))
    side = [(start, top), (hip_x, hip_y)]
    if hem - hip_y > 90:
        middle = (hip_y + hem) / 2
        side.append((max(side_x(middle, 5), hip_x + (width - hip_x) * (0.5 + 0.2 * bell)), middle))
    side.append((width, hem))
    way_back = [(-x, y) for x, y in reversed(side)]
    return f"M{through(side)[1:]}{scallops(hem_points(hem, width, waves, dip), ripple)}{through(way_back)}Z"


def folds(colour, hem, width, top=WAIST, waves=7, dip=12, top_width=None):
    """The shadows and lights of a skirt of the same measures, to be drawn inside it."""
    art, start = "", top_width or side_x(top)
    for index, (x, y) in enumerate(hem_points(hem, width, waves, dip)[1:-1]):
        from_x, from_y = x / width * start, top + (hem - top) * (0.06 + 0.12 * (index % 2))
        midline = [(from_x, from_y), (from_x + (x - from_x) * 0.6, (from_y + y) / 2), (x, y + 4)]
        breadth = min(11, width / waves * 0.7)
        art += flat(tapered(midline, [0, breadth * 0.5, breadth]), darker(colour, 0.4), 0.26)
        art += place(flat(tapered(midline, [0, breadth * 0.45, 1]), WHITE, 0.26), -breadth)
    return art


def draped_skirt(colour, hem, width, top=WAIST, waves=7, dip=12, top_width=None, inside="", pattern=None, **cut):
    """A finished skirt with its folds."""
    measures = {"top": top, "waves": waves, "dip": dip, "top_width": top_width}
    return cloth(skirt(hem, width, **measures, **cut), colour, inside + folds(colour, hem, width, **measures), pattern)


def sleeve(length, ease=EASE, flare=0, swell=0):
    """`length` is a share of the arm: 0.5 is the elbow. `flare` widens the end, `swell` the lower middle."""
    def edge(across):
        points = arm_edge(0.04, length, across, ease)
        if flare or swell:
            shares = [0.04 + (length - 0.04) * step for step in (0, 0.3, 0.6, 0.85, 1)]
            extras = [0, swell * 0.3, flare * 0.25 + swell * 0.8, flare * 0.7 + swell, flare]
            points = [arm_point(share, across, ease + extra) for share, extra in zip(shares, extras)]
        return points

    outer, inner = edge(1), edge(-1)[::-1]
    return f"M42-509Q58-505 {_at(outer[0])}{through(outer)}{scallops([outer[-1], inner[0]], 1.5)}{through(inner)}Z"


PUFF_SLEEVE = "M42-508C60-520 80-498 77-474Q76-465 70-463L47-456C38-464 36-490 42-508Z"
CAP_SLEEVE = "M40-510C56-509 68-496 71-478Q56-476 42-464Z"


def cuff(start, end, ease=EASE + 0.5):
    """A band round the arm between two shares of its length."""
    a, b, c, d = (arm_point(share, across, ease) for share, across in ((start, 1), (end, 1), (end, -1), (start, -1)))
    return f"M{_at(a)}L{_at(b)}{scallops([b, c], 1)}L{_at(d)}{scallops([d, a], -1)}Z"


def puff_sleeve(colour, band=None, pattern=None):
    gathers = line("M52-462Q50-474 52-482M60-464Q62-476 60-488M68-466Q72-474 70-484", darker(colour, 0.3), 1, 0.7)
    return cloth(PUFF_SLEEVE, colour, gathers, pattern, 4) + cloth(cuff(0.18, 0.235), band or colour, depth=0)


def trouser_leg(hem, ease=EASE + 0.6, flare=0, swell=0, flare_from=CROTCH):
    """Half a pair of trousers. Below `flare_from`, `flare` widens the hem and `swell` the part above it."""
    def extra(y):
        share = max(0, (y - flare_from) / (hem - flare_from))
        return flare * share + swell * math.sin(math.pi * share ** 2.2)

    if flare or swell:
        heights = [flare_from + (hem - flare_from) * step for step in (0.3, 0.62, 0.88, 1)]
        straight = [(y, side_x(y, ease)) for y in (flare_from, hem)]
        outer = contour(SIDE, WAIST, flare_from, ease)
        outer += [(max(side_x(y, ease), measure(straight, y)[0] + extra(y)), y) for y in heights]
        inner = contour(INSEAM, CROTCH, flare_from, -ease)[:-1] + [(measure(INSEAM, flare_from)[0] - ease, flare_from)]
        inner += [(measure(INSEAM, y)[0] - ease - extra(y) * 0.5, y) for y in heights]
    else:
        outer, inner = contour(SIDE, WAIST, hem, ease), contour(INSEAM, CROTCH, hem, -ease)
    inner = [(max(x, min(4, 0.8 + (y - CROTCH) * 0.035)), y) for x, y in reversed(inner)]
    return f"M0 {WAIST + 3}{through(outer)}{scallops([outer[-1], inner[0]], 2)}{through(inner)}L0 {CROTCH - 2}Z"


def band(top, height, ease=EASE + 1):
    """A belt or a ribbed hem round the body."""
    upper, lower = side_x(top, ease), side_x(top + height, ease)
    return symmetric(f"M0 {top + 3}Q{upper * 0.6:.2f} {top + 3} {upper:.2f} {top}L{lower:.2f} {top + height}"
                     f"Q{lower * 0.6:.2f} {top + height + 3} 0 {top + height + 3}")


# --- Trimmings


def darts(colour):
    """The seams that shape a fitted bodice."""
    return both_sides(line("M24-452Q19-428 17-400", darker(colour, 0.3), 1, 0.55))


def buttons(top, bottom, count, colour=WHITE, x=0, radius=2.3):
    heights = (top + (bottom - top) * index / (count - 1) for index in range(count))
    return "".join(solid(oval(x, y, radius), colour, 0.8) for y in heights)


def frill(points, colour, depth=9, waves=8):
    """A gathered strip that hangs from a curve through `points`, given from right to left."""
    table = [(index / (len(points) - 1), *point) for index, point in enumerate(points)]
    upper = [measure(table, index / waves) for index in range(waves + 1)]
    lower = [(x + (x - upper[waves // 2][0]) * 0.06, y + depth) for x, y in upper]
    shape = f"{curve_through(points[::-1], closed=False)}L{_at(lower[0])}{scallops(lower, 2.2)}Z"
    gathers = "".join(f"M{_at(b)}L{_at(((a[0] + b[0]) / 2, b[1] - depth * 0.65))}" for a, b in zip(upper, lower))
    return cloth(shape, colour, line(gathers, outline_of(colour), 0.9, 0.6), depth=0)


# --- What she has on before she is dressed


def day_clothes(vest="#c9b0f7", shorts="#6f9fe6"):
    """A vest tucked into shorts, cut just inside the closest-fitting garments. `figure.bare_neck` hides the collar."""
    collar, armhole = "M0-500Q16-500 21-517", "M35-510.5Q32-478 42-464"
    body = symmetric(f"{collar}L{armhole[1:]}{through([(42, ARMPIT), (40.5, -440), (33, -410), (31.5, WAIST)])}"
                     f"L0 {WAIST + 8}")
    bindings = both_sides(line(collar + armhole, WHITE, 7))
    tucks = both_sides(line("M12-396Q12-406 15-414M24-398Q25-406 28-412", darker(vest, 0.3), 1, 0.6))

    hem = -264
    outer = [(32.5, WAIST + 1), (42.5, -374), (52, -345), (53.5, CROTCH), (52, hem)]
    legs = symmetric(f"M0 {WAIST + 5}Q20 {WAIST + 5} 32.5 {WAIST + 1}{through(outer)}Q28 {hem + 5} 3 {hem + 1}L0 -316")
    waistband = flat(band(WAIST, 11, 4), darker(shorts, 0.12))
    turn_up = cloth(f"M0 {hem - 10}Q28 {hem - 6} 58 {hem - 12}V{hem + 8}H0Z", lighter(shorts, 0.6), depth=0)
    pocket = line("M22-386Q24-364 46-362", darker(shorts, 0.35), 1.2)
    creases = line("M0-386V-316M27-352Q29-316 28-280", darker(shorts, 0.3), 1, 0.6)
    details = waistband + both_sides(turn_up + pocket + creases) + solid(oval(0, WAIST + 9.5, 2.4), WHITE, 0.8)
    return cloth(body, vest, bindings + tucks, depth=4) + cloth(legs, shorts, details, depth=4)
