"""What the rooms of several scenes are furnished and decorated with. Each piece takes its scene's colours and sizes."""

import math

from . import motifs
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


def wall_shelf(width, colour, bracket, thickness, depth=2, bracket_outline=2.5, board_outline=2.5):
    """A board whose top edge runs from (-width / 2, 0) to (width / 2, 0), on a pair of brackets.

    `bracket` is the path of the right-hand one; the left-hand one is its mirror image.
    """
    return (both_sides(solid(bracket, colour, bracket_outline))
            + solid(rounded(-width / 2, 0, width, thickness, 6), colour, board_outline, depth=depth))


def potted_plant(pot, rim, leaf_colour, leaf_size, fronds, stem=None):
    """`pot`, standing on the origin, with leaves fanned out from a point `rim` above the origin.

    Each frond is (angle, reach): a leaf `reach` out from that point, turned `angle` degrees clockwise. With a `stem`
    colour, a stalk runs from that point to just below each leaf.
    """
    def frond(reach):
        stalk = line(f"M0 0V{-reach + 10}", stem, 4) if stem else ""
        return stalk + place(motifs.leaf(leaf_colour), 0, -reach, leaf_size)

    return "".join(place(frond(reach), 0, -rim, angle=angle) for angle, reach in fronds) + pot
