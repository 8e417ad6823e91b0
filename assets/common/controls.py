"""Buttons, wallet plates, price badges, hints and screen covers."""

from baker import backdrop, piece
from kit import controls
from kit.controls import dark_pill, round_button
from kit.draw import flat, glint, gradient, line, place, radial, solid, text
from kit.hints import pointing_hand, slanted_hand
from kit.motifs import coin
from kit.palette import GOLD, GREEN, ORANGE, PINK, VIOLET, WHITE, YELLOW
from kit.paths import CANVAS, oval

NIGHT = "#24102e"

# colour, sign, files
BUTTONS = [
    (GREEN, controls.TICK, ("Done", "Done_contest")),
    (VIOLET, controls.HOME, ("LEvel_button_tattoo", "level_button_Brelun", "Home_button_ui")),
    (PINK, controls.PLUS, ("Moregames", "More_button", "More_button_ui")),
    (ORANGE, controls.FORWARD, ("next_button", "Nxt_button")),
]


def coin_plate(left, right, height, coin_size):
    """A dark bar for a number, with a coin centred on its left end."""
    return place(dark_pill(right - left, height), (left + right) / 2) + place(coin(), left, 0, coin_size / 100)


def hint_arrow():
    arrow = "M-11-34H11Q13-34 13-31V0H23Q27 0 24 5L3 33Q0 37-3 33L-24 5Q-27 0-23 0H-13V-31Q-13-34-11-34Z"
    return (line(arrow, WHITE, 8) + solid(arrow, GOLD, 2.5, fill=gradient(YELLOW, ORANGE), depth=3)
            + glint("M-6-27V2", 3.5))


def hints():
    yield piece("Hand_Indication.png", place(pointing_hand(), 0, -44, 0.98), (90, 110))
    yield piece("Pointing_hand.png", slanted_hand(), (100, 108))
    yield piece("arrow.png", hint_arrow(), (60, 80))
    yield piece("Round_indication.png", line(oval(0, 0, 42), WHITE, 11) + line(oval(0, 0, 42), PINK, 5), (100, 100))


def money():
    yield piece("Coin_Button.png", place(coin_plate(-84, 96, 42, 50), 0, -1), (220, 54))
    yield piece("Coin_panel.png", place(coin_plate(-55, 72, 40, 46), 0, -2), (160, 54))
    yield piece("Coins_ani01rest.png", place(coin(), scale=0.5), (52, 52))
    price = coin_plate(-23, 35, 22, 27) + text("100", 11, 6, 17, edge=WHITE, edge_width=0.6, font="Quicksand")
    yield piece("Coin_For_thumb.png", place(price, 0, 14), (76, 60))
    yield piece("Coin_For_thumb_tattoo.png", coin_plate(-28, 42, 27, 31), (88, 32))


def covers():
    for name in ("Transparent_Bgvideonew", "Transbg"):
        yield backdrop(f"{name}.png", flat(CANVAS, NIGHT, 0.7))
    yield backdrop("White_Screen_flash_contest.png", flat(CANVAS, WHITE))
    yield backdrop("dark_Black_contest.png", flat(CANVAS, radial("#3a1a48", NIGHT, radius=0.7)))


def assets():
    for colour, sign, names in BUTTONS:
        for name in names:
            yield piece(f"{name}.png", round_button(colour, sign), (90, 90))
    yield piece("CloseNormal.png", "", (40, 54))  # the invisible probe of every tool
    yield from hints()
    yield from money()
    yield from covers()
