"""The shoe shop: a cushion in a padded alcove, and a cabinet of finished pairs."""

from baker import backdrop
from kit import motifs
from kit.draw import faded, fit, flat, place, solid
from kit.palette import GOLD, PINK, ROSE, SKY, TEAL, VIOLET, WHITE, YELLOW, lighter
from kit.paths import rounded
from kit.sheet import Sheet

from .heels import HEELS
from .pictures import tinted
from .uppers import UPPERS

SHOP = Sheet(__file__, "boutique.svg")
DISPLAY = [  # upper, heel, colour, x, y of the shelf
    (0, 0, PINK, 98, 266), (5, 3, GOLD, 198, 266), (1, 2, TEAL, 98, 384), (3, 1, VIOLET, 198, 384),
    (6, 1, SKY, 98, 502), (4, 0, ROSE, 198, 502),
]
BOXES = [(ROSE, 98, 620), (SKY, 198, 620), (YELLOW, 104, 576), (VIOLET, 1004, 640), (ROSE, 1010, 596), (SKY, 1002, 552)]
GLITTER = [(372, 250, 15), (450, 160, 10), (520, 290, 8), (410, 380, 11), (912, 420, 12), (600, 130, 9)]


def _shoe(upper, heel, colour, x, shelf):
    shoe = tinted(HEELS[heel] + UPPERS[upper], lighter(colour))
    return place(fit(shoe, 92, 92, (300, 64, 600, 540)), x, shelf - 42)


def _box(colour, x, y):
    pale = lighter(colour, 0.45)
    lid = solid(rounded(-44, -44, 88, 14, 3), pale, 2.5)
    return place(solid(rounded(-40, -36, 80, 36, 3), pale, 2.5, depth=4) + lid
                 + place(flat(motifs.HEART, WHITE), 0, -16, 0.18), x, y)


def assets():
    stock = "".join(_shoe(*row) for row in DISPLAY) + "".join(_box(*row) for row in BOXES)
    yield backdrop("shoedesingbg.png", SHOP["room"] + SHOP["cabinet"] + faded(stock, 0.85) + SHOP["stand"])
    glitter = "".join(motifs.sparkle(*spot) for spot in GLITTER)
    yield backdrop("shoebglight.png", SHOP["beams"] + SHOP["lamps"] + glitter)
