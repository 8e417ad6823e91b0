"""Pictures: a drawing and the rectangle that is cut out of it."""

from dataclasses import dataclass

from . import raster
from .definitions import self_contained
from .raster import CANVAS_HEIGHT, CANVAS_WIDTH


@dataclass
class Picture:
    name: str
    art: str
    box: tuple  # left, top, width, height in the drawing's own units, y down

    def __post_init__(self):
        self.art = self_contained(self.art)

    def fingerprint(self):
        return f"{self.box}{self.art}"

    def bake(self, folder):
        raster.save_png(raster.render(self.art, self.box), folder / self.name)
        return [self.name]


def backdrop(name, art):
    """The whole canvas."""
    return Picture(name, art, (0, 0, CANVAS_WIDTH, CANVAS_HEIGHT))


def cut(name, art, at, size, anchor=(0.5, 0.5)):
    """Cuts a picture out of art drawn in place on the canvas. `at` and `anchor` are the game's own, y up."""
    width, height = size
    return Picture(name, art, (at[0] - width * anchor[0], CANVAS_HEIGHT - at[1] - height * (1 - anchor[1]), *size))


def piece(name, art, size):
    """A picture of art drawn about the origin, which becomes its centre."""
    return Picture(name, art, (-size[0] / 2, -size[1] / 2, *size))
