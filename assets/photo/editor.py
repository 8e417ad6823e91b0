"""The magazine's office: the wall and the desk, the page on its board, and the list with its tabs."""

from baker import backdrop, cut, piece
from kit import edit_frame, motifs
from kit.draw import (cast_shadow, clipped, faded, fit, flat, glow, gradient, line, place, rod, scatter, solid, text,
                      tiles)
from kit.palette import BLUE, CREAM, GOLD, GREEN, PINK, PLUM, RED, ROSE, TEAL, VIOLET, WHITE, WOOD, YELLOW
from kit.paths import CANVAS, oval, rounded

from . import countryside, far_places, papers
from .headlines import SERIF, lettering
from .scenery import HEIGHT, WIDTH

PAGE = {"at": (725, 364), "size": (490, 656)}
PHOTO = rounded(506, 100, WIDTH, HEIGHT)
LIST_BOARD = rounded(59, 214, 328, 508, 12)
LIST_PAPER = gradient("#ffd5e8", "#ecd0fa")
FRAME_BUTTONS = {"Cancel_button": "cancel", "det_button": "delete", "rotate_button": "rotate", "plus": "enlarge",
                 "minus": "shrink"}


def snapshot(art, box=(0, 80, WIDTH, 440)):
    """An instant print, 60 wide, that hangs from the origin."""
    card, window = rounded(-30, 0, 60, 68, 3), rounded(-25, 5, 50, 50)
    return cast_shadow(card, 3) + solid(card, WHITE, 1.5) + clipped(place(fit(art, 50, 50, box), 0, 30), window)


def _office():
    paper = tiles(flat(rounded(0, 0, 32, 64), WHITE, 0.25) + motifs.sparkle(48, 32, 6), 64, 64)
    wall = flat(CANVAS, gradient("#c4eef0", "#d9d2fa")) + flat(rounded(0, 0, 1024, 700), paper)
    grain = line("M20 745H260M420 752H640M760 742H1000M300 722H470", WOOD, 2, 0.4)
    desk = solid(rounded(-10, 696, 1044, 90), "#ecbf8f", 3, inside=grain)
    peg = solid(rounded(-4, -9, 8, 18, 2), ROSE, 1.5)
    prints = ((countryside.beach, 55, 128, 6), (far_places.castle, 145, 134, -4), (countryside.alps, 235, 135, 4),
              (far_places.funfair, 325, 131, -5), (countryside.reef, 415, 122, -8))
    washing_line = line("M-5 118Q230 154 490 110", PLUM, 2, 0.5) + "".join(
        place(snapshot(draw()) + peg, x, y, 0.95, angle) for draw, x, y, angle in prints)
    pencils = "".join(place(solid("M-5 0V-78L0-94 5-78V0Z", colour, 1.5, inside=flat("M-6-78H6L2-88H-2Z", CREAM)),
                            angle=angle)
                      for colour, angle in ((RED, -11), (BLUE, 11), (YELLOW, 0)))
    pot = (place(pencils, 0, -14) + solid("M-25-58H25L21 0Q0 6-21 0Z", TEAL, 2.5, depth=5)
           + place(motifs.heart(WHITE), 0, -28, 0.22))
    vine = (line("M0 0Q-10-90 4-170T0-330", GREEN, 3)
            + "".join(place(motifs.leaf("#6fcf8a"), 15 * side, -34 * step, 0.36, 55 * side)
                      for step, side in enumerate((1, -1) * 5, 1)))
    plant = place(vine, 0, -40) + solid("M-26-50H26L19 0H-19Z", ROSE, 2.5, depth=5) + rod("M-27-50H27", ROSE, 8, 2)
    clock = (solid(oval(0, 0, 32), WHITE, 6, edge=ROSE) + line(oval(0, 0, 23), VIOLET, 3, dash="0.1 11.94")
             + line("M0-16V0L11 7", PLUM, 3))
    return wall + desk + washing_line + place(pot, 440, 722) + place(plant, 998, 726) + place(clock, 440, 300)


def _page():
    """Blank, it shows a pale stage for the model."""
    cover = rounded(490, 86, 470, 632, 8)
    leaves = "".join(place(solid(cover, CREAM, 1.5), shift, shift) for shift in (6, 3))
    bars = line("".join(f"M{878 + x} 696v16" for x in (0, 3, 9, 12, 14, 20, 26, 29, 35, 37, 43, 49, 52, 58, 61, 66)),
                PLUM, 1.8)
    hearts = scatter(motifs.heart(), *((516 + 20 * index, 704, 0.14) for index in range(3)))
    return (cast_shadow(cover, 12) + leaves + solid(cover, WHITE, 2.5, fill=WHITE) + line("M497 88V716", ROSE, 5)
            + flat(PHOTO, gradient("#fff3f8", "#f1e6fb")) + flat(oval(718, 672, 130, 15), VIOLET, 0.12)
            + bars + hearts + text("QUINTAVELL", 725, 710, 15, PINK))


def _halo():
    return "".join(line(rounded(490, 86, 476, 638, 12), WHITE, width, 0.12) for width in range(12, 60, 8))


def _masthead():
    """The title leaves a gap for the model's head."""
    return (flat(rounded(506, 100, WIDTH, 100), gradient((0.55, WHITE, 0.6), (1, WHITE, 0)))
            + line(rounded(514, 108, WIDTH - 16, HEIGHT - 16, 6), WHITE, 2.5, 0.8) + line(PHOTO, PLUM, 1.5, 0.4)
            + place(lettering("STAR", 0, 50, PINK, SERIF), 588, 162)
            + place(lettering("STYLE", 0, 46, PINK, SERIF), 852, 162))


def _fairy_lights():
    """They run along the top of the wall, above the page."""
    bulbs = "".join(glow(x, y + 8, 20) + solid(oval(x, y + 8, 6, 8), colour, 1.5) for x, y, colour in (
        (640, 22, YELLOW), (690, 38, ROSE), (745, 44, TEAL), (800, 39, YELLOW), (850, 23, ROSE)))
    return line("M606-2Q745 90 886-2", PLUM, 2, 0.5) + bulbs


def _list_frame():
    arrow = line("M-6 4 0-4 6 4", PINK, 4)
    over_tabs = clipped(flat(LIST_BOARD, LIST_PAPER), rounded(0, 0, 96, 768))
    return (over_tabs + line(LIST_BOARD, "#b02a68", 9) + line(LIST_BOARD, ROSE, 5)
            + line("M367 262V674", ROSE, 4, dash="0.1 12") + place(arrow, 367, 240) + place(arrow, 367, 696, angle=180))


def _card():
    card = rounded(-65, -67, 110, 122, 12)
    return (cast_shadow(card, 4) + solid(card, WHITE, 2.5, fill=gradient(WHITE, "#fff0f6"), edge="#d9a2c8")
            + faded(scatter(motifs.heart(ROSE), (-30, 36, 0.11), (-14, 36, 0.11), (2, 36, 0.11)), 0.7))


def _tab_signs():
    paints = "".join(flat(oval(x, y, 9), colour)
                     for x, y, colour in ((-28, 4, RED), (-18, -20, YELLOW), (8, -26, GREEN), (30, -10, BLUE)))
    palette = solid("M0-44C60-44 62 14 30 14 12 14 24 44-4 44-62 44-66-44 0-44Z", CREAM, 4, depth=4, edge=WOOD) + paints
    window = rounded(-48, -48, 96, 96, 16)

    def framed(art, box):
        return clipped(fit(art, 96, 96, box), window) + line(window, WHITE, 6)

    return [palette, framed(papers.polka_dots(), (0, 0, 160, 160)),
            framed(countryside.rainbow_farm(), (0, 100, 440, 440)), lettering("Aa", 0, 60, VIOLET, SERIF),
            motifs.star()]


def _tab(colour, sign, x):
    """The list hides all of it right of 55, so the sign stands at 30 on screen wherever the tab's centre `x` is."""
    flap = rounded(max(3 - x, -38), -37, 76, 72, 18)
    return cast_shadow(flap, 4) + solid(flap, colour, 3, edge=WHITE) + place(fit(sign, 41, 46), max(31, x - 15) - x, -1)


def assets():
    yield backdrop("black_megazine.png", _office())
    yield cut("magazine_light_megazine.png", _halo(), at=(576, 394), size=(896, 748))
    yield cut("magazine_page_megazine.png", _page(), **PAGE)
    yield cut("mesh_megazine.png", _masthead(), **PAGE)
    yield cut("light_megazine.png", _fairy_lights(), at=(508, 397), size=(800, 742))
    yield cut("penal_down_megazine.png", cast_shadow(LIST_BOARD, 12) + flat(LIST_BOARD, LIST_PAPER), at=(208, 298),
              size=(372, 540))
    yield cut("penel_page_up_megazine_bounding.png", _list_frame(), at=(223, 300), size=(345, 525))
    yield piece("thumb_penal_megazine.png", _card(), (135, 140))
    tabs = zip((PINK, TEAL, BLUE, GOLD, VIOLET), _tab_signs(), (48, 46, 43, 41, 41))
    for number, tab in enumerate(tabs, 1):
        yield piece(f"{number}_megazine.png", _tab(*tab), (80, 80))
    yield piece("item_rec.png", edit_frame.frame(134, 134), (140, 140))
    for name, action in FRAME_BUTTONS.items():
        yield piece(f"{name}.png", edit_frame.button(action), (48, 48))
