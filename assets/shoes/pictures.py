"""The shoe's three layers, their thumbnails and the picker's controls."""

from baker import cut, piece
from baker.files import game_table
from kit import controls, motifs
from kit.draw import bounds, clipped, fit, glint, line, place, solid
from kit.palette import GOLD, PINK, ROSE, TEAL, VIOLET, WHITE, YELLOW, darker
from kit.paths import curve_through, oval, polar, rounded, symmetric

from .heels import HEELS
from .last import EDGE, GREY, LEATHER, PALE
from .ornaments import ORNAMENTS
from .uppers import UPPERS

TINTS = ["#{:02x}{:02x}{:02x}".format(*rgb)
         for rgb in game_table("activities/fashion/shoes/shoe_tints.hpp", "kShoeTints")]
CARD = "#8f68e0"
HEEL_CLOSE_UP = (660, 310, 260, 305)
HEEL_ALONE = (560, 350, 360, 258)


def tinted(art, colour):
    """`art` with its whites and greys in shades of `colour`, as the game would show it."""
    for grey, tone in ((LEATHER, colour), (PALE, colour), (GREY, darker(colour)), (EDGE, darker(colour, 0.55))):
        art = art.replace(f'"{grey}"', f'"{tone}"')
    return art


def _splash(colour):
    reaches = (35, 24, 33, 23, 37, 25, 31, 22, 36, 25, 33, 23, 35, 24)
    blot = curve_through(polar(reach, 360 * index / len(reaches)) for index, reach in enumerate(reaches))
    drops = "".join(solid(oval(*drop), colour, 1.5, fill=colour)
                    for drop in ((-45, -16, 4.5), (44, 20, 5), (44, -22, 3)))
    return solid(blot, colour, 2.5, fill=colour, depth=4) + drops + glint("M-16-4Q-14-14-4-17")


def _palette():
    board = "M-2-28C24-30 36-12 32 6C28 18 14 8 12 18C10 32-10 32-22 22C-40 6-32-26-2-28Z"
    dabs = ((-17, 8, PINK), (-17, -9, YELLOW), (-2, -17, TEAL), (15, -12, VIOLET))
    return (solid(board, "#f0c48e", 2.5, depth=3) + "".join(solid(oval(x, y, 7), colour, 1.5) for x, y, colour in dabs)
            + solid(oval(-1, 16, 4.5), "#f0c48e", 1.5, fill=WHITE))


def _icons():
    upper, heel = UPPERS[0], HEELS[1]
    pink_upper, teal_heel = tinted(upper, PINK), tinted(heel, TEAL)

    def drop(colour):
        return place(solid(motifs.DROP, colour, 7, depth=9) + glint("M-18 18Q-18 2-9-10", 7), -16, -14, 0.3)

    return [place(fit(heel + tinted(UPPERS[3], PINK), 56, 56), -3, -3),
            clipped(fit(tinted(HEELS[3], TEAL) + upper, 64, 64, HEEL_CLOSE_UP), oval(0, 0, 38)), _palette(),
            place(motifs.bow(VIOLET), scale=0.56),
            place(fit(heel + pink_upper, 62, 56), 0, 1) + drop(PINK),
            place(fit(teal_heel + upper, 62, 56), 0, 1) + drop(TEAL)]


def _on_cushion(art):
    """In the upper half of a tall tile. The price badge lies on the cushion."""
    cushion = solid("M-46-2Q0-10 46-2C58 6 58 22 48 28Q0 36-48 28C-58 22-58 6-46-2Z", ROSE, 2, depth=4)
    stand = motifs.gold(symmetric("M0 26L14 26Q6 42 30 50Q32 56 0 57"), 2)
    _, top, _, height = bounds(art)
    return stand + cushion + line("M-50 24Q0 34 50 24", GOLD, 3) + place(art, 0, 6 - top - height)


def _thumbnails():
    tall, low = controls.tile(128, 130, CARD), controls.tile(128, 92, "#fff0f6")
    for number, (upper, heel, ornament, tint) in enumerate(zip(UPPERS, HEELS, ORNAMENTS, TINTS), 1):
        laid_down = fit(place(upper, angle=20), 114, 66)
        yield piece(f"shoebody_thumb_{number}.png", tall + _on_cushion(laid_down), (130, 130))
        close_up = clipped(fit(heel, 110, 64, HEEL_ALONE), rounded(-60, -36, 120, 72, 16))
        yield piece(f"hill_thumb_{number}.png", tall + _on_cushion(close_up), (130, 130))
        yield piece(f"icon_thumb_{number}.png", low + place(fit(ornament, 104, 64), 0, -8), (130, 94))
        yield piece(f"colour_thumb_{number}.png", low + _splash(tint), (130, 94))


def assets():
    for number, (upper, heel, ornament) in enumerate(zip(UPPERS, HEELS, ORNAMENTS), 1):
        yield cut(f"shoebody_use_{number}.png", upper, at=(622, 428), size=(660, 560))
        yield cut(f"hill_use_{number}.png", heel, at=(613, 388), size=(600, 480))
        yield piece(f"icon_use_{number}.png", place(ornament, 0, 0, 1.2, -18), (156, 148))
    yield from _thumbnails()
    for number, icon in enumerate(_icons(), 1):
        yield piece(f"shoesbutton_{number}.png", controls.plate(104) + icon, (104, 104))
    yield piece("shoesbutton_penal.png", place(controls.panel(118, 470, VIOLET, "#f3ebff"), 0, 3), (120, 478))
    yield piece("shoesthumb_penal.png", place(controls.panel(152, 472), 0, 8), (152, 490))
    arrow = controls.page_arrow(70, 44)
    yield piece("shoesdown.png", place(arrow, 0, 8), (90, 66))
    yield piece("shoesup.png", place(arrow, angle=180), (90, 66))
