"""Hair: single locks, combed masses, shaggy and curly outlines. A guide is a list of points from root to tip."""

import math
import random

from .draw import flat, gradient, line, place, solid
from .palette import darker, mix
from .paths import curve_through, oval, tapered

_SAMPLES = 9


def sheen_of(colour):
    return mix(colour, "#ffe2b0", 0.42)


def _edge_of(colour):
    return darker(colour, 0.55)


def along(guide, share):
    """The point that lies `share` (0 to 1) of the way along the smooth curve through `guide`."""
    last = len(guide) - 1
    span = min(int(share * last), last - 1)
    t = share * last - span
    corners = [guide[min(max(span + step, 0), last)] for step in (-1, 0, 1, 2)]
    return tuple(b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
                 for a, b, c, d in zip(*corners))


def _stretch(guide, start=0.0, end=1.0):
    return [along(guide, start + (end - start) * step / (_SAMPLES - 1)) for step in range(_SAMPLES)]


def fan(guides, count):
    """`count` guides that pass evenly from the first of `guides` to the last."""
    across = list(zip(*(_stretch(guide) for guide in guides)))
    return [[along(points, index / (count - 1)) for points in across] for index in range(count)]


def strand(guide, width, start=0.0, end=1.0):
    """The path of a stroke that is pointed at both ends."""
    widths = [width * math.sin(math.pi * step / (_SAMPLES - 1)) for step in range(_SAMPLES)]
    return tapered(_stretch(guide, start, end), widths)


def lock(guide, width, colour):
    """A lock that swells from its root and ends in a point. The root has no outline, so it merges with other hair."""
    shape = tapered(_stretch(guide), [width * share for share in (0.6, 0.9, 1, 0.95, 0.82, 0.63, 0.41, 0.19, 0)])
    outline = gradient((0.04, colour, 0), (0.4, _edge_of(colour)), start=guide[0], end=guide[-1], in_place=True)
    fill = gradient((0, colour, 0), (0.16, colour), (1, mix(colour, sheen_of(colour), 0.25)), start=guide[0],
                    end=guide[-1], in_place=True)
    return (flat(shape, fill) + line(shape, outline, 2.8)
            + place(flat(strand(guide, width * 0.2, 0.2, 0.75), sheen_of(colour), 0.6), -width * 0.1, -width * 0.1)
            + place(flat(strand(guide, width * 0.09, 0.15, 0.85), _edge_of(colour), 0.45), width * 0.12, width * 0.1))


def locks(guides, count, width, colour):
    return "".join(lock(guide, width, colour) for guide in fan(guides, count))


def combing(guides, count, colour):
    """Dark partings and light streaks that follow `guides`."""
    chance = random.Random(count)
    art = ""
    for index, guide in enumerate(fan(guides, 2 * count + 1)):
        if index % 2:
            start = chance.uniform(0.12, 0.3)
            art += flat(strand(guide, chance.uniform(4, 8), start, start + 0.4), sheen_of(colour), 0.55)
        else:
            art += flat(strand(guide, 4, chance.uniform(0, 0.2), chance.uniform(0.8, 1)), _edge_of(colour), 0.5)
    return art


def hair(d, colour, inside="", depth=8, fill=None):
    """A mass of hair, with `combing` or `curls` inside it."""
    shadow = place(line(d, darker(colour, 0.4), depth * 2, 0.3), -depth * 0.3, -depth * 0.4)
    paint = fill or gradient(mix(colour, sheen_of(colour), 0.25), darker(colour, 0.12))
    return solid(d, colour, 3.2, fill=paint, inside=shadow + inside, edge=_edge_of(colour))


def curly_edge(guide, count):
    """Path commands for `count` round bumps on the left of `guide`, from its first point, where the pen must be."""
    points = [along(guide, step / count) for step in range(count + 1)]
    commands = ""
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        out_x, out_y = (y1 - y0) * 0.5, (x0 - x1) * 0.5
        commands += f"C{x0 + out_x:.1f} {y0 + out_y:.1f} {x1 + out_x:.1f} {y1 + out_y:.1f} {x1:.1f} {y1:.1f}"
    return commands


def shaggy_edge(guide, count, reach, sweep=0.6):
    """Like `curly_edge`, but uneven points about `reach` long that hook onwards by `sweep` (backwards if negative)."""
    chance = random.Random(count)
    points = [along(guide, step / count) for step in range(count + 1)]
    commands = ""
    for index, ((x0, y0), (x1, y1)) in enumerate(zip(points, points[1:])):
        out = reach * chance.uniform(0.8, 1.2) * (0.65 if index % 2 else 1.1) / math.dist((x0, y0), (x1, y1))
        hook = sweep * chance.uniform(0.5, 1.3)
        tooth = (0.1, 0.65, "Q"), (0.5 + hook, 1, " "), (0.55 + hook / 4, 0.45, "Q"), (1, 0, " ")
        for onward, outward, command in tooth:
            x = x0 + (x1 - x0) * onward + (y1 - y0) * out * outward
            y = y0 + (y1 - y0) * onward - (x1 - x0) * out * outward
            commands += f"{command}{x:.1f} {y:.1f}"
    return commands


def curls(box, pitch, colour):
    """Little swirls all over `box` (left, top, width, height)."""
    left, top, width, height = box
    chance = random.Random(pitch)
    swirl = (flat(strand([(-12, 6), (-9, -9), (7, -11), (12, 3), (2, 9), (-2, 1)], 4), _edge_of(colour), 0.6)
             + flat(strand([(-7, -1), (-2, -6), (6, -4)], 3.5), sheen_of(colour), 0.8))
    return "".join(place(swirl, left + (column + row % 2 / 2 + chance.uniform(-0.15, 0.15)) * pitch,
                         top + (row + chance.uniform(-0.15, 0.15)) * pitch * 0.85, pitch / 36, chance.uniform(-70, 70))
                   for row in range(int(height / pitch / 0.85) + 1) for column in range(int(width / pitch) + 1))


def braid(guide, count, width, colour):
    """A plait of `count` crossings that narrows towards its tip."""
    art = ""
    for step in reversed(range(count)):
        (x0, y0), (x1, y1) = along(guide, step / count), along(guide, (step + 1) / count)
        link = "".join(place(hair(oval(0, 0, 15, 24), colour, flat(strand([(-2, -16), (-5, 0), (-2, 16)], 5),
                                                                  sheen_of(colour), 0.7), 3),
                             side * 11, side * 6 + 4, angle=side * 38) for side in (1, -1))
        art += place(link, x0, y0, width / 56 * (1 - 0.25 * step / count), math.degrees(math.atan2(x0 - x1, y1 - y0)))
    return art


def stray(guide, colour, width=2.6):
    """One unruly hair."""
    return line(curve_through(guide, closed=False), _edge_of(colour), width)
