"""What the rooms of several scenes are furnished and decorated with. Each piece takes its scene's colours and sizes."""

import math

from .draw import both_sides, line, place, solid
from .paths import rounded


def bunting(width, flags, sag, cord, cord_width):
    """`flags` strung evenly along a cord that hangs from the origin to (width, 0) and sags `sag` in the middle.

    Each flag is drawn hanging from the middle of its top edge, and is turned to lie along the cord.
    """
    strung = ""
    for index, flag in enumerate(flags):
        share = (index + 0.5) / len(flags)
        slope = 4 * sag * (1 - 2 * share) / width
        strung += place(flag, width * share, 4 * sag * share * (1 - share), angle=math.degrees(math.atan(slope)))
    return line(f"M0 0Q{width / 2} {2 * sag} {width} 0", cord, cord_width) + strung


def wall_shelf(width, colour, bracket, thickness, depth=2, outline=2.5, board_outline=2.5):
    """A board whose top edge runs from (-width / 2, 0) to (width / 2, 0), on a pair of brackets.

    `bracket` is the path of the right-hand one; the left-hand one is its mirror image.
    """
    return (both_sides(solid(bracket, colour, outline))
            + solid(rounded(-width / 2, 0, width, thickness, 6), colour, board_outline, depth=depth))
