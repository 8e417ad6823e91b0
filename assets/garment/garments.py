"""Every design at each stage of its making, and the cards that it is chosen from."""

import re
from dataclasses import dataclass

from baker import cut, piece
from baker.raster import CANVAS_HEIGHT
from kit import motifs
from kit.controls import panel
from kit.draw import cast_shadow, faded, fit, flat, glow, gradient, line, place, rod, tiles
from kit.palette import GOLD, PINK, TEAL, VIOLET, WHITE, WOOD, lighter
from kit.paths import rounded

from . import cuts, designs, props

PAPER, GRAPHITE = "#fffdf6", "#4a4358"
ON_THE_PAGE = {"at": (393, 346), "size": (460, 540)}
CARD, THUMBNAIL = (312, 540), (188, 280)


@dataclass
class Finished:
    """The sewn garment: the point `mark` of its shape comes under the game's `sticker` point."""

    shape: cuts.Cut
    at: tuple
    size: tuple
    mark: tuple
    sticker: tuple
    scale: float

    def picture(self, name, design):
        art = place(cast_shadow("".join(self.shape.pieces), 6, 0.18), 4) + design.made_up(self.shape)
        art = place(art, -self.mark[0], self.mark[1] - CANVAS_HEIGHT)
        return cut(name, place(art, self.sticker[0], CANVAS_HEIGHT - self.sticker[1], self.scale), self.at, self.size)


@dataclass
class Family:
    stem: str
    finished_stem: str
    colour: str
    members: list  # (design, the cut that is traced, finished)
    on_card: tuple  # the numbers of the designs on the category's card, back to front


_TROUSERS = cuts.TROUSERS, Finished(cuts.TROUSERS, (526, 345), (490, 630), (326, 424), (457, 435), 1.2)
_SHORTS = cuts.SHORTS, Finished(cuts.SHORTS, (513, 361), (490, 630), (268, 358), (356, 363), 1.12)
_PALAZZO = cuts.PALAZZO, Finished(cuts.PALAZZO, (581, 364), (400, 620), (321, 372), (473, 388), 1.16)
_T_SHIRT = cuts.T_SHIRT, Finished(cuts.SEWN_T_SHIRT, (484, 313), (540, 540), (385, 430), (457, 435), 1.14)

FAMILIES = [
    Family("pent", "FDjeans", TEAL, [(design, *(_SHORTS if number in designs.SHORTS_NUMBERS else _TROUSERS))
                                     for number, design in enumerate(designs.TROUSERS, 1)], (2, 1)),
    Family("plazo", "FDcolor_use_plazo", VIOLET, [(design, *_PALAZZO) for design in designs.PALAZZOS], (4, 1)),
    Family("t_shirt", "FDcolor_use_t_shirt", PINK, [(design, *_T_SHIRT) for design in designs.T_SHIRTS], (2, 3)),
]


def in_pencil(art):
    """The drawing without its colours and shading."""
    art = re.sub(r'<path [^>]*opacity="0?\.\d+"[^>]*/>', "", art)
    art = re.sub(r'fill="(?!none)[^"]*"', f'fill="{PAPER}"', art)
    return re.sub(r'stroke="[^"]*"', f'stroke="{GRAPHITE}"', art)


def _edge(shape, colour, width):
    return "".join(line(outline, colour, width) for outline in shape.pieces)


def _crayoned(art, shape):
    grain = tiles(line("M0 2H17M22 2H40M6 7H31M35 7H38", PAPER, 1.5, 0.5), 40, 10, -52)
    return in_pencil(art) + faded(art, 0.8) + flat("".join(shape.pieces), grain)


def _cut_out(art, shape):
    margin = _edge(shape, "#d8cdbb", 17) + _edge(shape, PAPER, 14)
    return place(faded(_edge(shape, "#5b2a63", 15), 0.2), 2, 5) + margin + _crayoned(art, shape)


def _hanger(width):
    arms = f"M{-width / 2} 34Q{-width / 4} 16 0 12Q{width / 4} 16 {width / 2} 34Z"
    return rod("M0 12V2C12-2 11-16 0-16Q-8-16-9-8", GOLD, 3, 1.5) + rod(arms, WOOD, 6, 2)


def _board(size, colour):
    width, height = size
    inner = rounded(-width / 2 + 14, -height / 2 + 14, width - 28, height - 34, 21)
    return (panel(width, height, colour) + flat(inner, gradient(WHITE, lighter(colour, 0.8)))
            + line(inner, lighter(colour, 0.35), 2, dash="7 7"))


def _thumbnail(design, shape, colour):
    art = design.made_up(shape)
    if shape.sleeves or shape is cuts.SHORTS:
        hung = place(_hanger(96), 0, -76) + place(fit(art, 158, 158), 0, 14)
    else:
        hung = fit(art, 150, 232)
    return _board(THUMBNAIL, colour) + place(hung, 0, -3)


def _category_card(family):
    back, front = (design.made_up(sewn.shape) for design, _, sewn in (family.members[n - 1] for n in family.on_card))
    if family.members[0][1].sleeves:
        shown = place(fit(back, 196, 196), -24, -94, angle=-9) + place(fit(front, 232, 232), 10, 106, angle=6)
    else:
        shown = place(fit(back, 180, 350), -40, -22, angle=7) + place(fit(front, 206, 400), 26, 18, angle=-2)
    sparkles = "".join(motifs.sparkle(x, y, r, GOLD) for x, y, r in ((108, -205, 15), (-112, 205, 12), (-110, -216, 8)))
    return (_board(CARD, family.colour) + glow(0, 0, 140, 230, WHITE) + sparkles + shown
            + place(props.spool(family.colour), 0, -226, 0.46, 72))


def assets():
    for index, family in enumerate(FAMILIES, 1):
        yield piece(f"FD_SelectionS_{index}.png", _category_card(family), CARD)
        for number, (design, shape, finished) in enumerate(family.members, 1):
            art = design.made_up(shape)
            yield piece(f"FDs_{family.stem}_{number}.png", _thumbnail(design, finished.shape, family.colour), THUMBNAIL)
            yield cut(f"FD{family.stem}_line_{number}.png", in_pencil(art), **ON_THE_PAGE)
            yield cut(f"FD{family.stem}_pencil_sketch_{number}.png", _crayoned(art, shape), **ON_THE_PAGE)
            yield cut(f"FDpapper_{family.stem}_{number}.png", _cut_out(art, shape), **ON_THE_PAGE)
            yield finished.picture(f"{family.finished_stem}_{number}.png", design)
