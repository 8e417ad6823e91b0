"""The game's name, written with a broad pen."""

from kit import motifs
from kit.draw import both_sides, flat, gradient, line, place, solid, text
from kit.palette import PLUM, TEAL, VIOLET, WHITE, YELLOW, darker, lighter

_TAIL = "V-17C{0} 6 {1} 7 {2}-22"
# letter: pen strokes on the baseline y 0, and the way to the next letter
LETTERS = {
    "Q": ("M52-62C18-62 22-132 72-142 122-150 134-84 116-40 98 4 44 14 14-14-14-42-8-104 26-130"
          "M38-22C84-40 92 34 176 40S380 22 470 36C520 44 560 44 580 26", 158),
    "u": ("M0-66V-22C0 8 36 8 40-28M40-66" + _TAIL.format(40, 62, 72), 76),
    "i": ("M0-66" + _TAIL.format(0, 22, 32), 38),
    "n": ("M0-66V0M0-30C6-76 40-74 40-44" + _TAIL.format(40, 62, 72), 78),
    "t": ("M0-112" + _TAIL.format(0, 26, 36) + "M-18-78Q2-83 22-82", 44),
    "a": ("M44-50C32-80 0-66 0-28 0 8 38 8 44-32M44-66" + _TAIL.format(44, 64, 72), 76),
    "v": ("M0-66C2-36 10 0 22 0 34 0 48-40 46-66", 72),
    "e": ("M2-28C46-26 52-68 26-68-8-68-12 1 26 1Q46 1 58-22", 66),
    "l": ("M0-134" + _TAIL.format(0, 22, 32), 38),
}
NIB = (-3, 0, 3)  # the pen is drawn side by side, so that downstrokes come out broader
DOT_OF_I = (234, -104)


def _written(paint, width, nib=NIB):
    strokes, x = "", 0
    for letter in "Quintavell":
        d, advance = LETTERS[letter]
        strokes += "".join(place(line(d, paint, width), x + offset) for offset in nib)
        x += advance
    return strokes


def logo():
    """About 740 x 290, centred on the origin."""
    def ink(*colours):
        return gradient(*colours, start=(0, -140), end=(0, 40), in_place=True)

    word = (place(_written(PLUM, 44), 2, 7) + _written(ink("#8a4fd0", "#6a2a86"), 44) + _written(WHITE, 31)
            + place(_written("#a81560", 16), 0.5, 2) + _written(ink("#ffa9cf", "#f8559f", "#dd2a7f"), 15)
            + place(_written(ink("#ffffff", "#ffc6e0", "#f77db6"), 3, nib=[0]), -4.5, -3))
    slanted = f'<g transform="skewX(-9)">{word}</g>'
    dot = place(line(motifs.HEART, WHITE, 26) + motifs.heart(TEAL), DOT_OF_I[0] + 20, DOT_OF_I[1], 0.34, 10)
    glitter = "".join(motifs.sparkle(x, y, r + 5) + motifs.sparkle(x, y, r, YELLOW)
                      for x, y, r in ((452, -122, 17), (494, -140, 10), (684, -86, 13), (-14, 10, 12)))
    return place(slanted + dot + place(motifs.crown(), 48, -174, 0.85, -20) + glitter, -334, 68)


def ribbon(words, width, colour=VIOLET, size=24):
    """A banner with folded ends, centred on the origin. `width` leaves out the ends."""
    x, y = width / 2, size * 0.8
    end = f"M{x - y} {-y * 0.5}H{x + y * 1.3}l{-y * 0.6} {y} {y * 0.6} {y}H{x - y}Z"
    folded = solid(end, darker(colour, 0.15), 2) + flat(f"M{x - y} {y}H{x}L{x - y} {y * 1.5}Z", darker(colour, 0.6))
    band = f"M{-x} {-y}Q0 {-y * 1.4} {x} {-y}V{y}Q0 {y * 0.6} {-x} {y}Z"
    return (both_sides(folded) + solid(band, colour, 2.5, fill=gradient(lighter(colour, 0.2), colour))
            + text(words, 0, size * 0.22, size, edge=darker(colour, 0.45), edge_width=size / 6, font="Quicksand"))


def logo_with_motto():
    """About 740 x 330."""
    return place(logo(), 0, -24) + place(ribbon("Makeover & Dress-up", 380, TEAL, 31), 30, 128)
