"""The hand that shows where to touch."""

from .draw import cast_shadow, flat, glint, line, place, solid
from .face import skin_line
from .motifs import pearl
from .palette import FAIR, PINK, VIOLET, WHITE, lighter
from .paths import oval

_HAND = ("M-6.5 6C-6.5-3 6-3 6.5 6Q8 20 9 35C12 28 21 30 21.5 39 25 33 32.5 36 32.5 45 37 41 42 45 41 54"
         "C41 66 36 73 32 84L7 86C2 78-10 73-17 63-21 57-26 52-29 47-32 40-24 37-18 43Q-13 49-8 53Q-6 30-6.5 6Z")
_CUFF = "M4 82Q19 84 34 79L38 92Q21 99 3 95Z"


def pointing_hand():
    """Points up, with its fingertip at the origin. It reaches 32 to the left, 44 to the right and 99 down."""
    edge = skin_line(FAIR)
    creases = line("M9 35 10 47M21.5 39V49M32.5 45 32 53M-8 53Q-6 59-2 62M-2 24H3M-2 28H3", edge, 1.4, 0.8)
    nail = solid("M-3.5 5C-3.5 0 3.5 0 3.5 5V10Q0 13-3.5 10Z", lighter(PINK, 0.2), 0.8)
    beads = "".join(place(pearl(), 6 + 6.6 * i, y, 0.075) for i, y in enumerate((83, 83.5, 83, 82, 80.5)))
    return (cast_shadow(_HAND, 4) + line(_HAND + _CUFF, WHITE, 6)
            + solid(_HAND, FAIR, 2, depth=3, edge=edge, inside=flat(oval(16, 63, 12, 9), WHITE, 0.2)) + creases + nail
            + solid(_CUFF, lighter(VIOLET, 0.15), 1.8) + glint("M8 91Q14 92 19 91", 1.6) + beads)


def slanted_hand():
    """For a picture 100 x 108: points up and to the left, with its fingertip at (-44, -44)."""
    return place(pointing_hand(), -42, -44, 1.08, -31)
