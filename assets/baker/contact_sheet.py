"""Contact sheets of baked files, for judging a family of items at a glance."""

import json
import math
import re
from fnmatch import fnmatchcase

from PIL import Image, ImageDraw

from .raster import PIXELS_PER_UNIT

_PAPER, _CELL, _INK = "#5b2a63", "#cfd8e6", "#ffffff"
_CAPTION_HEIGHT, _GAP, _WIDEST = 14, 4, 2000


def _matching(names, pattern):
    def in_counting_order(name):
        return [int(part) if part.isdigit() else part.lower() for part in re.split(r"(\d+)", name)]

    return sorted((name for name in names if fnmatchcase(name, pattern)), key=in_counting_order)


def pictures(folder, patterns):
    """(caption, image) of every picture that matches."""
    names = [path.name for path in folder.glob("*.png")]
    return [(name, Image.open(folder / name).convert("RGBA")) for p in patterns for name in _matching(names, p)]


def outfits(folder, stem, patterns, hidden_patterns):
    """(caption, image) of the skeleton's setup pose, with the n-th slot of every pattern worn in the n-th."""
    slots = [slot for slot in json.loads((folder / f"{stem}.json").read_text())["slots"] if "region" in slot]
    atlas = json.loads((folder / f"{stem}.atlas").read_text())
    pages = [Image.open(folder / name).convert("RGBA") for name in atlas["pages"]]
    names = [slot["name"] for slot in slots]
    families = [_matching(names, pattern) for pattern in patterns]
    taken_off = {name for pattern in [*patterns, *hidden_patterns] for name in _matching(names, pattern)}
    always = {slot["name"] for slot in slots if slot["alpha"] > 0 and slot["shown"]} - taken_off

    def layer(slot):
        page, left, top, width, height = atlas["regions"][slot["region"]]
        x, y = (round(value * PIXELS_PER_UNIT) for value in slot["corner"])
        return pages[page].crop((left, top, left + width, top + height)), x, -y - height

    return [(", ".join(worn), _stacked([layer(slot) for slot in slots if slot["name"] in always.union(worn)]))
            for worn in zip(*families)]


def _stacked(layers):
    left, top = min(x for _, x, _ in layers), min(y for _, _, y in layers)
    size = max(x + i.width for i, x, _ in layers) - left, max(y + i.height for i, _, y in layers) - top
    result = Image.new("RGBA", size)
    for image, x, y in layers:
        result.alpha_composite(image, (x - left, y - top))
    return result


def lay_out(cells, side):
    for _, image in cells:
        image.thumbnail((side, side), Image.LANCZOS)
    pitch_x = max(90, *(image.width for _, image in cells)) + _GAP
    pitch_y = max(image.height for _, image in cells) + _CAPTION_HEIGHT + _GAP
    columns = max(1, min(len(cells), _WIDEST // pitch_x))
    sheet = Image.new("RGBA", (columns * pitch_x, math.ceil(len(cells) / columns) * pitch_y), _PAPER)
    pen = ImageDraw.Draw(sheet)
    for index, (caption, image) in enumerate(cells):
        x, y = index % columns * pitch_x, index // columns * pitch_y
        sheet.paste(_CELL, (x, y, x + image.width, y + image.height))
        sheet.alpha_composite(image, (x, y))
        pen.text((x, y + pitch_y - _CAPTION_HEIGHT - _GAP), caption[:pitch_x // 6], fill=_INK)
    return sheet
