"""The velvet bust that wears the necklace, on its gilt stand on the shop's counter."""

from baker import backdrop
from kit import motifs
from kit.draw import both_sides, faded, flat, glint, glow, gradient, line, place, solid
from kit.locks import strand
from kit.palette import PINK, PLUM, ROSE, SKY, TEAL, WHITE, darker
from kit.paths import oval, symmetric

from .boutique import SHOP, ring_box
from .metalwork import GILT, beads, crystal, metal, scroll

VELVET, PILE = "#4d2c92", "#9670e2"
MIDDLE = 512
# About the middle line. It is just broad enough for the widest of the necklaces.
FORM = symmetric("M0 104L66 104C62 146 64 184 86 202C112 222 176 230 222 254C246 266 262 284 274 308Q278 316 277 328"
                 "C273 420 254 500 222 560C194 612 160 646 146 690L0 690")
IN_FRONT_OF_THE_NECK = "M0 100H427V196Q432 214 432 244H592Q592 214 597 196V100H1024V768H0Z"


def _velvet():
    shade = darker(VELVET, 0.45)
    rounding = "".join(line(FORM, shade, width, 0.045) for width in range(12, 90, 6))
    collar_bone = glow(0, 0, 84, 15, PILE, 0.55) + glow(0, 20, 76, 14, shade, 0.22)
    neck = glow(-18, 160, 34, 76, PILE, 0.75) + glow(0, 244, 26, 20, shade, 0.3)
    pile = glow(-30, 400, 250, 230, PILE, 0.55) + rounding + both_sides(place(collar_bone, 112, 254, angle=9)) + neck
    sheen = flat(strand([(-48, 130), (-48, 164), (-58, 194)], 7), WHITE, 0.22)
    return solid(FORM, VELVET, 3, fill=gradient("#5a36a6", VELVET, darker(VELVET, 0.1)),
                 inside=pile + sheen + both_sides(_tailoring()))


def _tailoring():
    """The seams and the embroidery of one side."""
    seams = "M214 250C204 290 222 350 258 370Q268 375 276 372M228 346C226 470 130 570 96 690"
    leaves = ((12, -92, 180), (-16, -59, 190), (33, -79, 185), (12, -16, 240))
    sprig = (line("M0 0C-4-30 16-50 12-84M2-26Q-20-34-16-52M10-52Q32-54 32-72", GILT, 2.4)
             + "".join(place(flat(motifs.DROP, GILT), x, y, 0.16, turn) for x, y, turn in leaves))
    return (line(seams, darker(VELVET, 0.4), 2.5, 0.5) + place(line(seams, PILE, 1.6, 0.6, dash="5 6"), 5, -1)
            + faded(place(sprig, 122, 680, 0.72, 22), 0.55))


def _finial():
    cap = metal("M-69 102C-50 88 50 88 69 102V110H-69Z", GILT, 2.2)
    band = metal("M-69 101Q0 111 69 101Q72 108 68 116Q0 128-68 116Q-72 108-69 101Z", GILT, 2.2)
    knob = metal(symmetric("M0 57C4 64 15 67 15 76C15 83 8 86 6 92L0 92"), GILT, 2) + glint("M-9 77Q-9 71-4 68", 2.5)
    return (cap + knob + metal(oval(0, 93, 16, 4), GILT, 2) + band + beads([(-62, 110), (0, 114), (64, 110)], 8)
            + place(crystal(PINK, 18), 0, 114))


def _hem():
    return (metal("M-150 682Q0 696 150 682Q154 690 149 699Q0 714-149 699Q-154 690-150 682Z", GILT, 2.2)
            + beads([(-142, 691), (0, 698), (144, 691)], 9))


def _stand():
    foot = metal(symmetric("M0 700L30 700C18 712 20 722 40 728C70 734 112 734 122 746Q70 758 0 758"), GILT, 2.2,
                 depth=4, inside=both_sides(line("M10 724Q20 742 30 758M24 726Q50 742 78 754", darker(GILT), 1.8, 0.7)))
    return (flat(oval(0, 750, 190, 14), PLUM, 0.14) + both_sides(place(scroll(GILT), 26, 702, 1.15, -6)) + foot
            + glint("M-100 742Q-70 736-44 734", 3) + metal(oval(0, 719, 30, 8), GILT, 2))


def _on_the_counter():
    spilt = "".join(place(crystal(colour, 17), x, y) for colour, x, y in ((SKY, 684, 748), (ROSE, 706, 738)))
    return (place(SHOP["cushion"] + place(motifs.crown(TEAL), 0, -52, 0.72), 292, 748, 0.9) + spilt
            + place(ring_box(SKY), 770, 744, 1.1))


def assets():
    bust = _stand() + _velvet() + _hem() + _finial()
    yield backdrop("necklace_view_character_necklace.png", SHOP["counter"] + _on_the_counter() + place(bust, MIDDLE))
