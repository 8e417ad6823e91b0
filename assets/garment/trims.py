"""What is sewn on to a garment. A trim is a function from a cut to its drawing."""

from dataclasses import replace

from kit import motifs
from kit.draw import clipped, flat, line, place, solid
from kit.palette import GREEN, WHITE, darker, lighter
from kit.paths import curve_through, oval, tapered

from .cuts import steps

THREAD = "#ffd98a"
_PAST_OUTER = -0.35  # a trim runs past the outer edge and is cut off there


def _on_each_panel(draw):
    """Turns draw(panel, ...) into a maker of trims."""
    return lambda *options, **named: lambda cut: "".join(draw(panel, *options, **named) for panel in cut.panels)


def on_sleeves(trim):
    return lambda cut: trim(replace(cut, panels=cut.sleeves, sleeves=()))


def on_cuffs(trim):
    def draw(cut):
        return "".join(clipped(trim(replace(cut, panels=[cuff], sleeves=())), sleeve.area(_PAST_OUTER, 1.02, 0, 1.3))
                       for cuff, sleeve in zip(cut.cuffs(), cut.sleeves))

    return draw


def on_side(side, trim):
    return lambda cut: trim(replace(cut, panels=[cut.panels[side]]))


def _patch(panel, d, colour, **options):
    return solid(d, colour, 0.8 + panel.unit, fill=colour, **options)


def _stitches(panel, d, colour=THREAD):
    return line(d, colour, 1.5 * panel.unit, dash=f"{4 * panel.unit} {4 * panel.unit}")


def button(colour):
    holes = "".join(oval(x, y, 6) for x in (-12, 12) for y in (-12, 12))
    return (solid(oval(0, 0, 46), colour, 8) + line(oval(0, 0, 32), darker(colour), 4, 0.6)
            + flat(holes, darker(colour, 0.6)))


def band(colour, top, bottom, thread=None):
    def draw(panel):
        seam = _stitches(panel, panel.across((top + bottom) / 2), thread) if thread else ""
        return _patch(panel, panel.area(_PAST_OUTER, 1.12, top, bottom), colour) + seam

    return lambda cut: "".join(map(draw, cut.full_width().panels))


def waistband(colour, depth=0.055):
    return band(colour, -0.06, depth)


def bands(colours, top, bottom):
    """Touching bands of equal depth; None leaves a gap."""
    edges = steps(top, bottom, len(colours) + 1)
    rows = [band(colour, *edges[index:index + 2]) for index, colour in enumerate(colours) if colour]
    return lambda cut: "".join(row(cut) for row in rows)


@_on_each_panel
def stripes(panel, colours, left=0.06, right=0.36, top=-0.05, bottom=1.05):
    edges = steps(left, right, len(colours) + 1)
    return "".join(_patch(panel, panel.area(*edges[index:index + 2], top, bottom), colour)
                   for index, colour in enumerate(colours) if colour)


@_on_each_panel
def topstitching(panel, colour=THREAD):
    return _stitches(panel, panel.down(0.1, 0.2) + panel.curve((0.84, 0.06), (0.85, 0.15), (1, 0.2)), colour)


@_on_each_panel
def belt(panel, colour, top=0.012, bottom=0.048):
    loop = _patch(panel, panel.area(0.34, 0.44, top - 0.01, bottom + 0.012), lighter(colour))
    return _patch(panel, panel.area(_PAST_OUTER, 1.1, top, bottom), colour) + loop


@_on_each_panel
def hip_pockets(panel, colour, top=0.055, depth=0.1):
    mouth = (0.56, top), (0.42, top + depth * 0.7), (-0.1, top + depth)
    return (_patch(panel, panel.curve(*mouth, (-0.2, top), closed=True, corners=(0, 2, 3)), colour)
            + _stitches(panel, panel.curve(*((u + 0.07, v + 0.012) for u, v in mouth))))


@_on_each_panel
def flap_pockets(panel, colour, top, depth, left=0.1, right=0.62):
    middle = (left + right) / 2

    def shield(height, point):
        corners = (left, top), (right, top), (right, top + height), (middle, top + point), (left, top + height)
        return _patch(panel, panel.curve(*corners, closed=True, corners=range(5)), colour, depth=2 * panel.unit)

    return (shield(depth * 0.9, depth) + shield(depth * 0.25, depth * 0.42)
            + panel.put(button("#ffd53e"), middle, top + depth * 0.24, 10))


@_on_each_panel
def scallops(panel, colour, top, bottom, count=4, eyelets=True):
    """A flounce whose lower edge is a row of half rounds."""
    width = 1.2 / count
    edge, dip = [], (bottom - top) * 0.3
    for index in range(count + 1):
        left = 1 - width * index
        edge += [(left, bottom - dip), (left - width * 0.2, bottom - dip * 0.25),
                 (left - width * 0.5, bottom), (left - width * 0.8, bottom - dip * 0.25)]
    corners = [*range(0, len(edge), 4), len(edge), len(edge) + 1]
    art = _patch(panel, panel.curve(*edge, (-0.5, top), (1, top), closed=True, corners=corners), colour)
    for index in range(count):
        u = 1 - width * (index + 0.5)
        art += (panel.put(flat(oval(0, 0, 50), darker(colour, 0.25)), u, bottom - dip * 1.3, 5) if eyelets
                else line(panel.down(u + width / 2, top + dip, bottom - dip), darker(colour, 0.3), 1.4 * panel.unit))
    return art


@_on_each_panel
def pleats(panel, colour, top=0.06, count=5):
    edges = steps(0, 1, count + 1)
    return "".join(flat(panel.area(left, left + 0.4 / count, top, 1.05), colour, 0.4)
                   + line(panel.down(left, top), colour, 1.3 * panel.unit) for left in edges[:-1])


@_on_each_panel
def chevrons(panel, colours, top, depth, drop=0.06):
    """Slanting bands that meet in a V at the inner edge."""
    rows = ((top + depth * index, colour) for index, colour in enumerate(colours))
    return "".join(_patch(panel, panel.curve((-0.3, v), (1, v + drop), (1, v + drop + depth), (-0.3, v + depth),
                                             closed=True, corners=range(4)), colour) for v, colour in rows)


@_on_each_panel
def lacing(panel, colour, top, bottom, left=0.25, right=0.75, crossings=4):
    rows = steps(top, bottom, crossings + 1)
    laces = "".join(panel.curve((left, a), (right, b)) + panel.curve((right, a), (left, b))
                    for a, b in zip(rows, rows[1:]))
    eyelets = "".join(panel.put(motifs.gold(oval(0, 0, 46), 14), u, v, 7) for u in (left, right) for v in rows)
    return line(laces, colour, 2.4 * panel.unit) + eyelets


@_on_each_panel
def vine(panel, blossom, top, bottom, u=0.45, size=26):
    points = [(u + (0.14 if index % 2 else -0.14), v) for index, v in enumerate(steps(top, bottom, 7))]
    art = line(panel.curve(*points), darker(GREEN), 2.2 * panel.unit)
    for index, point in enumerate(points):
        art += (panel.put(motifs.leaf(lighter(GREEN, 0.25)), *point, size * 0.85, 50 if index % 4 == 1 else -50)
                if index % 2 else panel.put(blossom, *point, size))
    return art


@_on_each_panel
def appliques(panel, motif, size, *points):
    return "".join(panel.put(motif, u, v, size) for u, v in points)


def row_of(motif, size, v, count=3):
    return appliques(motif, size, *(((index + 0.5) / count, v) for index in range(count)))


def centred(motif, size, *heights):
    """On the middle seam."""
    return on_side(0, appliques(motif, size, *((1, v) for v in heights)))


def _binding(points, colour, width, unit):
    return solid(tapered(points, [width * unit] * len(points)), colour, 0.8 + unit, fill=colour)


def neckband(colour):
    def draw(cut):
        (left, top), bottom, (right, _) = cut.neckline
        rise = 8 * cut.unit
        return _binding([(left - rise / 2, top - rise), bottom, (right + rise / 2, top - rise)], colour, 22, cut.unit)

    return draw


def hem_band(colour):
    def draw(cut):
        (left, low), *middle, (right, high) = cut.hemline
        return _binding([(left - 9, low), *middle, (right + 9, high)], colour, 26, cut.unit)

    return draw


def collar(colour, pointed=False):
    def draw(cut):
        left, (x, y), right = cut.neckline
        art = ""
        for (neck_x, neck_y), side in ((left, -cut.unit), (right, cut.unit)):
            points = [(x, y), ((x + neck_x) / 2 + 2 * side, y - 11 * cut.unit), (neck_x, neck_y),
                      (neck_x + 20 * side, neck_y + 7 * cut.unit), (neck_x + 14 * side, y + 12 * cut.unit),
                      (x + 20 * side, y + 24 * cut.unit)]
            art += _patch(cut, curve_through(points, corners=range(6) if pointed else (0, 2)), colour, depth=2)
        return art

    return draw


def necklet(motif, size, count=7):
    """A row of motifs that hangs below the neckline."""
    def draw(cut):
        (left, top), (x, y), (right, _) = cut.neckline
        reach, drop = (right - left) / 2 + 10 * cut.unit, y - top + 6 * cut.unit
        return "".join(place(motif, x + 5 * cut.unit * t * t + reach * t, y + 14 * cut.unit - drop * t * t,
                             size * cut.unit / 100) for t in steps(-1, 1, count))

    return draw


BUCKLE = motifs.gold("M-44-34H44V34H-44ZM-24-15V15H24V-15Z", 7) + line("M-20 0H12", WHITE, 9)
