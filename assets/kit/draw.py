"""Paints, shapes in the house style, and ways to place them. Units are design units, y down."""

import re
from html import escape

from baker import raster
from baker.definitions import define, self_contained

from .palette import PLUM, WHITE, darker, lighter, outline_of
from .paths import oval

# --- Paints: each returns a value for `fill` or `stroke`. A stop is a colour or (offset, colour[, opacity]).


def _stops(stops):
    def stop(offset, colour, opacity=1):
        return f'<stop offset="{offset:.3f}" stop-color="{colour}" stop-opacity="{opacity}"/>'

    return "".join(stop(i / (len(stops) - 1), s) if isinstance(s, str) else stop(*s) for i, s in enumerate(stops))


def gradient(*stops, start=(0, 0), end=(0, 1), in_place=False):
    """Top to bottom over each shape's own box; with `in_place`, `start` and `end` are points of the drawing."""
    units = "userSpaceOnUse" if in_place else "objectBoundingBox"
    ends = f'x1="{start[0]}" y1="{start[1]}" x2="{end[0]}" y2="{end[1]}" gradientUnits="{units}"'
    return f"url(#{define('linearGradient', ends, _stops(stops))})"


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    extent = f'cx="{centre[0]}" cy="{centre[1]}" r="{radius}"'
    return f"url(#{define('radialGradient', extent, _stops(stops))})"


def shaded(colour):
    """The usual fill: light above, the colour itself below."""
    return gradient(lighter(colour), colour)


def tiles(art, width, height, angle=0):
    """`art`, drawn between the origin and (width, height), repeated without end."""
    cell = f'width="{width}" height="{height}" patternUnits="userSpaceOnUse" patternTransform="rotate({angle})"'
    return f"url(#{define('pattern', cell, art)})"


# --- Shapes: `d` is path data.


def flat(d, paint, opacity=1):
    return f'<path d="{d}" fill="{paint}" fill-opacity="{opacity}"/>'


def line(d, paint, width=3, opacity=1, dash=None):
    dashes = f' stroke-dasharray="{dash}"' if dash else ""
    return f'<path d="{d}" fill="none" stroke="{paint}" stroke-width="{width}" stroke-opacity="{opacity}"{dashes}/>'


def solid(d, colour, width=3, fill=None, inside="", depth=0, edge=None):
    """An object: a gradient, and an outline in a darker shade of its own colour.

    `inside` is drawn on it and cut to its shape. `depth` rounds it with a shadow tone of that width along its lower
    right edge and a light along its upper left.
    """
    if depth:
        beyond = f'<path d="M-4000-4000H4000V4000H-4000ZM0 0{d}" fill-rule="evenodd" '
        inside += (f'{beyond}fill="{darker(colour, 0.45)}" fill-opacity=".26" '
                   f'transform="translate({-depth} {-depth * 0.8})"/>'
                   f'{beyond}fill="{WHITE}" fill-opacity=".38" '
                   f'transform="translate({depth * 0.35 + width / 2} {depth * 0.35 + width / 2})"/>')
    outline = line(d, edge or outline_of(colour), width) if width else ""
    return flat(d, fill or shaded(colour)) + (clipped(inside, d) if inside else "") + outline


def rod(d, colour, thickness, width=2.5):
    """An outlined line with a sheen: a handle, a stem, a chain, a pipe."""
    return (line(d, outline_of(colour), thickness + 2 * width) + line(d, colour, thickness)
            + place(line(d, WHITE, thickness / 4, 0.45), -thickness / 6, -thickness / 6))


def glint(d, width=4, opacity=0.7):
    return line(d, WHITE, width, opacity)


def glow(x, y, rx, ry=None, colour="#fff8c9", opacity=1):
    return flat(oval(x, y, rx, ry), radial((0, colour, opacity), (0.45, colour, opacity * 0.55), (1, colour, 0)))


def cast_shadow(d, drop=5, opacity=0.22):
    return place(flat(d, PLUM, opacity), 0, drop)


def die_cut(art):
    """With the white rim that lifts a sticker off whatever it is stuck on."""
    blank = re.sub(r'\b(fill|stroke)="(?!none)[^"]*"', rf'\1="{WHITE}"', art)
    return re.sub(r'stroke-width="([\d.]+)"', lambda found: f'stroke-width="{float(found[1]) + 10}"', blank) + art


def text(words, x, y, size, paint=WHITE, edge=None, edge_width=0, font="Comfortaa"):
    """Bold lettering centred on `x`, with its baseline at `y`."""
    common = f'x="{x}" y="{y}" font-family="{font}" font-weight="700" font-size="{size}" text-anchor="middle"'
    outline = f'<text {common} fill="{edge}" stroke="{edge}" stroke-width="{edge_width}">{escape(words)}</text>'
    return (outline if edge else "") + f'<text {common} fill="{paint}">{escape(words)}</text>'


# --- Placing


def place(art, x=0, y=0, scale=1, angle=0):
    """Scales (by a number or a pair) and turns `art` clockwise about the origin, then moves the origin to (x, y)."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    return f'<g transform="translate({x:.2f} {y:.2f}) rotate({angle:.2f}) scale({sx:.4f} {sy:.4f})">{art}</g>'


def scatter(art, *spots):
    """A copy at each (x, y[, scale[, angle]])."""
    return "".join(place(art, *spot) for spot in spots)


def mirrored(art, axis=0):
    return place(art, 2 * axis, 0, (-1, 1))


def both_sides(art, axis=0):
    return art + mirrored(art, axis)


def around(art, count):
    """`count` copies turned evenly about the origin."""
    return "".join(place(art, angle=360 * index / count) for index in range(count))


def faded(art, opacity):
    return f'<g opacity="{opacity}">{art}</g>'


def clipped(art, d):
    return f'<g clip-path="url(#{define("clipPath", "", flat(d, WHITE))})">{art}</g>'


def masked(art, stencil, box):
    """`art` as far as `stencil` is white, within `box` (left, top, width, height)."""
    extent = 'maskUnits="userSpaceOnUse" x="{}" y="{}" width="{}" height="{}"'.format(*box)
    return f'<g mask="url(#{define("mask", extent, stencil)})">{art}</g>'


def bounds(art):
    """The box (left, top, width, height) around what `art` draws."""
    return raster.ink_box(self_contained(art))


def fit(art, width, height, box=None):
    """`art`, or its part `box` (left, top, width, height), centred on the origin and as large as fits: a thumbnail."""
    left, top, own_width, own_height = box or bounds(art)
    scale = min(width / own_width, height / own_height)
    return place(art, -(left + own_width / 2) * scale, -(top + own_height / 2) * scale, scale)
