"""The model who wears the finished garment, here and on the contest's stage."""

import math

from baker import Skeleton, Slot
from kit import face, figure, motifs
from kit.draw import both_sides, clipped, die_cut, flat, glint, gradient, line, place, solid
from kit.figure import on_head, pair
from kit.palette import BROWN, PINK, TEAL, WHITE, darker, lighter
from kit.paths import oval, polar, symmetric, tapered
from kit.tailoring import day_clothes

from . import designs, worn_cuts
from .emblems import PATTERNS, STICKERS

SKIN, HAIR, SHEEN = lighter(BROWN, 0.08), "#4a2622", "#96604c"
HAIR_EDGE = darker(HAIR, 0.6)


def _curls(x, y, radius, count):
    """A round cloud of curls."""
    rim = [polar(radius, 360 * index / count, (x, y)) for index in range(count + 1)]
    bump = radius * math.pi / count * 1.12
    cloud = "M" + f"A{bump:.1f} {bump:.1f} 0 0 1 ".join(f"{a:.1f} {b:.1f}" for a, b in rim)
    coil = line("M-15 4A15 15 0 1 1 6 14", SHEEN, 5, 0.7)
    coils = "".join(place(coil, *polar(radius * share, angle, (x, y)), angle=angle)
                    for share, step in ((0.8, 40), (0.36, 90)) for angle in range(0, 360, step))
    return solid(cloud + "Z", HAIR, 5, fill=gradient(lighter(HAIR, 0.1), HAIR), inside=coils, edge=HAIR_EDGE)


def _puffs():
    return both_sides(_curls(164, -150, 92, 11))


def _hair():
    cap = symmetric("M0-222C110-222 176-140 164-20L150 12C146-50 116-84 78-106C46-122 14-134 0-156")
    strands = "M14-160Q70-170 128-158M50-128Q100-132 136-148M112-92Q134-110 146-134M6-196Q70-204 118-172"
    combed = both_sides(line(strands, HAIR_EDGE, 4, 0.6)
                        + flat(tapered([(26, -180), (66, -184), (106, -168)], [0, 12, 0]), SHEEN))
    shadow = clipped(place(flat(cap, face.skin_shadow(SKIN), 0.7), 0, 10), face.HEAD)
    return shadow + solid(cap, HAIR, 5, fill=HAIR, inside=combed + line("M0-156V-222", HAIR_EDGE, 5), edge=HAIR_EDGE)


def _bows_and_hoops():
    hoop = line(oval(160, 96, 24, 28), motifs.GOLD_EDGE, 12) + line(oval(160, 96, 24, 28), "#ffd866", 6)
    return both_sides(hoop + place(motifs.bow(TEAL), 128, -160, 0.92, 42))


def _shoe():
    upper = "M10-27Q13-14 24-14Q33-15 34-27C38-18 42-10 39-3Q34 4 24 4Q13 3 10-4Q7-14 10-27Z"
    sole = line("M10-3Q13 5 24 5.5Q35 5.5 39.5-2", darker(PINK, 0.6), 3)
    strap = solid("M11-37Q21-32 30-38L31.5-33Q21-27 10.5-32Z", PINK, 1.2)
    return (sole + solid(upper, PINK, figure.OUTLINE, depth=2) + glint("M13-9Q14-3 19-1", 1.6) + strap
            + place(motifs.bow(WHITE), 24, -12, 0.15))


def _legwear(names, wardrobe, cut_of):
    for number, design in enumerate(wardrobe, 1):
        for name, side, art in zip(names(number), ("right", "left"), design.pieces(cut_of(number))):
            yield Slot(name, f"{side}_leg", art, int(number == 1 and wardrobe is designs.TROUSERS))


def _outfit():
    """Only the first top and the first trousers are worn until the game says otherwise."""
    numbers = range(1, 11)
    yield from _legwear(lambda n: ("R_pent_1" if n == 1 else f"r_pent_{n}", f"L_pent_{n}"), designs.TROUSERS,
                        lambda n: worn_cuts.SHORTS if n in designs.SHORTS_NUMBERS else worn_cuts.TROUSERS)
    yield from _legwear(lambda n: (f"r_plazo_{n}", f"l_plazo_{n}"), designs.PALAZZOS, lambda _: worn_cuts.PALAZZO)
    for n in numbers:  # the game hides these and never shows them
        yield from pair(f"l_Black_pent_{n}", "r_Black_pent_1" if n == 1 else f"R_Black_pent_{n}", "leg", "", 0)
    for n, pattern in enumerate(PATTERNS, 1):
        yield Slot(f"scratch_{n}", "left_leg", place(pattern, 28, -300, 0.38), 0)
    for n, design in enumerate(designs.T_SHIRTS, 1):
        yield Slot(f"Top_{n}", "torso", design.made_up(worn_cuts.T_SHIRT), int(n == 1))
    for n, sticker in enumerate(map(die_cut, STICKERS), 1):
        yield Slot("P_stiker_2" if n == 2 else f"p_stiker_{n}", "right_leg", place(sticker, -28, -304, 0.32), 0)
        yield Slot(f"s_stiker_{n}", "torso", place(sticker, 0, -470, 0.27), 0)


def slots():
    return [
        Slot("puffs", "hair", on_head(_puffs())),
        Slot("hair_back", "head", on_head(flat(oval(0, -70, 164, 140), HAIR))),
        *pair("right_leg copy", "right_leg", "leg", figure.leg(SKIN)),
        *pair("laft_hand", "right_hand", "arm", figure.upper_arm(SKIN)),
        Slot("body", "torso", figure.torso(SKIN) + day_clothes()),
        *pair("l_Shoes_2", "r_Shoes_2", "leg", _shoe()),
        *_outfit(),
        *pair("left_forearm", "right_forearm", "forearm", figure.forearm(SKIN)),
        *pair("laft_hand_3", "right_hand_3", "hand", figure.hand(SKIN)),
        *figure.face_slots(SKIN, "#a8642c", HAIR, "#d9446e"),
        Slot("hair", "head", on_head(_hair())),
        Slot("bows_and_hoops", "head", on_head(_bows_and_hoops())),
    ]


def assets():
    yield Skeleton("dress_design", (0, 0), figure.BONES, slots(), [figure.idle("normal", 4.5)])
