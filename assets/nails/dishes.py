"""Thumbnails for the ten dishes at the sides of the screen."""

from baker import game_table, piece
from kit.draw import place
from kit.hand import NAIL_TABLES

FREE_ITEMS = 3
BADGE_CLEARANCE = 9  # a locked item stands this much higher, clear of its price
SIDE, MARGIN = 98, 8  # the picture is the hit box, so it grows only as much as a moved drawing needs


def on_dish(name, art, number, slots):
    """The game's table `slots` puts item `number` beside the middle of its dish, so the drawing is moved back."""
    (x, y), (dish_x, dish_y) = (game_table(NAIL_TABLES, table)[number - 1] for table in (slots, "kSidePanels"))
    lower = y - dish_y - (BADGE_CLEARANCE if number > FREE_ITEMS else 0)
    return piece(name, place(art, dish_x - x, lower), (SIDE, SIDE + 2 * max(0, abs(lower) - MARGIN)))
