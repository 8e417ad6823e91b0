"""The category buttons, the panel and the thumbnails."""

from baker import Particles, piece
from baker.definitions import self_contained
from baker.raster import ink_box
from kit import controls, effects, figure
from kit.draw import both_sides, clipped, fit, place, solid
from kit.figure import on_head
from kit.palette import TEAL
from kit.paths import rounded, symmetric

from . import hair
from .dresses import DRESSES
from .girl import SKIN
from .glasses import GLASSES
from .jewellery import EARRING_DESIGNS, NECKLACES
from .shoes import SHOES
from .tops import TOPS
from .trimmings import HANGER
from .trousers import TROUSERS

BUTTON_SIDE, ARROW_SIZE, PANEL_SIZE = 100, (84, 56), (240, 560)

BUST = solid(symmetric("M0-556L15-556L15-542C14-520 20-514 50-506C54-480 36-456 20-450L0-450"), "#7d5aa8", 1.2, depth=3)


def dress_card(dress):
    return fit(HANGER + dress, 88, 150)


def top_card(top):
    return fit(HANGER + top, 96, 104)


def trousers_card(leg):
    return fit(both_sides(leg), 80, 204)


def shoes_card(shoe):
    return place(both_sides(figure.leg(SKIN) + shoe), 0, 38, 0.95)


def necklace_card(necklace):
    """The necklace hangs low, so that the price badge leaves its ornament in view."""
    _, top, _, height = ink_box(self_contained(necklace))
    return place(BUST + necklace, 0, 41 - (top + height) * 1.5, 1.5)


def earrings_card(earring):
    one = place(fit(earring, 42, 84), 24, -6)
    return one + place(one, -48)


def glasses_card(glasses):
    features = "".join(slot.art for slot in figure.face_slots(SKIN, TEAL, hair.DARK) if slot.shown)
    head = on_head(hair.behind()) + figure.torso(SKIN) + features + on_head(hair.in_front(SKIN))
    return place(head + glasses, 0, -13 - figure.EYES * 0.9, 0.9)


# File name, items, how one is shown, size, colour of the card.
FAMILIES = [
    ("Dress", DRESSES, dress_card, (98, 164), "#ffe9d9"),
    ("Top", TOPS, top_card, (106, 116), "#ffe9d9"),
    ("Pent", TROUSERS, trousers_card, (100, 226), "#ffe9d9"),
    ("Shoes", SHOES, shoes_card, (106, 116), "#e3dcff"),
    ("Necklace", NECKLACES, necklace_card, (106, 96), "#ffe9d9"),
    ("Earring", EARRING_DESIGNS, earrings_card, (106, 116), "#e3dcff"),
    ("Goggles", GLASSES, glasses_card, (106, 116), "#ffe9d9"),
]
ICONS = [
    fit(DRESSES[6], 62, 66), fit(TOPS[1], 60, 56), fit(both_sides(TROUSERS[2]), 60, 68),
    fit(both_sides(SHOES[1]), 56, 52), fit(NECKLACES[1], 60, 62),
    fit(both_sides(place(EARRING_DESIGNS[5], 32)), 58, 56), fit(GLASSES[1], 72, 56),
]


def _thumbnail(art, size, paper):
    width, height = size
    window = rounded(-width / 2 + 3.5, -height / 2 + 3.5, width - 7, height - 7, 18)
    return controls.tile(width, height, paper) + clipped(art, window)


def assets():
    for name, items, card, size, paper in FAMILIES:
        for number, item in enumerate(items, 1):
            yield piece(f"{name}_Thumb_{number}.png", _thumbnail(card(item), size, paper), size)
    for number, icon in enumerate(ICONS, 1):
        yield piece(f"gd_button_{number}.png", controls.plate(BUTTON_SIDE) + icon, (BUTTON_SIDE, BUTTON_SIDE))
    arrow = controls.page_arrow(76, 50)
    yield piece("gid_Button_next.png", arrow, ARROW_SIZE)
    yield piece("gid_Button_Up.png", place(arrow, angle=180), ARROW_SIZE)
    yield piece("gd_Thumb_Panal.png", controls.panel(*PANEL_SIZE), PANEL_SIZE)
    yield Particles("shoes_particle.plist", 0.84, effects.twinkles(burst=12, rate=8, size=(14, 30)),
                    effects.hearts(burst=8, speed=(180, 300), gravity=(0, -60)))
