"""The salon behind the customer."""

from baker import backdrop
from kit import furnishings, motifs
from kit.draw import line, place
from kit.locks import along
from kit.palette import WHITE
from kit.paths import curve_through
from kit.sheet import Sheet

SALON = Sheet(__file__, "salon.svg")

LAMPS = [(268, 84), (762, 84)]
SHELVES = [(918, 170), (918, 300), (112, 330)]  # the middle of each board's top
FURNITURE = [("basin", 128, 716), ("hood-dryer", 912, 730)]
# What stands on the shelves: its id, its colour, where its foot is, its scale.
PROPS = [
    ("bottle", "#f9b4c9", 856, 300, 1), ("bottle", "#fbd98a", 898, 300, 0.8), ("bottle", "#c9b4f2", 940, 300, 1.1),
    ("bottle", "#a5d6f7", 982, 300, 0.85), ("towel", "#fbc9d6", 856, 170, 1), ("towel", "#ffffff", 894, 170, 1),
    ("towel", "#d5c4f5", 875, 137, 1), ("bottle", "#a5d6f7", 56, 330, 1.05), ("bottle", "#f9c39c", 98, 330, 0.85),
]
VINES = ([(6, -36), (34, -40), (44, 10), (36, 66)], [(-6, -36), (-28, -44), (-36, -6), (-30, 34)],
         [(0, -36), (-4, -56), (6, -76)])


def _ivy():
    art = SALON["pot"]
    for vine in VINES:
        art += line(curve_through(vine, closed=False), "#6fba7c", 2.5)
        art += "".join(place(motifs.leaf("#9adb9c"), *along(vine, step / 4), 0.27, 130 if step % 2 else -130)
                       for step in range(1, 5))
    return art


def assets():
    shelf = furnishings.wall_shelf(180, WHITE, "M64 10V38Q44 32 40 10", 12, brackets="#dcae5c", thin=4, edge="#9fcfc8")
    furniture = ("".join(place(SALON["lamp"], *at) for at in LAMPS) + "".join(place(shelf, *at) for at in SHELVES)
                 + "".join(place(SALON[name], *at) for name, *at in FURNITURE))
    props = "".join(place(SALON.coloured(name, colour), *placing) for name, colour, *placing in PROPS)
    plants = place(_ivy(), 962, 170) + place(_ivy(), 158, 330)
    yield backdrop("HairSalonbg_salon.png",
                   SALON["room"] + SALON["mirror"] + furniture + props + plants + SALON["chair"])
