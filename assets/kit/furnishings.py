"""What the rooms of several scenes are furnished and decorated with. Each piece takes its scene's colours and sizes."""

import math

from .draw import line, place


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
