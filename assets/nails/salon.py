"""The salon, the cushion under the hands, and the scene's panels and signs."""

from baker import backdrop, cut, piece
from kit import controls, edit_frame, motifs
from kit.draw import both_sides, cast_shadow, faded, flat, glow, gradient, line, place, radial, solid, tiles
from kit.palette import GREEN, PINK, PLUM, RED, ROSE, TEAL, VIOLET, WHITE, YELLOW, lighter
from kit.paths import oval, rounded, symmetric
from kit.sheet import Sheet

from .hands import AXIS
from .tools import COLOURS, glitter_bottle, polish_bottle

SALON = Sheet(__file__, "salon.svg")
EDIT_BUTTONS = {"Cancel_button": "cancel", "rotate_button": "rotate", "plus": "enlarge", "minus": "shrink",
                "det_button": "delete"}


def _stocked_shelf(x, y, bottle, first):
    bottles = "".join(place(bottle(lighter(COLOURS[(first + 3 * slot) % 10], 0.45)), slot * 38 - 95, -24, 0.48)
                      for slot in range(6))
    return place(faded(bottles, 0.8) + SALON["shelf"], x, y)


def _room():
    shelves = (_stocked_shelf(150, 96, polish_bottle, 1) + _stocked_shelf(130, 196, glitter_bottle, 2)
               + _stocked_shelf(874, 96, glitter_bottle, 5) + _stocked_shelf(894, 196, polish_bottle, 0))
    lamps = both_sides(glow(340, 84, 70) + place(SALON["pendant"], 340), 507)
    blooms = "".join(place(motifs.flower(lighter(colour, 0.5), lighter(YELLOW)), x, y, size) for colour, x, y, size in (
        (PINK, 902, 276, 0.5), (ROSE, 948, 248, 0.56), (VIOLET, 988, 294, 0.44),
        (PINK, 62, 562, (0.36, 0.22)), (ROSE, 104, 567, (0.3, 0.19))))
    props = "".join(SALON[name] for name in ("table", "towels", "finger-bowl", "vase", "cotton-jar"))
    return SALON["wall"] + shelves + lamps + props + faded(blooms, 0.9)


def _alcove():
    arch = symmetric("M507 30C590 30 640 80 640 160L640 286L507 286", 507)
    rays = "".join(place(flat("M0 0-16-260H16Z", WHITE, 0.4), 507, 200, angle=angle) for angle in range(-90, 91, 18))
    return (solid(arch, ROSE, 12, fill=radial("#fff8e4", "#ffd9e6", radius=0.7), inside=rays, edge="#e6bb6c")
            + line(arch, "#fbe7b2", 7) + line(arch, WHITE, 5, dash="0.1 18"))


def _cushion():
    """A heart, with a lobe under each hand and the manicurist behind its dip."""
    heart = symmetric("M503.5 290C570 282 580 180 664 162C770 144 842 250 834 370C826 520 690 620 503.5 690", AXIS)
    frill = line(heart, "#d9b3dc", 34, dash="0.1 25") + line(heart, WHITE, 30, dash="0.1 25") + line(heart, WHITE, 18)
    stitches = line("M0 0 76 76M76 0 0 76", "#8d6ad8", 2, 0.3) + flat(oval(38, 38, 3.5), WHITE, 0.7)
    inside = (flat(heart, tiles(stitches, 76, 76)) + both_sides(glow(680, 270, 130, 100, WHITE, 0.3), AXIS)
              + "".join(line(heart, "#7a4bd6", width, 0.07) for width in range(14, 90, 14)))
    return (cast_shadow(heart, 26, 0.12) + frill
            + solid(heart, "#b79af0", 3, fill=gradient("#cdb8f8", "#b396ee"), inside=inside, edge="#8a66d2"))


def _indicator():
    ring = oval(0, 0, 22)
    return line(ring, WHITE, 7, dash="13 10.04") + line(ring, PINK, 3.6, dash="13 10.04")


def _progress():
    tube = rounded(-19, -163, 38, 326, 19)
    yield piece("Zovri_Progress-bar_bottom.png", solid(tube, PLUM, 5, fill=PLUM, edge=WHITE), (45, 332))
    filling = flat(rounded(-13, -157, 26, 314, 13), gradient(YELLOW, GREEN, TEAL)) + line("M-5-144V144", WHITE, 4, 0.5)
    yield piece("Zovri_Progress-bar_top.png", filling, (26, 314))


def assets():
    yield backdrop("BG_Zovri.png", _room())
    yield backdrop("Zovri_White_Screen.png", flat(rounded(0, 0, 1024, 768), WHITE))
    yield cut("Character_Panel_Zovri.png", _alcove(), (507, 591), (284, 310))
    yield cut("Nail_Pillow_Zovri.png", _cushion(), (512, 338), (720, 590))
    yield piece("Panel_Zovri.png", place(controls.panel(560, 116), 0, 5), (560, 126))
    yield piece("SidePanel_1_Zovri.png", controls.plate(128), (128, 128))
    yield piece("Zovri_indicator.png", _indicator(), (52, 52))
    yield piece("S_Done.png", controls.round_button(GREEN, controls.TICK, 100), (100, 100))
    yield piece("S_Close.png", controls.round_button(RED, controls.CROSS, 70), (70, 70))
    yield piece("item_rec_Tatoo.png", edit_frame.frame(140, 144), (168, 176))
    for name, action in EDIT_BUTTONS.items():
        yield piece(f"{name}_Tatoo.png", edit_frame.button(action, 52), (52, 52))
    yield from _progress()
