"""The frame that is put around a placed ornament, and its five buttons."""

from . import controls
from .draw import flat, line
from .palette import GOLD, GREEN, PLUM, RED, TEAL, VIOLET, WHITE
from .paths import rounded

_BUTTONS = {
    "cancel": (VIOLET, controls.CROSS),
    "rotate": (TEAL, controls.TURN),
    "enlarge": (GREEN, controls.PLUS),
    "shrink": (GOLD, controls.MINUS),
    "delete": (RED, controls.BIN),
}


def frame(width, height):
    """A dashed outline of that size about the origin, which reads on light and dark alike."""
    edge = rounded(-width / 2, -height / 2, width, height, 14)
    return flat(edge, WHITE, 0.1) + line(edge, PLUM, 5.5, 0.75) + line(edge, WHITE, 3, dash="9 8")


def button(action, side=48):
    """`action` is cancel, rotate, enlarge, shrink or delete."""
    return controls.round_button(*_BUTTONS[action], side)
