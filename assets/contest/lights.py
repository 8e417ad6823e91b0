"""The stage lights, and the strings of little lamps above them."""

import math
from typing import NamedTuple

from kit import motifs
from kit.draw import around, both_sides, flat, glint, glow, gradient, line, place, rod, solid
from kit.motifs import gold, sparkle
from kit.palette import GOLD, GREEN, ORANGE, PINK, PLUM, RED, ROSE, SILVER, SKY, TEAL, VIOLET, WHITE, YELLOW, lighter
from kit.paths import oval, rounded, symmetric

from .theatre import LAMPLIGHT, MIDDLE, bulb

BRIGHTS = (PINK, YELLOW, SKY, lighter(GREEN, 0.2), ORANGE)


class Decoration(NamedTuple):
    on_stage: str
    sample: str  # the part of it that its thumbnail shows


def _beam(length, width, colour):
    cone = f"M-18 0H18L{width / 2} {length}Q0 {length + 30} {-width / 2} {length}Z"
    return flat(cone, gradient((0, colour, 0.85), (0.5, colour, 0.34), (1, colour, 0.06)))


def _hung(art, x, y):
    return rod(f"M{x} 0V{y}", GOLD, 2.5, 1) + place(art, x, y)


def spotlight(colour=VIOLET):
    """Shines downwards."""
    can = solid(symmetric("M0-36C18-36 24-26 24-12L28 22L0 22"), colour, 3, depth=5) + line("M-24-8H24", GOLD, 4)
    flap = solid("M26 18 46 38 34 46 22 26Z", PLUM, 2)
    return both_sides(flap) + can + gold(oval(0, 24, 30, 11), 2) + flat(oval(0, 25, 23, 7), LAMPLIGHT)


def _spotlights():
    lamps = ((170, 140, -24, LAMPLIGHT), (400, 118, -6, "#ffd9f0"))
    half = "".join(_hung(place(place(_beam(470, 230, tint), 0, 24) + spotlight(), angle=turn), x, y)
                   for x, y, turn, tint in lamps)
    return Decoration(both_sides(glow(350, 598, 150, 30) + half, MIDDLE),
                      place(solid("M-22 24H22L46 66Q0 84-46 66Z", YELLOW, 0) + spotlight(), angle=-30))


def _mirror_ball():
    tones = (WHITE, "#c9d4f2", "#ffd9f0", "#9fb0e0", "#c4efff")
    facets = "".join(flat(rounded(x * 14, y * 14, 12.5, 12.5, 2), tones[(x * x + y * 3 + x * y) % 5])
                     for x in range(-4, 4) for y in range(-4, 4))
    ball = (gold(rounded(-9, -58, 18, 12, 3), 2)
            + solid(oval(0, 0, 50), SILVER, 3, fill="#7f86b8", inside=facets, depth=9)
            + sparkle(-24, -22, 24) + sparkle(34, 20, 14))
    rays = "".join(place(_beam(500, 60, lighter(BRIGHTS[n % 5], 0.5)), angle=n * 22) for n in range(-4, 5))
    dapples = "".join(glow(MIDDLE + n * 76, 570 + n % 2 * 36 - n * n, 34, 11, BRIGHTS[n % 5]) for n in range(-5, 6))
    return Decoration(dapples + _hung(rays + glow(0, 0, 100, colour=WHITE) + ball, MIDDLE, 150), ball)


def _chandeliers():
    def arm(x, y):
        return (rod(f"M0 20C{x * 0.3} 58 {x} 54 {x} {y}", GOLD, 5, 1.5)
                + place(solid(motifs.DROP, SKY, 7), x * 0.8, 60, 0.2)
                + solid(rounded(x - 4, y - 20, 8, 20, 2), WHITE, 1.5) + gold(oval(x, y, 12, 4), 1.5) + bulb(x, y - 27))

    lamp = (both_sides(line("M0-34Q14 6 62 10", WHITE, 5, dash="0.1 7") + arm(66, 10) + arm(34, 18))
            + gold(symmetric("M0-44C16-34 2-14 7 0C26 18 14 42 0 52"), 2) + place(motifs.gem(ROSE), 0, 66, (0.2, 0.3)))
    lit = glow(0, 10, 140, opacity=0.85) + lamp
    return Decoration(both_sides(_hung(lit, 196, 170), MIDDLE) + _hung(place(lit, scale=1.2), MIDDLE, 150), lamp)


def _lanterns():
    def lantern(colour):
        ribs = glow(0, 0, 40) + line(oval(0, 0, 28, 36) + oval(0, 0, 12, 36), colour, 2)
        return (gold("M0 40 8 70H-8Z", 1.5) + solid(oval(0, 0, 42, 36), colour, 3, inside=ribs)
                + gold(rounded(-16, -42, 32, 10, 3) + rounded(-16, 32, 32, 10, 3), 2))

    half = "".join(_hung(place(glow(0, 0, 100) + lantern(colour), scale=size), x, y) for x, y, size, colour in (
        (150, 250, 0.9, TEAL), (222, 160, 1, PINK), (432, 128, 0.7, ORANGE)))
    return Decoration(both_sides(half, MIDDLE) + _hung(glow(0, 0, 100) + lantern(RED), MIDDLE, 176), lantern(PINK))


def _lasers():
    def projector(reach):
        fan = "".join(place(line(f"M0 0V{-reach}", colour, 12, 0.35) + line(f"M0 0V{-reach}", lighter(colour, 0.5), 3.5)
                            + sparkle(0, -reach, 16), angle=(n - 2) * 17) for n, colour in enumerate(BRIGHTS))
        dome = solid("M-24 4A24 24 0 0 1 24 4Z", SKY, 2.5) + glint("M-14-4Q-11-12-3-14")
        lamps = "".join(flat(oval(x, 15, 4), colour) for x, colour in zip((-18, 0, 18), BRIGHTS))
        return fan + dome + solid(rounded(-36, 2, 72, 26, 9), VIOLET, 2.5, depth=3) + lamps

    return Decoration(both_sides(place(projector(450), 430, 516), MIDDLE), projector(62))


def _string(charm, count, wire=PLUM):
    """Three swags across the theatre, each with `count` charms; `charm` takes its number."""
    def swag(width, count, first):
        shares = [(n + 0.5) / count for n in range(count)]
        return line(f"M0 0Q{width / 2} {width * 0.26} {width} 0", wire, 3) + "".join(
            place(charm(first + n), width * t, width * 0.52 * t * (1 - t), angle=12 * math.cos(math.pi * t))
            for n, t in enumerate(shares))

    return Decoration("".join(place(swag(342, count, n * count), n * 341, 34) for n in range(3)), swag(112, 3, 0))


def _pear(n):
    colour = BRIGHTS[n % 5]
    return (glow(0, 22, 28, colour=lighter(colour, 0.6)) + place(solid(motifs.DROP, colour, 6), 0, 20, 0.36)
            + solid(rounded(-5, -2, 10, 11, 2), PLUM, 1.5) + glint("M-5 22Q-7 28-3 32", 2.5))


def _dangling(motif):
    def charm(n):
        drop = 20 + n % 2 * 22
        return glow(0, drop, 32) + line(f"M0 0V{drop}", GOLD, 2) + place(motif(n), 0, drop, 0.38)
    return charm


def _icicle(n):
    beads = range(8, 36 + n * 2 % 3 * 16, 13)
    tip = beads[-1] + 14
    return line(f"M0 0V{tip}", WHITE, 1.5) + "".join(bulb(0, y, 4, SKY) for y in beads) + sparkle(0, tip, 11)


def _blossom(n):
    leaves = around(place(motifs.leaf(), 20, 0, 0.24, 90), 2)
    return glow(0, 6, 34) + leaves + place(motifs.flower(BRIGHTS[n % 3], WHITE), 0, 6, 0.38)


LIGHTS = [_spotlights(), _mirror_ball(), _chandeliers(), _lanterns(), _lasers()]
STRINGS = [_string(_pear, 9), _string(_dangling(lambda _: motifs.star()), 7, GOLD),
           _string(_dangling(lambda n: motifs.heart((PINK, RED, ROSE)[n % 3])), 7, WHITE), _string(_icicle, 13, WHITE),
           _string(_blossom, 7, GREEN)]
