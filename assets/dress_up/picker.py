"""The category buttons, the panel and the thumbnails."""

from baker import Particles, piece
from kit import controls, effects, figure, motifs
from kit.draw import both_sides, bounds, fit, line, place, rod, solid
from kit.figure import on_head
from kit.palette import PINK, ROSE, SILVER, TEAL, WHITE, YELLOW, darker
from kit.paths import rounded, symmetric
from kit.tailoring import day_clothes

from . import hair
from .dresses import DRESSES
from .girl import SKIN
from .glasses import GLASSES
from .jewellery import EARRING_DESIGNS, NECKLACES
from .shoes import SHOES
from .tops import TOPS
from .trimmings import HANGER, LILAC
from .trousers import TROUSERS

BUTTON_SIDE, ARROW_SIZE, PANEL_SIZE = 100, (84, 56), (240, 560)

BUST = solid(symmetric("M0-556L15-556L15-542C14-520 20-514 50-506C54-480 36-456 20-450L0-450"), "#7d5aa8", 1.2, depth=3)
FOOTSTOOL = (both_sides(motifs.gold("M24 20H36Q38 34 33 46H28Q29 34 24 20Z", 1.5))
             + solid(rounded(-45, -6, 90, 32, 14), LILAC, 2, depth=4)
             + line("M-38 14Q0 22 38 14", WHITE, 2, 0.8, "1 6"))
EARRING_STAND = (rod("M0 40V-46M-38-49Q-20-44 0-49Q20-44 38-49", SILVER, 3, 1.2)
                 + solid(symmetric("M0 28Q6 38 26 42Q30 48 0 49"), SILVER, 1.5, depth=2))
LOW_SHOE = -72  # one that reaches higher is a boot


def dress_card(dress):
    return fit(HANGER + dress, 88, 150)


def top_card(top):
    return fit(HANGER + top, 96, 104)


def trousers_card(leg):
    return fit(both_sides(leg), 80, 204)


def shoes_card(shoe):
    """Low shoes stand on a footstool, above the price badge. Boots are known by their shafts."""
    feet = both_sides(figure.leg(SKIN) + shoe)
    _, top, _, _ = bounds(shoe)
    return place(feet, 0, 40, 0.9) if top < LOW_SHOE else FOOTSTOOL + place(feet, 0, -3, 0.9)


def necklace_card(necklace):
    """This family's price badge lies higher. The necklace hangs low round it, with its ornament in view below."""
    _, top, _, height = bounds(necklace)
    return place(BUST + necklace, 0, 45 - (top + height) * 1.7, 1.7)


def earrings_card(earring):
    one = place(fit(earring, 40, 46), 23, -24)
    return EARRING_STAND + one + place(one, -46)


def glasses_card(glasses):
    features = "".join(slot.art for slot in figure.face_slots(SKIN, TEAL, hair.DARK) if slot.shown)
    body = figure.torso(SKIN) + day_clothes()
    head = on_head(hair.behind()) + body + features + on_head(hair.in_front(SKIN))
    return place(head + glasses, 0, -22 - figure.EYES * 0.9, 0.9)


def dress_icon():
    """Shorter and wider than any that she wears, to be read at a glance."""
    skirt = symmetric("M0-8L11-8C22 0 30 12 33 23Q27 30 18 27Q10 33 0 30")
    pleats = both_sides(line("M4-4Q8 12 8 28M9-4Q18 10 20 26", darker(PINK, 0.25), 1.4, 0.7))
    sleeves = both_sides(solid("M11-30C20-35 28-27 25-19L14-15Z", ROSE, 1.8))
    top = symmetric("M0-24Q6-24 7-31L14-30Q16-18 11-7L0-7")
    return (solid(skirt, PINK, 1.8, inside=pleats, depth=3) + sleeves + solid(top, PINK, 1.8, depth=2)
            + solid(rounded(-12, -10, 24, 6, 3), WHITE, 1.2, edge=darker(PINK)) + place(motifs.bow(YELLOW), 0, -6, 0.2))


# File name, items, how one is shown, size, colour of the card.
FAMILIES = [
    ("Dress", DRESSES, dress_card, (98, 164), "#ffe9d9"),
    ("Top", TOPS, top_card, (106, 116), "#ffe9d9"),
    ("Pent", TROUSERS, trousers_card, (100, 226), "#ffe9d9"),
    ("Shoes", SHOES, shoes_card, (106, 116), "#ffe9d9"),
    ("Necklace", NECKLACES, necklace_card, (106, 96), "#ffe9d9"),
    ("Earring", EARRING_DESIGNS, earrings_card, (106, 116), "#e3dcff"),
    ("Goggles", GLASSES, glasses_card, (106, 116), "#ffe9d9"),
]
ICONS = [
    place(dress_icon(), 0, -2, 0.92), fit(TOPS[1], 60, 56),
    fit(place(both_sides(TROUSERS[2]), scale=(1.45, 1)), 60, 64),
    fit(both_sides(SHOES[1]), 56, 52), fit(NECKLACES[1], 60, 62),
    fit(both_sides(place(EARRING_DESIGNS[5], 32)), 58, 56), fit(GLASSES[1], 72, 56),
]


def assets():
    for name, items, card, size, paper in FAMILIES:
        for number, item in enumerate(items, 1):
            yield piece(f"{name}_Thumb_{number}.png", controls.tile_showing(card(item), *size, paper), size)
    for number, icon in enumerate(ICONS, 1):
        yield piece(f"gd_button_{number}.png", controls.plate(BUTTON_SIDE) + icon, (BUTTON_SIDE, BUTTON_SIDE))
    arrow = controls.page_arrow(76, 50)
    yield piece("gid_Button_next.png", arrow, ARROW_SIZE)
    yield piece("gid_Button_Up.png", place(arrow, angle=180), ARROW_SIZE)
    yield piece("gd_Thumb_Panal.png", controls.panel(*PANEL_SIZE), PANEL_SIZE)
    yield Particles("shoes_particle.plist", 0.84, effects.twinkles(burst=12, rate=8, size=(14, 30)),
                    effects.hearts(burst=8, speed=(180, 300), gravity=(0, -60)))
