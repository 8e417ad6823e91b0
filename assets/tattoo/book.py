"""The book of designs, and the tattoos in it and on the skin."""

from baker import cut, piece
from kit import controls, motifs
from kit.draw import both_sides, cast_shadow, fit, flat, glint, gradient, line, place, solid, tiles
from kit.palette import GOLD, GREEN, PINK, PLUM, ROSE, TEAL, VIOLET, WHITE, lighter
from kit.paths import oval, rounded

from . import animals, butterflies, dolls, fishes, flowers

# Name, the middle of its pictures' names, its tattoos, the one on its cover, its colour.
DESIGNS = [("animal", "", animals.TATTOOS, 1, GOLD), ("butterfly", "butterfly_", butterflies.TATTOOS, 0, PINK),
           ("doll", "doll_", dolls.TATTOOS, 4, VIOLET), ("fish", "fish_", fishes.TATTOOS, 1, TEAL),
           ("flower", "flower_", flowers.TATTOOS, 2, GREEN)]
MIDDLE, HINGE = 481, 273  # of the hanging pages, on the canvas
PAGE = (520, 340)
PAPER_EDGE = "#d8b48c"


def _binding(d):
    quilting = tiles(line("M0 0H34M0 0V34", WHITE, 2, 0.16), 34, 34, 45)
    return cast_shadow(d, 10, 0.3) + solid(d, VIOLET, 4, inside=flat(d, quilting), depth=8)


def _title():
    """A heart on a banner between butterflies and flowers."""
    tail = solid("M150-6H232L212 20 232 46H150Z", "#d93580", 3)
    banner = solid("M-176-22Q0-54 176-22V30Q0-2-176 30Z", PINK, 3, depth=4)
    stitches = line("M-168-15Q0-46 168-15M-168 21Q0-10 168 21", WHITE, 2, 0.8, "7 7")
    sides = (place(motifs.leaf(), 118, -8, 0.4, 100) + place(motifs.flower(WHITE), 84, -12, 0.5)
             + place(motifs.butterfly(TEAL), 268, -14, 0.72, 20) + motifs.sparkle(206, -44, 11))
    return (both_sides(tail) + banner + stitches + both_sides(sides) + motifs.gold(oval(0, -14, 50), depth=4)
            + solid(oval(0, -14, 41), WHITE, 2, fill="#fff6fb", edge="#e39a2b") + place(motifs.heart(), 0, -15, 0.62))


def _open_book():
    sheets = "".join(solid(rounded(-282, HINGE - 14, 564, 358 + drop, 14), WHITE, 2, fill="#fff3df", edge=PAPER_EDGE)
                     for drop in (12, 6, 0))
    corner = motifs.gold("M-30 0H22Q30 0 30 8V60Q22 14-30 0Z", 2.5)
    corners = both_sides(place(corner, 334, 96) + place(corner, 334, 682, (1, -1)))
    rings = "".join(flat(oval(x, HINGE - 6, 6, 4), PLUM, 0.7) + motifs.gold(rounded(x - 5, HINGE - 36, 10, 32, 5), 2)
                    for x in range(-240, 241, 48))
    return place(_binding(rounded(-366, 94, 732, 590, 26))
                 + line(rounded(-350, 110, 700, 558, 18), "#ffe98a", 2.5, dash="9 8") + corners + sheets + rings
                 + place(_title(), 0, 182), MIDDLE)


def _closed_book():
    return place(solid(rounded(-30, -36, 66, 80, 6), WHITE, 2, fill="#fff3df", edge=PAPER_EDGE)
                 + solid(rounded(-36, -42, 68, 80, 7), VIOLET, 3, depth=3,
                         inside=flat(rounded(-36, -42, 11, 80), PLUM, 0.5))
                 + glint("M-18-35H6", 3) + place(motifs.butterfly(ROSE), 3, 0, 0.46), scale=0.95, angle=-8)


def _page():
    """Opaque up to its top edge, since it must hide the prices on the pages beneath."""
    width, height = PAGE
    sheet = f"M{2 - width / 2} -4H{width / 2 - 2}V{height - 18}q0 14-14 14H{16 - width / 2}q-14 0-14-14Z"
    sprig = (place(motifs.leaf("#a5dca0"), 196, 300, 0.34, -80) + place(motifs.leaf("#a5dca0"), 226, 270, 0.34, -10)
             + place(motifs.flower("#ffc2da"), 224, 298, 0.42))
    paper = gradient("#f3e2cc", (0.06, "#fffdf8"), "#fff6e8")
    return place(solid(sheet, WHITE, 2.5, fill=paper, edge=PAPER_EDGE) + both_sides(sprig), 0, -height / 2)


def _cover(tattoo, colour):
    card = rounded(-78, -67, 156, 130, 20)
    return (cast_shadow(card, 6) + solid(card, colour, 5, fill=gradient(WHITE, lighter(colour, 0.78)), edge=colour)
            + place(fit(tattoo, 134, 114), 0, -2))


def assets():
    yield cut("tattoos_selection_book_tattoo.png", _open_book(), (512, 384), (810, 630))
    yield piece("tattoos_selection_book_page_tattoo.png", _page(), PAGE)
    yield piece("tattoos_selection_button_tattoo.png", controls.plate(140) + _closed_book(), (140, 140))
    yield piece("tattoos_selection_next_button_tattoo.png", controls.round_button(PINK, controls.FORWARD), (90, 90))
    for name, infix, tattoos, on_cover, colour in DESIGNS:
        yield piece(f"{name}_tattoo.png", _cover(tattoos[on_cover], colour), (168, 146))
        for part, tattoo in enumerate(tattoos, 1):
            yield piece(f"0{part}_{infix}Stroke_Part_tattoo.png", tattoo, (276, 256))
            # One size for all, or a larger one would take taps through the pages above. It reaches under the price.
            yield piece(f"S_0{part}_{infix}Stroke_Part_tattoo.png", place(fit(tattoo, 320, 276), 0, 12), (440, 324))
