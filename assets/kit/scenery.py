"""What the skies of several scenes share. Each piece stands on the origin."""

from .draw import line

CLOUD = "M-46 0C-66 0-64-26-42-24-42-46-14-50-6-36 4-58 40-50 38-26 64-30 68 0 46 0Z"
_RAINBOW = ("#ff7d8c", "#ffb066", "#ffe673", "#8be08a", "#74c3f7", "#b592f2")


def rainbow(radius, band, legs=0, colours=_RAINBOW):
    """A band of each colour, inwards from `radius`. Its ends run straight on for `legs` below the origin."""
    radii = (radius - band * index for index in range(len(colours)))
    return "".join(line(f"M{-r} {legs}V0A{r} {r} 0 0 1 {r} 0V{legs}", colour, band + 0.5)
                   for r, colour in zip(radii, colours))
