"""What the rooms of several scenes are furnished and decorated with. Each piece takes its scene's colours and sizes."""

import math

from . import motifs
from .draw import both_sides, cast_shadow, glow, line, mirrored, place, rod, solid
from .motifs import gold
from .palette import GOLD, WHITE, darker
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


def curtain(width, height, colour, tie=0.62, waist=0.29, hem=0.54, folds=3, tie_back="tassel", side="left",
            edge=None, outline=2.5, shadow=0.5):
    """A curtain that hangs from (0, 0) to (width, 0), is gathered `tie` of the way down at its `side` and falls from
    there to `height`.

    `waist` and `hem` are its width at the tie-back and at its foot, as shares of `width`. `folds` pleats run down it.
    It is held by a gold cord with a `"tassel"`, a gold `"band"` or a plain `"cord"`. A sheer one takes a faint
    `shadow`.
    """
    gather, waist, hem = tie * height, waist * width, hem * width

    def fall(share):
        """The free edge of the cloth, drawn in `share` of the way across: a pleat."""
        return (f"C{share * width} {gather * 0.5} {share * width * 0.69} {gather * 0.86} {share * waist} {gather}"
                f"Q{share * hem * 1.03} {gather + (height - gather) * 0.3} {share * hem} {height}")

    step = hem / 2
    cloth = f"M0 0H{width}{fall(1)}" + f"q{-step / 2} {step * 0.28} {-step} 0" * 2 + "Z"
    pleats = "".join(f"M{share * width} 0{fall(share)}" for share in ((n + 1) / (folds + 1) for n in range(folds)))
    weight = width / 130
    sheen = (line(pleats, darker(colour, 0.16), 7 * weight, shadow)
             + place(line(pleats, WHITE, 5 * weight, 0.35), -9 * weight))
    if tie_back == "tassel":
        held = (rod(f"M-2 {gather - 6}Q{waist / 2} {gather + 10} {waist + 4} {gather}v24", GOLD, 5, 1.5)
                + gold(f"M{waist + 4} {gather + 20}l8 30h-16Z", 1.5))
    elif tie_back == "band":
        thickness = 10 + 8 * weight
        held = gold(rounded(-4, gather - thickness / 2, waist + 12, thickness, thickness / 2), 2)
    else:
        held = line(f"M-2 {gather - 2}Q{waist / 2} {gather + 6} {waist + 2} {gather - 1}", "#f4c460", 8 * weight)
    drawn = solid(cloth, colour, outline, inside=sheen, edge=edge) + held
    return mirrored(drawn, width / 2) if side == "right" else drawn


def pendant_lamp(hem, colour, width=52, height=28, scallops=4, light=70):
    """A domed shade `width` across, hung on a gold cord from the origin, its scalloped hem `hem` below it.

    It lights a pool of radius `light` beneath it (none with 0).
    """
    half, step = width / 2, width / scallops
    shade = (f"M{-half} {hem}C{-half} {hem - height * 1.3} {half} {hem - height * 1.3} {half} {hem}"
             + f"q{-step / 2} {step * 0.6} {-step} 0" * scallops + "Z")
    pool = glow(0, hem + 18, light) if light else ""
    return (pool + rod(f"M0 0V{hem - height}", GOLD, 2, 1) + glow(0, hem + 4, width * 0.27, colour=WHITE)
            + solid(shade, colour, 2, depth=4))


def wall_shelf(width, colour, bracket, thickness, depth=2, bracket_outline=2.5, board_outline=2.5, brackets=None,
               thin=0, edge=None, shadow=0):
    """A board whose top edge runs from (-width / 2, 0) to (width / 2, 0), on a pair of brackets.

    `bracket` is the path of the right-hand one; the left-hand one is its mirror image. The brackets are of the board's
    `colour` unless they are of `brackets`; with `thin`, each is a stroke of that width rather than a shape. `edge`
    outlines the board and its brackets in a shade of the scene's own. With `shadow`, the board casts one of that
    opacity on the wall.
    """
    holder = brackets or colour
    held = line(bracket, holder, thin) if thin else solid(bracket, holder, bracket_outline, edge=edge)
    board = rounded(-width / 2, 0, width, thickness, 6)
    cast = cast_shadow(board, thickness / 2, shadow) if shadow else ""
    return both_sides(held) + cast + solid(board, colour, board_outline, depth=depth, edge=edge)


def potted_plant(pot, rim, leaf_colour, leaf_size, fronds, stem=None):
    """`pot`, standing on the origin, with leaves fanned out from a point `rim` above the origin.

    Each frond is (angle, reach): a leaf `reach` out from that point, turned `angle` degrees clockwise. With a `stem`
    colour, a stalk runs from that point to just below each leaf.
    """
    def frond(reach):
        stalk = line(f"M0 0V{-reach + 10}", stem, 4) if stem else ""
        return stalk + place(motifs.leaf(leaf_colour), 0, -reach, leaf_size)

    return "".join(place(frond(reach), 0, -rim, angle=angle) for angle, reach in fronds) + pot
