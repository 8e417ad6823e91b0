"""Woven and printed fabrics, which also serve as wallpaper and wrapping. Each is a paint to lay over a colour.

A `pitch` is the length of one repeat, and a motif is about 100 units across.
"""

from . import motifs
from .draw import flat, line, place, tiles
from .palette import WHITE
from .paths import oval, rounded, star


# --- Weaves


def stripes(colour, width=5, pitch=12, angle=0, opacity=1):
    """Level, until they are turned."""
    return tiles(flat(rounded(0, 0, 20, width), colour, opacity), 20, pitch, angle)


def upright_stripes(colour, width, pitch, angle=0, opacity=1):
    return tiles(flat(rounded(0, 0, width, 10), colour, opacity), pitch, 10, angle)


def gingham(colour=WHITE, pitch=14, angle=0, opacity=0.45):
    bars = rounded(0, 0, pitch, pitch / 2), rounded(0, 0, pitch / 2, pitch)
    return tiles("".join(flat(bar, colour, opacity) for bar in bars), pitch, pitch, angle)


def tartan(band, thread, pitch=46):
    sett = (flat(rounded(0, 0, 18, 46), band, 0.42) + flat(rounded(0, 0, 46, 18), band, 0.42)
            + line("M32 0V46M0 32H46", thread, 2.2, 0.9) + line("M9 0V46M0 9H46", WHITE, 1, 0.5))
    return tiles(place(sett, scale=pitch / 46), pitch, pitch)


def twill():
    return tiles(line("M0 3H6", WHITE, 1.3, 0.16), 6, 6, -50)


# --- Prints


def sprinkled(motif, size, pitch, angle=0):
    """Upright motifs in staggered rows."""
    return tiles("".join(place(motif, pitch * at, pitch * at, size / 100) for at in (0.25, 0.75)), pitch, pitch, angle)


def tossed(motif, size, pitch, other=None):
    """Motifs that lean this way and that, in turn with `other` if it is given."""
    art = (place(motif, pitch * 0.25, pitch * 0.25, size / 100, -14)
           + place(other or motif, pitch * 0.75, pitch * 0.75, size / 100, 18))
    return tiles(art, pitch, pitch, 8)


def dots(colour=WHITE, size=5, pitch=18, angle=0):
    return sprinkled(flat(oval(0, 0, 50), colour), size, pitch, angle)


def starry(colour, other):
    return tossed(flat(star(0, 0, 50), colour), 23, 54, flat(motifs.SPARKLE, other))


def leopard(ring, heart):
    rosette = flat(oval(0, 0, 34, 30), heart) + line("M-38 8Q-42-30-8-36M16-34Q44-22 40 6M26 30Q0 46-24 30", ring, 18)
    return tossed(rosette, 19, 42)


def zigzags(first, second):
    zigzag = "M-15 15 0 5 15 15 30 5 45 15"
    return tiles(line(zigzag, first, 6) + place(line(zigzag, second, 3), 0, 17), 30, 38)


def fish_scales(colour, pitch=28):
    arcs = line("M0 1a14 13 0 0 0 28 0M-14 15a14 12 0 0 0 28 0a14 12 0 0 0 28 0", colour, 2, 0.85)
    return tiles(place(arcs, scale=pitch / 28), pitch, pitch)


def harlequin(colour, dot):
    return tiles(flat("M18 0 36 28 18 56 0 28Z", colour) + flat(oval(18, 28, 3.5), dot), 36, 56)
