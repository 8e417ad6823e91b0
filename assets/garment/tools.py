"""The pencils and scissors, and the controls of the decorating."""

from baker import piece
from kit import fabrics, motifs
from kit.controls import page_arrow, panel, plate, tile
from kit.draw import cast_shadow, die_cut, fit, flat, glint, gradient, line, place, solid
from kit.palette import (BLUE, GOLD, GREEN, ORANGE, PINK, PLUM, RED, ROSE, SILVER, TEAL, VIOLET, WHITE, YELLOW, darker,
                         lighter)
from kit.paths import oval, rounded

from .designs import DENIM
from .emblems import PATTERNS, STICKERS
from .trims import THREAD

ICON, THUMBNAIL, ON_GARMENT = (74, 74), (76, 76), (80, 80)
FREE_STICKERS = 3


def pencil(colour, lead, eraser):
    """Its point is the origin, and it lies upwards from there."""
    barrel = rounded(-11, -128, 22, 98, 2)
    facets = flat(rounded(-11, -128, 7, 98), WHITE, 0.35) + flat(rounded(4, -128, 7, 98), darker(colour, 0.4), 0.4)
    end = (solid(rounded(-11, -152, 22, 24, 8), ROSE, 2.5) + solid(rounded(-12, -136, 24, 13, 2), SILVER, 2.5)
           if eraser else solid(rounded(-11, -146, 22, 22, 9), colour, 2.5) + motifs.gold(rounded(-12, -130, 24, 7), 2))
    wood = solid("M0 0-11-31H11Z", "#f5cf9b", 2.5, inside=flat(oval(0, 0, 13), lead))
    return wood + solid(barrel, colour, 2.5, fill=colour, inside=facets) + end


def scissors(opening):
    """The blades meet at the origin and point up and to the left."""
    blade = solid("M-7 16C-13-14-8-46 2-70C7-44 8-12 6 16Z", SILVER, 2.5, fill=gradient(WHITE, SILVER, end=(1, 0)))
    bow = "M-6 12H6L9 26C34 24 38 66 14 66C-8 66-6 44-6 12ZM14 36C2 36 4 56 15 56C26 56 25 36 14 36Z"
    half = blade + solid(bow, PINK, 2.5) + glint("M-1 18V34", 2.5)
    pair = place(half, scale=(-1, 1), angle=opening) + place(half, angle=-opening)
    return place(pair + motifs.gold(oval(0, 4, 5), 2), angle=-45, scale=0.92)


def _palette():
    board = "M-4-42C34-46 54-18 48 8C44 26 26 14 18 22C12 30 22 42 2 44C-30 46-50 24-48-4C-46-26-28-40-4-42Z"
    blobs = ((-26, 14, BLUE), (-28, -12, GREEN), (-6, -26, YELLOW), (20, -22, RED), (-6, 28, VIOLET))
    return (solid(board, "#eec48c", 3, depth=4) + solid(oval(27, 1, 7), "#eec48c", 2.5, fill=WHITE)
            + "".join(solid(oval(x, y, 10), colour, 2) + flat(oval(x - 3, y - 3, 2.6), WHITE)
                      for x, y, colour in blobs))


def _sticker_heap():
    return (place(STICKERS[1], 18, -18, 0.6, 14) + place(motifs.flower(TEAL), 22, 22, 0.46)
            + place(die_cut(STICKERS[0]), -16, 8, 0.62, -14))


def _sticker_tile(sticker, priced):
    """A priced one stands high, clear of its badge."""
    art = die_cut(sticker)
    return tile(76, 76) + (place(fit(art, 62, 48), 0, -12) if priced else place(art, scale=0.55))


def _denim_swatch(pattern):
    """Round and a little to the right, because the first one also lies on its tab's plate."""
    cloth = oval(3, 0, 33)
    return (solid(cloth, DENIM, 2.5, inside=flat(cloth, fabrics.twill()))
            + line(oval(3, 0, 29.5), THREAD, 1.3, dash="3 4") + place(pattern, 3, 0, 0.5))


def _hue_bar():
    bar = rounded(-206, -16, 412, 30, 15)
    spectrum = gradient(GREEN, TEAL, BLUE, VIOLET, PINK, RED, ORANGE, YELLOW, GREEN, end=(1, 0))
    return (line(bar, lighter(PLUM, 0.3), 8) + solid(bar, PLUM, 4, fill=spectrum, edge=WHITE)
            + glint("M-190-7H190", 4, 0.45))


def _knob():
    return (cast_shadow(oval(0, 0, 27), 0) + motifs.gold(oval(0, 0, 25)) + solid(oval(0, 0, 18), GOLD, 2, fill=WHITE)
            + line("M-5-7-12 0-5 7M5-7 12 0 5 7", PINK, 4))


def assets():
    graphite, red = pencil(YELLOW, "#3c3848", eraser=True), pencil(RED, RED, eraser=False)
    yield piece("FDpencil_g.png", place(graphite, -30, 50, angle=31), (130, 180))
    yield piece("FDr_pencil.png", place(red, -30, -40, angle=143), (140, 170))
    yield piece("FDscissor_1.png", scissors(20), (130, 130))
    yield piece("FDscissor_2.png", scissors(4), (130, 130))
    yield piece("FDp_dot.png", solid(oval(0, 0, 9.5), PINK, 2.5) + flat(oval(0, 0, 4), WHITE), (22, 22))

    yield piece("p_button.png", plate(100), (100, 98))
    yield piece("FDpencil_g_thume.png", fit(place(graphite, scale=(1.35, 1), angle=42), 60, 60), ICON)
    yield piece("FDr_pencil_thume.png", fit(place(red, scale=(1.35, 1), angle=42), 60, 60), ICON)
    yield piece("FDscissors_thume.png", fit(scissors(20), 62, 62), ICON)
    # The game sets the tabs' icons a little left of the plate's middle.
    yield piece("FDcolor_thume.png", place(fit(_palette(), 58, 58), 4, -2), ICON)
    yield piece("FDstiker_icon.png", place(fit(_sticker_heap(), 56, 56), 8, -2), ICON)

    yield piece("FDpanel.png", place(panel(124, 466), 0, 11), (130, 490))
    yield piece("next_bt.png", page_arrow(70, 46), (84, 52))
    yield piece("back_bt.png", place(page_arrow(70, 46), angle=180), (84, 52))
    yield piece("FDcolor_progressbar.png", _hue_bar(), (424, 44))
    yield piece("FDcolor_progressbar_button.png", _knob(), (58, 58))
    for number, sticker in enumerate(STICKERS, 1):
        yield piece(f"FDstiker_{number}.png", place(die_cut(sticker), scale=0.66), ON_GARMENT)
        yield piece(f"FDstiker_thume_{number}.png", _sticker_tile(sticker, number > FREE_STICKERS), THUMBNAIL)
    for number, pattern in enumerate(PATTERNS, 1):
        yield piece(f"FDscratch_{number}.png", place(pattern, scale=0.74), ON_GARMENT)
        yield piece(f"FDscratch_thume_{number}.png", _denim_swatch(pattern), THUMBNAIL)
