"""The barber's shop."""

from baker import backdrop
from kit import furnishings
from kit.draw import place
from kit.sheet import Sheet

SHOP = Sheet(__file__, "shop.svg")

SHELVES = [(901, 256), (901, 392)]  # the middle of each board's top
# What stands about: its id, its colour, where its foot is, its scale.
PROPS = [
    ("bottle", "#9fdcc0", 830, 256, 1), ("bottle", "#f7bd7e", 880, 256, 0.8), ("bottle", "#c3aef0", 926, 256, 1.05),
    ("tin", "#f5a3b5", 976, 256, 0.9),
    ("towel", "#bfe0f7", 852, 392, 1), ("towel", "#ffffff", 850, 370, 1), ("towel", "#fbc4cf", 853, 348, 1),
    ("tin", "#8fd3d6", 936, 392, 1), ("tin", "#f9d77e", 938, 361, 0.85), ("bottle", "#f5a3a3", 984, 392, 0.75),
    ("bottle", "#a9c6f5", 216, 562, 0.95),
]


def _plant():
    fronds = ((-52, 30), (52, 30), (-24, 42), (24, 42), (0, 30))
    return furnishings.potted_plant(SHOP["plant-pot"], 42, "#86cf88", (0.5, 0.72), fronds)


def assets():
    furniture = SHOP["room"] + place(SHOP["lamp"], -44) + SHOP["mirror"] + SHOP["pole"] + SHOP["counter"]
    shelf = furnishings.wall_shelf(210, "#e3b282", "M83 12V40Q79 18 57 12Z", 13, brackets="#f5c765", edge="#b57d4a")
    shelves = "".join(place(shelf, *at) for at in SHELVES)
    props = "".join(place(SHOP.coloured(name, colour), *placing) for name, colour, *placing in PROPS)
    on_counter = place(SHOP["shaving-set"], 850, 562) + place(_plant(), 958, 562)
    yield backdrop("Beard_view_bg.png", furniture + shelves + props + on_counter + SHOP["chair"])
