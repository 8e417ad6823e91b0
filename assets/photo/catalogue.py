"""The five families of the editor's list: what each item puts on the page, and its thumbnail."""

from baker import Picture, piece
from kit.draw import clipped, die_cut, fit, line, place
from kit.palette import PLUM
from kit.paths import rounded

from . import countryside, far_places, papers
from .headlines import headlines
from .icons import icons
from .scenery import HEIGHT, WIDTH

THUMBNAIL = (90, 80)
WHOLE_WIDTH = (0, 105, WIDTH, 410)
CLOSE_UP = (100, 120, 240, 220)


def _swatch(fill, part, width=86):
    window = rounded(-width / 2, -38, width, 76, 9)
    scale = max(width / part[2], 76 / part[3])
    return clipped(fit(fill, part[2] * scale, part[3] * scale, part), window) + line(window, PLUM, 2, 0.55)


def _landscapes():
    """The last three are free, so they come from both kinds."""
    return [draw() for draw in countryside.LANDSCAPES[:-2] + far_places.LANDSCAPES + countryside.LANDSCAPES[-2:]]


def _fill(name, art):
    return Picture(name, art, (0, 0, WIDTH, HEIGHT))


def assets():
    for number, art in enumerate(map(papers.plain, papers.COLOURS), 1):
        yield _fill(f"color_Use_magazine_{number}.png", art)
        yield piece(f"colour_panel_megazine{number}.png", _swatch(art, WHOLE_WIDTH), THUMBNAIL)
    for number, art in enumerate(papers.patterns(), 1):
        yield _fill(f"PatternUse_magazine_{number}.png", art)
        yield piece(f"PatternThumb_magazine_{number}.png", _swatch(art, CLOSE_UP), THUMBNAIL)
    for number, art in enumerate(_landscapes(), 1):
        yield _fill(f"worldBg_Use_magazine_{number}.png", art)
        # These buttons stand 5 further left on their cards than the others.
        yield piece(f"worldBg_Panel_magazine_{number}.png", place(_swatch(art, WHOLE_WIDTH, 78), 5), THUMBNAIL)
    for number, art in enumerate(headlines(), 1):
        yield piece(f"pageText_Use_magazine_{number}_.png", fit(art, 138, 78), (140, 80))
        yield piece(f"pageText_Panel_magazine_{number}.png", fit(art, 89, 70), THUMBNAIL)
    for number, art in enumerate(icons(), 1):
        yield piece(f"pageIcon_Use_magazine_{number}.png", fit(die_cut(art), 110, 110), (112, 112))
        yield piece(f"pageIcon_Panel_magazine_{number}.png", fit(art, 80, 74), THUMBNAIL)
