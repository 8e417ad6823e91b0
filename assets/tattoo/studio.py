"""The studio, its customers, and the cards that offer a place for the tattoo."""

from baker import backdrop, piece
from kit import motifs
from kit.draw import cast_shadow, faded, fit, flat, gradient, line, place, solid
from kit.palette import BLUE, GREEN, ORANGE, PINK, RED, TEAL, VIOLET, WHITE, YELLOW, lighter
from kit.paths import rounded
from kit.sheet import Sheet

from . import animals, butterflies, customers, fishes, flowers
from .close_ups import BODIES
from .ink import ANCHORS

STUDIO = Sheet(__file__, "studio.svg")
INKS = [lighter(colour, 0.42) for colour in (RED, ORANGE, YELLOW, GREEN, BLUE, VIOLET)]
# What hangs on the wall: the tattoo, where, and the side of its frame.
FRAMED = [(animals.TATTOOS[0], 86, 190, 116), (flowers.TATTOOS[1], 940, 130, 112), (fishes.TATTOOS[4], 940, 262, 112),
          (butterflies.TATTOOS[1], 940, 390, 104)]
POSES = [("01", PINK), ("02", PINK), ("03", TEAL), ("05", TEAL)]


def _framed(tattoo, x, y, side):
    frame, mount = (rounded(-width / 2, -width / 2, width, width, 8) for width in (side, side - 18))
    return place(cast_shadow(frame, 5, 0.1) + solid(frame, "#f9d77e", 2.5, edge="#d5a650")
                 + solid(mount, WHITE, 2, fill="#fffdf8", edge="#d5a650")
                 + faded(fit(tattoo, side - 30, side - 30), 0.6),
                 x, y)


def _inks(colours, left, foot):
    return "".join(place(STUDIO.coloured("ink-bottle", colour), left + 33 * index, foot)
                   for index, colour in enumerate(colours))


def _room():
    furniture = "".join(STUDIO[part] for part in ("room", "sign", "lamp", "chair", "trolley"))
    return (furniture + "".join(_framed(*picture) for picture in FRAMED) + place(STUDIO["shelf"], 512, 324)
            + _inks(INKS, 430, 324) + _inks(INKS[::2] + [lighter(PINK, 0.4)], 892, 526))


def _card(close_up, view, anchor, colour):
    """The close-up, with a dashed heart where the tattoo will be."""
    left, top, width, height = view
    spot = place(flat(motifs.HEART, WHITE, 0.45) + line(motifs.HEART, PINK, 4.5, dash="9 9"), anchor[0],
                 768 - anchor[1], 1.9)
    scale = 400 / height
    half = min(232, width * scale / 2)
    scene = place(close_up + spot, -(left + width / 2) * scale, -(top + height / 2) * scale, scale)
    frame, window = rounded(-half - 4, -210, 2 * half + 8, 420, 36), rounded(6 - half, -200, 2 * half - 12, 400, 28)
    return (cast_shadow(frame, 9) + solid(frame, colour, 4, edge=WHITE)
            + solid(window, colour, 3, fill=gradient(WHITE, lighter(colour, 0.8)), inside=scene))


def assets():
    yield backdrop("Tattoo_bg_tattoo.png", _room())
    yield piece("Men_tattoo.png", place(customers.man(), 0, 290, 0.92), (300, 650))
    yield piece("girl_tattoo.png", place(customers.woman(), 0, 290, 0.9), (300, 650))
    for number, ((draw, view), anchor, (pose, colour)) in enumerate(zip(BODIES, ANCHORS, POSES), 1):
        close_up = draw()
        yield backdrop(f"character_body_0{number}_tattoo.png", close_up)
        yield piece(f"pose_{pose}_tattoo.png", _card(close_up, view, anchor, colour), (480, 444))
