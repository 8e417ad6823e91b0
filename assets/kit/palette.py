"""The house colours, and the tones that are derived from any colour."""

import colorsys

PINK, VIOLET, TEAL, GOLD, GREEN, PLUM = "#e8418f", "#7a4bd6", "#1fa9ad", "#f2a527", "#45b348", "#5b2a63"
RED, ORANGE, YELLOW, BLUE, SKY, ROSE = "#e5383f", "#f97d35", "#ffd53e", "#3b7be0", "#6cc8f2", "#ff9dc0"
WHITE, CREAM, SILVER, WOOD, INK = "#ffffff", "#fff6e6", "#b9c2d4", "#c98a52", "#34192b"

FAIR, PEACH, TAN, BROWN, DEEP = "#ffdcc2", "#f9c9a3", "#e3a877", "#bd7f52", "#94593a"


def _channels(colour):
    digits = colour.lstrip("#")
    digits = "".join(digit * 2 for digit in digits) if len(digits) == 3 else digits
    return [int(digits[start:start + 2], 16) / 255 for start in (0, 2, 4)]


def _colour(channels):
    return "#" + "".join(f"{round(min(1, max(0, channel)) * 255):02x}" for channel in channels)


def mix(colour, other, share):
    return _colour(a + (b - a) * share for a, b in zip(_channels(colour), _channels(other)))


def lighter(colour, share=0.35):
    return mix(colour, WHITE, share)


def darker(colour, share=0.2):
    """A shadow tone. It gains saturation as it darkens, so that it does not turn muddy; greys lean to violet."""
    hue, saturation, value = colorsys.rgb_to_hsv(*_channels(colour))
    if saturation < 0.04:
        hue = 0.72
    elif 0.08 < hue < 0.19:  # dark yellow looks green unless it leans to orange
        hue -= share * 0.09
    return _colour(colorsys.hsv_to_rgb(hue, min(1, saturation + share * 0.5), value * (1 - share * 0.85)))


def outline_of(colour):
    return darker(colour, 0.38)
