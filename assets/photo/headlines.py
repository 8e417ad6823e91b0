"""The twenty headline stickers, each within about 140 x 80 units about the origin."""

from kit import motifs
from kit.draw import both_sides, flat, gradient, line, place, scatter, solid, text
from kit.palette import (BLUE, CREAM, GOLD, GREEN, ORANGE, PINK, PLUM, RED, ROSE, SKY, TEAL, VIOLET, WHITE, YELLOW,
                         darker, lighter)
from kit.paths import oval, polar, rounded, star

ROUND, SOFT, SERIF, BLOCK = "Comfortaa", "Quicksand", "Liberation Serif", "Liberation Sans"


def lettering(words, y, size, colour, font=ROUND, slant=0):
    """Fat, glossy letters with an outline and a white rim, which read on any ground."""
    edge = darker(colour, 0.5)
    letters = (text(words, 0, 1, size, WHITE, WHITE, size * 0.16 + 5, font)
               + text(words, 0, 1.2, size, edge, edge, size * 0.16, font)
               + text(words, 0, 0, size, gradient(lighter(colour, 0.5), colour), colour, size * 0.05, font))
    return f'<g transform="translate(0 {y}) skewX({-slant})">{letters}</g>'


def _printed(words, y, size, colour=WHITE, font=ROUND):
    return text(words, 0, y, size, colour, colour, size * 0.04, font)


def _arched(word, size, colours, step):
    """Letter by letter along an arch, `step` degrees apart."""
    angles = ((index - (len(word) - 1) / 2) * step for index in range(len(word)))
    return "".join(place(lettering(letter, 0, size, colours[index % len(colours)]), *polar(100, angle, (0, 100)),
                         angle=angle)
                   for index, (letter, angle) in enumerate(zip(word, angles)))


def _ribbon(colour):
    tail = solid("M44-8H72L64 6 72 20H44Z", darker(colour, 0.15), 2)
    return both_sides(tail) + solid("M-56-15Q0-22 56-15V14Q0 7-56 14Z", colour, 2)


def _badge(d, colour):
    return line(d, WHITE, 7) + solid(d, colour, 2, depth=3)


def headlines():
    bubble = "M-44-34H44Q66-34 66-8T44 20H-14L-40 38-34 20H-44Q-66 20-66-8T-44-34Z"
    cloud = "M-44 30C-76 30-74-8-50-8-52-36-16-42-4-26 14-46 52-34 48-10 76-10 76 30 44 30Z"
    ticket = "M-66-30H66V-10A10 10 0 0 0 66 10V30H-66V10A10 10 0 0 0-66-10Z"
    tag = "M-44-26H60Q66-26 66-20V20Q66 26 60 26H-44L-68 0Z"
    bulbs = line(rounded(-60, -28, 120, 56, 8), YELLOW, 5, dash="0.1 11")
    return [
        place(_badge(star(0, 0, 42, 12, 0.74), YELLOW), scale=(1.65, 1))
        + place(lettering("WOW!", 10, 28, RED, BLOCK, 8), angle=-6),
        _badge(bubble, TEAL) + _printed("Hello!", 4, 34),
        _badge(cloud, BLUE) + _printed("Dream", 2, 25) + _printed("BIG", 24, 21, YELLOW, BLOCK),
        _badge(ticket, RED) + line(rounded(-50, -23, 100, 46, 4), CREAM, 1.5, dash="4 4")
        + _printed("SHOW", -2, 23, CREAM, BLOCK) + _printed("TIME", 18, 20, YELLOW, BLOCK),
        place(_badge(tag, GREEN) + flat(oval(-50, 0, 5), WHITE)
              + place(_printed("NEW", -1, 26, font=BLOCK) + _printed("LOOK", 19, 18, CREAM), 10),
              angle=-8),
        _badge(rounded(-67, -35, 134, 70, 12), PLUM) + bulbs + _printed("SUPER", -5, 17, ROSE)
        + _printed("STAR", 20, 28, YELLOW, BLOCK),
        place(motifs.crown(), 0, -22, 0.5) + lettering("Princess", 28, 36, PINK, SERIF, 12),
        _arched("SMILE", 38, (RED, ORANGE, GREEN, BLUE, VIOLET), 15) + line("M-26 16Q0 38 26 16", WHITE, 11)
        + line("M-26 16Q0 38 26 16", PINK, 5),
        lettering("GLAM", 14, 44, GOLD, SERIF)
        + scatter(motifs.sparkle(0, 0, 11, YELLOW), (-52, -28), (56, 28), (30, -30, 0.7)),
        place(motifs.bow(), 0, -22, 0.44) + lettering("So Cute", 28, 32, ROSE, SOFT),
        place(_ribbon(BLUE) + _printed("MODEL", 5, 23), 0, 20) + lettering("TOP", -2, 38, ORANGE, BLOCK, 10),
        _badge(oval(0, 0, 66, 35), PLUM) + line(oval(0, 0, 59, 28), WHITE, 5, dash="0.1 8")
        + _printed("Chic", 13, 40, CREAM, SERIF),
        scatter(motifs.flower(ROSE), (-36, -16, 0.36), (36, -16, 0.36))
        + place(motifs.flower(YELLOW, ORANGE), 0, -20, 0.44) + lettering("Bloom", 28, 38, GREEN, SOFT),
        place(motifs.heart(RED), 46, -16, 0.42, 15) + place(lettering("Best", -6, 32, TEAL, SOFT, 8), -18)
        + lettering("Friends", 28, 34, VIOLET, SOFT, 8),
        line("M-52 30 50-26", WHITE, 9) + line("M-52 30 50-26", GOLD, 4) + place(motifs.star(), 52, -25, 0.34)
        + lettering("Magic", 18, 40, VIOLET, SERIF, 14),
        place(solid(star(0, 0, 30, 12, 0.7), YELLOW, 2), 0, -12) + lettering("Summer", 18, 31, ORANGE, SOFT)
        + line("M-54 32" + "q9-8 18 0t18 0" * 3, SKY, 5),
        place(motifs.heart(), 0, 0, (1.05, 0.82)) + place(lettering("LOVE", 10, 36, RED), angle=-8),
        place(motifs.gem(SKY), 0, -22, 0.38) + lettering("Sparkle", 26, 33, TEAL, SOFT, 10)
        + both_sides(motifs.sparkle(38, -20, 10, GOLD)),
        lettering("Cover", -4, 38, VIOLET, SERIF, 12) + place(_ribbon(PINK) + _printed("GIRL", 5, 24), 0, 20),
        lettering("Fashion", 4, 37, PINK, SERIF, 12) + _badge(rounded(-44, 14, 88, 22, 11), VIOLET)
        + _printed("QUEEN", 31, 16),
    ]
