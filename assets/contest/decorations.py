"""The five categories of decoration: on the stage, as thumbnails and as icons."""

from baker import cut, piece
from kit.controls import panel, plate, tile
from kit.draw import fit, place

from . import displays
from .lights import LIGHTS, STRINGS, Decoration
from .props import BALLOONS, SPEAKERS

SCREENS = [Decoration(place(display, 512, 300), display) for display in displays.DISPLAYS]
THUMBNAIL = (98, 78)
DUSK = "#cdb2f5"  # pale lamps need a darker card

# the pictures' name, the thumbnails' name, items, position, size, the thumbnails' paper
CATEGORIES = [
    ("light", "light", LIGHTS, (512, 444), (1024, 648), DUSK),
    ("display", "display", SCREENS, (512, 468), displays.SIZE, "#ffe9d9"),
    ("ballons", "ballon", BALLOONS, (512, 102), (1024, 400), "#dff4ff"),
    ("led_light", "led_light", STRINGS, (605, 703), (1210, 200), DUSK),
    ("Speakers", "Speakers", SPEAKERS, (512, 313), (820, 240), "#ffe9d9"),
]


def assets():
    yield piece("panel_contest.png", place(panel(128, 484), 0, 5), (128, 496))
    yield piece("panel_butoon_contest.png", plate(116), (116, 116))
    for category, (name, thumbnail, items, position, size, paper) in enumerate(CATEGORIES, 1):
        yield piece(f"{category}_icon_bt_contest.png", fit(items[0].sample, 72, 68), (96, 96))
        for number, item in enumerate(items, 1):
            yield cut(f"{name}_{number}_contest.png", item.on_stage, position, size)
            card = tile(*THUMBNAIL, paper) + fit(item.sample, 84, 66)
            yield piece(f"{thumbnail}_thume_{number}_contest.png", card, THUMBNAIL)
