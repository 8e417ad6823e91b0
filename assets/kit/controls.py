"""Buttons, plates and panels, centred on the origin, so that every scene's controls look like one family."""

from .draw import cast_shadow, clipped, flat, gradient, line, place, solid
from .motifs import gold
from .palette import PINK, PLUM, WHITE, darker, lighter
from .paths import oval, rounded

# White signs for a round button of radius 39.
HOME = '<path d="M-19 0 0-18 19 0H13V17H4V6H-4V17H-13V0Z" fill="#fff" stroke="#fff" stroke-width="3"/>'
PLUS = line("M-16 0H16M0-16V16", WHITE, 10)
MINUS = line("M-16 0H16", WHITE, 10)
TICK = line("M-17 2-5 14 18-12", WHITE, 10)
CROSS = line("M-13-13 13 13M13-13-13 13", WHITE, 10)
FORWARD = line("M-17 0H15M3-15 18 0 3 15", WHITE, 10)
PLAY = '<path d="M-10-17 19 0-10 17Z" fill="#fff" stroke="#fff" stroke-width="7"/>'
TURN = (line("M13 12A17 17 0 1 1 14-10", WHITE, 8)
        + '<path d="M22-21V-2H3Z" fill="#fff" stroke="#fff" stroke-width="3"/>')
BIN = (flat("M-13-6H13L11 17Q11 20 8 20H-8Q-11 20-11 17Z", WHITE) + line("M-16-12H16", WHITE, 5)
       + line("M-5-13V-19H5V-13", WHITE, 3.5))


def _candy(colour):
    return gradient(lighter(colour, 0.42), colour)


def round_button(colour, sign, side=90):
    """A glossy button that, with its shadow, fills a picture `side` units square."""
    disc = oval(0, 0, 39)
    face = (cast_shadow(oval(0, 0, 40.5), 4) + solid(disc, colour, 4, fill=_candy(colour), edge=WHITE)
            + flat("M-28-10A30 30 0 0 1 28-10Q0-2-28-10Z", WHITE, 0.35) + sign)
    return place(face, scale=side / 90)


def pill_button(colour, width, height):
    """A glossy bar that, with its shadow, fills a picture of that size. Its sign is drawn over it."""
    w, h = width - 8, height - 14
    bar = rounded(-w / 2, -h / 2, w, h, h / 2)
    return (cast_shadow(bar, 6) + solid(bar, colour, 4, fill=_candy(colour), edge=WHITE)
            + flat(rounded(-w / 2 + h * 0.25, -h * 0.4, w - h * 0.5, h * 0.36, h), WHITE, 0.3))


def plate(side=120):
    """The gold-rimmed dish that holds a tool or a category's icon; the icon gets about 0.62 of the side."""
    dish = cast_shadow(oval(0, 0, 54), 5) + gold(oval(0, 0, 54))
    return place(dish + solid(oval(0, 0, 45), WHITE, 2, fill="#fff6fb", edge="#e39a2b"), scale=side / 120)


def panel(width, height, colour=PINK, paper=WHITE):
    """The framed board behind a list of items. With its shadow it fills a picture of that size."""
    board = rounded(-width / 2 + 4, -height / 2 + 4, width - 8, height - 14, 30)
    return cast_shadow(board, 8) + solid(board, colour, 5, fill=paper, edge=colour)


def tile(width, height, paper="#ffe9d9"):
    """The card under one thumbnail."""
    card = rounded(-width / 2 + 2, -height / 2 + 2, width - 4, height - 4, min(20, width / 5, height / 5))
    return solid(card, paper, 3, fill=gradient(lighter(paper, 0.5), paper), edge="#d9a2c8")


def tile_showing(art, width, height, paper, radius=18):
    """A tile with `art` on it, cut off inside its rim."""
    window = rounded(3.5 - width / 2, 3.5 - height / 2, width - 7, height - 7, radius)
    return tile(width, height, paper) + clipped(art, window)


def dark_pill(width, height):
    """The plum bar that carries a number."""
    return solid(rounded(-width / 2, -height / 2, width, height, height), PLUM, height / 14, fill=PLUM, edge=WHITE)


def page_arrow(width=70, height=46, colour=PINK):
    """Points down."""
    x, y = width / 2 - 7, height / 2 - 7
    arrow = f"M{-x} {-y}H{x}L0 {y}Z"
    return line(arrow, darker(colour), 12) + solid(arrow, colour, 6, fill=_candy(colour), edge=WHITE)
