"""The last: the lines on the canvas that every upper and every heel is built on, so that any two fit together.

The toe points left. Uppers and heels are white and grey, because the game tints them by multiplying.
"""

from baker.definitions import define
from kit.draw import flat, gradient, line, solid
from kit.paths import CANVAS, tapered

FLOOR = 604
# Where upper and sole meet, from the tip of the toe to the back of the heel.
WELT = "M336 566C390 584 470 588 528 580C612 568 636 474 698 420C748 378 812 356 872 346"
UNDERSIDE = "C814 374 760 394 714 434C654 488 636 590 534 602C470 608 386 602 334 582Q326 572 336 566Z"

WHITE, PALE, GREY, DARK, EDGE = "#ffffff", "#e6e4ea", "#c2bec9", "#8f8a99", "#57515f"
LEATHER = gradient(WHITE, (0.55, "#f9f8fa"), "#dcd9e2", start=(0.25, 0), end=(0.6, 1))


def leather(d, inside="", depth=12, fill=LEATHER):
    return solid(d, GREY, 4, fill=fill, inside=inside, depth=depth, edge=EDGE)


def polished(art, gleams):
    """`art` with a highlight along each of the lines. White would take the tint, so the pale room shows through."""
    streaks = "".join(tapered(points, [0, *[11] * (len(points) - 2), 0]) for points in gleams)
    mask = define("mask", "", flat(CANVAS, WHITE) + flat(streaks, "#000000", 0.62))
    return f'<g mask="url(#{mask})">{art}</g>'


def trim(d, fill=WHITE, inside=""):
    """A small part: a buckle, a bead, a petal."""
    return solid(d, GREY, 3, fill=fill, inside=inside, depth=4, edge=EDGE)


def lining(d):
    """The inside of the far wall."""
    return solid(d, GREY, 4, fill=gradient(GREY, DARK, end=(0.6, 1)), edge=EDGE)


def stitches(d):
    return line(d, DARK, 2.5, dash="7 8")


def strap(d, width=22, colour=WHITE):
    return line(d, EDGE, width + 7) + line(d, colour, width) + (stitches(d) if width > 16 and colour == WHITE else "")
