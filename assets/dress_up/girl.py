"""The girl of the main menu, the dress-up room and the photo studio, with her whole wardrobe."""

from baker import Skeleton, Slot
from kit import figure
from kit.figure import on_head, pair
from kit.palette import FAIR, TEAL
from kit.tailoring import day_clothes

from . import hair
from .dresses import DRESSES
from .glasses import GLASSES
from .jewellery import EARRINGS, NECKLACES
from .shoes import SHOES
from .tops import TOPS
from .trousers import TROUSERS

SKIN = FAIR
MENU_OUTFIT = {"Top": 1, "Goggles": 1, "pent": 1, "Shoes": 9}


def _alpha(family, number):
    return int(MENU_OUTFIT.get(family) == number)


def _family(family, bone, items):
    return [Slot(f"{family}_{number}", bone, art, _alpha(family, number)) for number, art in enumerate(items, 1)]


def _leg_family(family, items):
    for number, art in enumerate(items, 1):
        right = "Pent" if family == "pent" and number <= 5 else family
        yield from pair(f"l_{family}_{number}", f"r_{right}_{number}", "leg", art, _alpha(family, number))


def slots():
    neck = figure.bare_neck(SKIN)
    return [
        Slot("hair_back", "hair", on_head(hair.behind())),
        *pair("right_leg copy", "right_leg", "leg", figure.leg(SKIN)),
        *pair("laft_hand", "right_hand", "arm", figure.upper_arm(SKIN)),
        Slot("body", "torso", figure.torso(SKIN) + day_clothes()),
        *_leg_family("Shoes", SHOES),
        *_leg_family("pent", TROUSERS),
        *pair("left_forearm", "right_forearm", "forearm", figure.forearm(SKIN)),
        *_family("Top", "torso", (neck + top for top in TOPS)),
        *_family("DRESS", "torso", (neck + dress for dress in DRESSES)),
        *pair("laft_hand_3", "right_hand_3", "hand", figure.hand(SKIN)),
        *_family("Necklace", "torso", NECKLACES),
        *figure.face_slots(SKIN, TEAL, hair.DARK),
        Slot("hair", "head", on_head(hair.in_front(SKIN))),
        *_family("Goggles", "head", GLASSES),
        *_family("Earring", "head", EARRINGS),
    ]


def assets():
    animations = [figure.idle("normal"), figure.delight("dress"), figure.greeting("hy")]
    yield Skeleton("dress_up", (0, 0), figure.BONES, slots(), animations)
