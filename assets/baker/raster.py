"""Turns SVG markup into pixels."""

import math

import cairo
import gi
from PIL import Image

gi.require_version("Rsvg", "2.0")
from gi.repository import Rsvg  # noqa: E402

PIXELS_PER_UNIT = 2
CANVAS_WIDTH, CANVAS_HEIGHT = 1024, 768


def _draw(markup, box, density):
    left, top, width, height = box
    size = max(1, round(width * density)), max(1, round(height * density))
    # Translucent groups are cut to the viewport, so it has to be the whole picture.
    root = (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{left} {top} {size[0] / density} {size[1] / density}" '
            'stroke-linecap="round" stroke-linejoin="round">')
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, *size)
    viewport = Rsvg.Rectangle()
    viewport.width, viewport.height = size
    Rsvg.Handle.new_from_data(f"{root}{markup}</svg>".encode()).render_document(cairo.Context(surface), viewport)
    surface.flush()
    return Image.frombuffer("RGBA", size, bytes(surface.get_data()), "raw", "BGRa", surface.get_stride(), 1)


def render(markup, box):
    """The part of self-contained `markup` inside `box` (left, top, width, height)."""
    return _draw(markup, box, PIXELS_PER_UNIT)


def ink_box(markup):
    """The smallest whole-unit box around what `markup` draws within a canvas's length of the canvas, or None."""
    box = (-CANVAS_WIDTH, -CANVAS_WIDTH, 3 * CANVAS_WIDTH, 3 * CANVAS_WIDTH)
    for density in (1 / 8, 1):  # a coarse look first keeps the fine one small
        found = _draw(markup, box, density).getchannel("A").getbbox()
        if found is None:
            return None
        slack = 1 if density < 1 else 0
        left, top = (math.floor((edge - slack) / density) for edge in found[:2])
        right, bottom = (math.ceil((edge + slack) / density) for edge in found[2:])
        box = (box[0] + left, box[1] + top, right - left, bottom - top)
    return box


def save_png(image, path):
    opaque = image.getchannel("A").getextrema()[0] == 255
    (image.convert("RGB") if opaque else image).save(path, "PNG", compress_level=4)
