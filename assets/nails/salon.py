"""The salon, the cushion under the hands, and the scene's panels and signs."""

from baker import backdrop, cut, piece
from kit import controls, edit_frame, furnishings, motifs
from kit.draw import (around, both_sides, cast_shadow, clipped, faded, flat, glow, gradient, line, place, radial, solid,
                      tiles)
from kit.palette import GREEN, PINK, PLUM, RED, ROSE, TEAL, VIOLET, WHITE, YELLOW, lighter
from kit.paths import CANVAS, oval, rounded, symmetric
from kit.sheet import Sheet

from .hands import AXIS, quilting
from .tools import COLOURS, glitter_bottle, polish_bottle

SALON = Sheet(__file__, "salon.svg")
SHEER = furnishings.curtain(94, 244, "#ffe9f2", tie=0.68, waist=0.32, hem=0.49, tie_back="cord", edge="#efbfd5",
                            folds=2, shadow=0.25)
EDIT_BUTTONS = {"Cancel_button": "cancel", "rotate_button": "rotate", "plus": "enlarge", "minus": "shrink",
                "det_button": "delete"}


def _stocked_shelf(x, bottle, colours):
    bottles = "".join(place(bottle(lighter(COLOURS[colour], 0.45)), slot * 25 - 25, -17, 0.34)
                      for slot, colour in enumerate(colours))
    shelf = furnishings.wall_shelf(86, WHITE, "M30 6Q30 22 18 6", 8, brackets="#e6bb6c", thin=3, edge="#b9b0d8",
                                   board_outline=2, shadow=0.08)
    return place(faded(bottles, 0.85) + shelf, x, 132)


def _blooms(*flowers):
    return "".join(place(motifs.flower(lighter(colour, 0.5), lighter(YELLOW)), *where) for colour, *where in flowers)


def _tablecloth():
    cloth = oval(AXIS, 470, 500, 330)
    lace = line(cloth, "#efc3d9", 30, dash="0.1 24") + line(cloth, WHITE, 26, dash="0.1 24")
    sprig = place(around(flat(oval(0, -5, 3, 4), WHITE), 5), 12, 12) + flat(oval(34, 34, 2), WHITE)
    linen = solid(oval(AXIS, 470, 488, 318), "#daf5ee", 2, fill="#daf5ee", edge="#b9e4dc",
                  inside=flat(cloth, tiles(sprig, 44, 44, 20), 0.8))
    return clipped(lace + flat(cloth, WHITE) + linen, rounded(0, 289, 1024, 479))


def _room():
    """The sides are kept calm for the dishes: small things stand only in the middle and in the corners."""
    window = SALON["window"] + both_sides(place(SHEER, -2), 150) + SALON["pelmet"]
    lamp = glow(366, 62, 56) + place(furnishings.pendant_lamp(70, "#ffc1da", 68, 32, 3, light=0), 366, 0, 0.75)
    wall = (SALON["wall"] + both_sides(window + lamp, 512)
            + _stocked_shelf(364, polish_bottle, (1, 5, 6)) + _stocked_shelf(656, glitter_bottle, (4, 8, 0)))
    bowl = SALON["finger-bowl"] + _blooms((PINK, -20, -60, (0.36, 0.22)), (ROSE, 22, -55, (0.3, 0.19)))
    vase = SALON["vase"] + _blooms((PINK, -39, -148, 0.5), (ROSE, 7, -176, 0.56), (VIOLET, 47, -130, 0.44))
    props = ((SALON["towels"], 48, 668, 0.6), (bowl, 56, 754, 0.7), (SALON["cotton-jar"], 974, 754, 0.72),
             (vase, 984, 244, 0.5))
    return wall + SALON["table"] + _tablecloth() + "".join(place(*prop) for prop in props)


def _alcove():
    arch = symmetric("M507 30C566 30 598 70 598 126L598 286L507 286", 507)
    rays = "".join(place(flat("M0 0-16-260H16Z", WHITE, 0.4), 507, 170, angle=angle) for angle in range(-90, 91, 18))
    return (solid(arch, ROSE, 12, fill=radial("#fff8e4", "#ffd9e6", radius=0.7), inside=rays, edge="#e6bb6c")
            + line(arch, "#fbe7b2", 7) + line(arch, WHITE, 5, dash="0.1 18"))


def _cushion():
    """A heart, with a lobe under each hand and the manicurist behind its dip."""
    heart = symmetric("M503.5 246C544 212 590 166 664 162C770 154 842 250 834 370C826 520 690 620 503.5 690", AXIS)
    frill = line(heart, "#d9b3dc", 34, dash="0.1 25") + line(heart, WHITE, 30, dash="0.1 25") + line(heart, WHITE, 18)
    inside = (flat(heart, quilting(76)) + both_sides(glow(680, 270, 130, 100, WHITE, 0.3), AXIS)
              + "".join(line(heart, VIOLET, width, 0.07) for width in range(14, 90, 14)))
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
    yield backdrop("Zovri_White_Screen.png", flat(CANVAS, WHITE))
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
