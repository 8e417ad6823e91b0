"""Colours, collars and ornaments that several of the girl's clothes share."""

from kit import motifs
from kit.draw import both_sides, flat, line, rod
from kit.figure import WAIST
from kit.ornaments import CRESCENT
from kit.palette import GOLD, GREEN, RED, WHITE, YELLOW, darker, lighter
from kit.paths import oval, rounded, star
from kit.tailoring import band, cloth, cuff, sleeve

NAVY, DENIM, MINT, LILAC, CORAL, NIGHT = "#2f3f8f", "#4f8edc", "#62d6b4", "#b08cf0", "#ff7d73", "#43365c"
LINEN = "#fbf7ff"

DAISY = motifs.flower(WHITE, YELLOW, 7)
MOON = motifs.gold(CRESCENT, 5)
HANGER = rod("M0-524V-534C14-538 10-554 0-554Q-8-554-9-546M-34-511 0-524 34-511", GOLD, 3.5, 1.2)
CHERRIES = (line("M-22 14Q-14-24 8-42Q12-10 24 18", GREEN, 7) + flat(oval(-24, 24, 21) + oval(24, 28, 21), RED)
            + flat(oval(-30, 17, 5) + oval(18, 21, 5), WHITE))


def plain_star(colour=WHITE):
    return flat(star(0, 0, 50), colour)


def plain_heart(colour=WHITE):
    return flat(motifs.HEART, colour)


def stitches(d, colour=WHITE):
    return line(d, colour, 0.9, 0.85, "2.5 2.5")


def creases(d, colour):
    return line(d, darker(colour, 0.35), 1.1, 0.55)


def sleeves(colour, length, cuffs=None, pattern=None, inside="", **cut):
    """Both sleeves, with cuffs of the colour `cuffs` if it is given."""
    elbow = creases("M60-416Q65-414 69-418M62-409Q66-408 69-411", colour) if length > 0.6 else ""
    end = cloth(cuff(length - 0.06, length + 0.005, 3), cuffs, depth=0) if cuffs else ""
    return both_sides(cloth(sleeve(length, **cut), colour, elbow + inside, pattern, 4) + end)


def round_collar(colour=LINEN):
    return both_sides(cloth("M0-505Q13-508 18-522L29-516C34-498 10-486 0-505Z", colour, depth=2))


def shirt_collar(colour=LINEN):
    return both_sides(cloth("M0-502Q12-511 16-526L26-516Q24-502 16-492Z", colour, depth=2))


def sash(colour, top=WAIST - 6, height=11):
    sheen = line(f"M-30 {top + 5}Q0 {top + 10} 30 {top + 5}", lighter(colour), 1.2)
    return cloth(band(top, height), colour, sheen, depth=2)


def belt(colour, top=WAIST - 3):
    return (sash(colour, top, 8) + motifs.gold(rounded(-6, top + 1, 12, 12, 3), 1)
            + flat(rounded(-3, top + 4, 6, 6, 1), colour))
