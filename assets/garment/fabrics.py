"""Woven and printed fabrics. Each returns a repeat: (art, width, height, angle)."""

from kit import motifs
from kit.draw import flat, line, place
from kit.palette import WHITE
from kit.paths import oval, rounded, star


def twill():
    return line("M0 3H6", WHITE, 1.3, 0.16), 6, 6, -50


def sprinkled(motif, size, pitch, other=None):
    """Motifs in half-drop rows."""
    art = (place(motif, pitch * 0.25, pitch * 0.25, size / 100, -14)
           + place(other or motif, pitch * 0.75, pitch * 0.75, size / 100, 18))
    return art, pitch, pitch, 8


def spots(colour=WHITE, size=12, pitch=40):
    return sprinkled(flat(oval(0, 0, 50), colour), size, pitch)


def stars(colour, other):
    return sprinkled(flat(star(0, 0, 50), colour), 23, 54, flat(motifs.SPARKLE, other))


def gingham(colour=WHITE, side=14):
    bars = flat(rounded(0, 0, side, side * 2), colour, 0.36) + flat(rounded(0, 0, side * 2, side), colour, 0.36)
    return bars, side * 2, side * 2, 45


def tartan(band, thread):
    return (flat(rounded(0, 0, 18, 46), band, 0.42) + flat(rounded(0, 0, 46, 18), band, 0.42)
            + line("M32 0V46M0 32H46", thread, 2.2, 0.9) + line("M9 0V46M0 9H46", WHITE, 1, 0.5)), 46, 46, 0


def zigzags(first, second):
    zigzag = "M-15 15 0 5 15 15 30 5 45 15"
    return line(zigzag, first, 6) + place(line(zigzag, second, 3), 0, 17), 30, 38, 0


def scales(colour):
    return line("M0 1a14 13 0 0 0 28 0M-14 15a14 12 0 0 0 28 0a14 12 0 0 0 28 0", colour, 2, 0.85), 28, 28, 0


def rosettes(ring, heart):
    rosette = flat(oval(0, 0, 34, 30), heart) + line("M-38 8Q-42-30-8-36M16-34Q44-22 40 6M26 30Q0 46-24 30", ring, 18)
    return sprinkled(rosette, 19, 42)


def harlequin(colour, dot):
    return flat("M18 0 36 28 18 56 0 28Z", colour) + flat(oval(18, 28, 3.5), dot), 36, 56, 0
