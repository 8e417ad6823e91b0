"""The studio, its customers, and the cards that offer a place for the tattoo."""

from baker import backdrop, piece
from kit import furnishings, motifs
from kit.draw import cast_shadow, faded, fit, flat, line, place, solid
from kit.palette import BLUE, GREEN, ORANGE, PINK, RED, TEAL, VIOLET, WHITE, YELLOW, lighter
from kit.paths import rounded

from . import animals, butterflies, customers, fishes, flowers
from .close_ups import CLOSE_UPS
from .corner import STUDIO
from .ink import ANCHORS

INKS = [lighter(colour, 0.42) for colour in (RED, ORANGE, YELLOW, GREEN, BLUE, VIOLET)]
# What hangs on the wall: the tattoo, where, and the side of its frame.
FRAMED = [(animals.TATTOOS[0], 86, 190, 116), (flowers.TATTOOS[1], 940, 130, 112), (fishes.TATTOOS[4], 940, 262, 112),
          (butterflies.TATTOOS[1], 940, 390, 104)]
POSES = [("01", PINK), ("02", PINK), ("03", TEAL), ("05", TEAL)]
SHELF = furnishings.wall_shelf(208, WHITE, "M70 10V30L50 10", 12, brackets="#c4b3de", thin=4, edge="#c4b3de")
CARD_SIZE, CARD_SCALE = (480, 388), 0.445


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
    return (furniture + "".join(_framed(*picture) for picture in FRAMED) + place(SHELF, 512, 324)
            + _inks(INKS, 430, 324) + _inks(INKS[::2] + [lighter(PINK, 0.4)], 892, 526))


def _on_card(art):
    """Art drawn on the canvas, as a card shows it."""
    return place(art, -512 * CARD_SCALE, -384 * CARD_SCALE, CARD_SCALE)


def _card(close_up, anchor, colour):
    """The close-up, with a dashed heart where the tattoo will be."""
    spot = place(flat(motifs.HEART, WHITE, 0.45) + line(motifs.HEART, PINK, 4.5, dash="9 9"), anchor[0],
                 768 - anchor[1], 1.9)
    frame, window = rounded(-236, -182, 472, 364, 36), rounded(-224, -170, 448, 340, 26)
    return (cast_shadow(frame, 9) + solid(frame, colour, 4, edge=WHITE)
            + solid(window, colour, 3, inside=_on_card(close_up + spot)))


def _standing(name, figure, lids, scale):
    for suffix, art in (("", figure), ("_lids", lids)):
        yield piece(f"{name}{suffix}_tattoo.png", place(art, 0, 290, scale), (300, 650))


def assets():
    yield backdrop("Tattoo_bg_tattoo.png", _room())
    yield from _standing("Men", customers.man(), place(customers.HIS_LIDS, *customers.HIS_HEAD_AT), 0.92)
    yield from _standing("girl", customers.woman(), place(customers.HER_LIDS, *customers.HER_HEAD_AT), 0.9)
    for number, (draw, anchor, (pose, colour)) in enumerate(zip(CLOSE_UPS, ANCHORS, POSES), 1):
        close_up, lids = draw()
        yield backdrop(f"character_body_0{number}_tattoo.png", close_up)
        yield backdrop(f"character_body_0{number}_lids_tattoo.png", lids)
        yield piece(f"pose_{pose}_tattoo.png", _card(close_up, anchor, colour), CARD_SIZE)
        yield piece(f"pose_{pose}_lids_tattoo.png", _on_card(lids), CARD_SIZE)
