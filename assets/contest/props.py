"""Balloons and loudspeakers. Each stands on the origin, and the stage gets a pair of them."""

from kit import motifs
from kit.draw import both_sides, flat, glint, glow, line, place, radial, rod, solid
from kit.motifs import gold
from kit.palette import (BLUE, GOLD, GREEN, INK, ORANGE, PINK, PLUM, RED, ROSE, SILVER, SKY, TEAL, VIOLET, WHITE, WOOD,
                         YELLOW)
from kit.paths import oval, polar, rounded, symmetric

from .lights import Decoration
from .theatre import MIDDLE

BUNCH = ((-44, -178), (40, -184), (-2, -216), (-34, -122), (44, -126), (2, -156))


def balloon(colour):
    skin = symmetric("M0-46C52-46 46 24 0 46")
    return solid("M0 42 7 54H-7Z", colour, 3) + solid(skin, colour, 3.5, depth=6) + glint("M-24-12Q-23-29-9-33", 6)


def _bear(colour):
    ears = both_sides(solid(oval(30, -32, 16), colour, 3.5) + flat(oval(31, -33, 8), WHITE, 0.6))
    face = (flat(oval(0, 14, 17, 13), WHITE, 0.85) + both_sides(flat(oval(17, -5, 4.5), INK))
            + flat(oval(0, 8, 6, 4), INK) + line("M-7 17Q0 24 7 17", INK, 2.5))
    return ears + solid(oval(0, 0, 44, 40), colour, 3.5, depth=5) + face


def _bunch(shape, colours):
    strings = line("".join(f"M0-30Q{x * 0.2} {y * 0.5} {x} {y}" for x, y in BUNCH), WHITE, 2)
    heads = "".join(place(shape(colours[n % len(colours)]), x, y, 0.76, x / 3) for n, (x, y) in enumerate(BUNCH))
    weight = solid(rounded(-22, -32, 44, 32, 5), colours[0], 2.5, depth=4) + line("M0-31V-1", YELLOW, 7)
    return strings + heads + weight + place(motifs.bow(YELLOW), 0, -36, 0.44), heads


def _daisies():
    def daisy(x, y, colour):
        petals = "".join(place(place(balloon(colour), 0, -28, 0.42), x, y, angle=angle) for angle in range(0, 360, 60))
        return petals + place(motifs.pearl(YELLOW), x, y, 0.3)

    stems = rod("M0-30Q-10-110-34-190M0-30Q14-80 40-130", GREEN, 8) + rod("M0-44C-60-60-50-110-4-56", GREEN, 7)
    heads = daisy(-34, -196, PINK) + daisy(40, -136, SKY)
    return stems + heads + solid("M-26-36H26L18 0H-18Z", VIOLET, 2.5, depth=4), heads


def _balloons(whole, heads):
    return Decoration(both_sides(place(whole, 96, 752, 1.04), MIDDLE), heads)


def _cone(x, y, radius, rim=SILVER):
    return (solid(oval(x, y, radius), rim, 2.5) + flat(oval(x, y, radius * 0.8), radial(INK, "#6d4a86"))
            + line(oval(x, y, radius * 0.56), WHITE, 1.5, 0.3) + place(motifs.pearl(rim), x, y, radius / 160))


def _stack():
    return (solid(rounded(-54, -116, 108, 116, 12), VIOLET, 3, depth=7) + _cone(0, -58, 42, YELLOW)
            + solid(rounded(-42, -196, 84, 80, 12), VIOLET, 3, depth=6) + _cone(0, -148, 25, ROSE)
            + both_sides(_cone(26, -180, 9) + gold(oval(43, -11, 4) + oval(43, -105, 4), 1)))


def _heart_on_a_stand():
    return (rod("M0-100V-40L-38-2M0-40 38-2M0-40V0", SILVER, 6) + place(motifs.heart(PINK), 0, -140, 1.3)
            + _cone(0, -130, 30, WHITE) + both_sides(_cone(38, -168, 11, YELLOW)))


def _gramophone():
    horn = gold("M-14-84C-50-110-44-150-26-196L46-128C10-130-22-124 2-84Z", 3, depth=5)
    mouth = place(gold(oval(0, 0, 56, 30)) + flat(oval(0, 2, 44, 21), radial("#8a4a14", GOLD)), 12, -164, angle=43)
    cabinet = solid(rounded(-48, -72, 96, 66, 8), WOOD, 3, depth=6) + place(motifs.flower(ROSE), 0, -39, 0.42)
    return (both_sides(gold(oval(36, -5, 9, 6), 2)) + horn + mouth + solid(oval(0, -78, 44, 8), PLUM, 2) + cabinet
            + rod("M48-44H60V-28", GOLD, 4, 1.5))


def _jukebox():
    def arch(r, foot):
        return f"M{-r} {foot}V-130A{r} {r} 0 0 1 {r}-130V{foot}"

    bars = "".join(rod(f"M{x}-104v{-h}", c, 5, 1) for x, h, c in ((-18, 18, PINK), (-6, 40, YELLOW), (6, 28, SKY),
                                                                  (18, 34, GREEN)))
    return (solid(arch(58, 0) + "Z", TEAL, 3, depth=5) + flat(arch(32, -92) + "Z", PLUM)
            + rod(arch(47, -12), ORANGE, 7, 1.5) + line(arch(38, -12), YELLOW, 5) + bars + _cone(0, -50, 30, ROSE)
            + gold(rounded(-62, -14, 124, 14, 5), 2) + place(motifs.gem(RED), 0, -184, 0.26))


def _star_tower():
    studs = "".join(place(motifs.pearl(WHITE), *polar(50, angle, (0, -142)), 0.1) for angle in range(0, 360, 72))
    return (solid(symmetric("M0-120L20-120C20-60 30-30 48 0L0 0"), BLUE, 3, depth=6) + _cone(0, -28, 21, SKY)
            + _cone(0, -70, 14, SKY) + place(motifs.star(), 0, -147, 1.3) + studs + _cone(0, -142, 26, ORANGE))


def _speakers(art):
    return Decoration(both_sides(glow(186, 556, 76, 13, PLUM, 0.5) + place(art, 186, 556), MIDDLE), art)


BALLOONS = [_balloons(*bunch) for bunch in (
    _bunch(balloon, (PINK, SKY, YELLOW, GREEN, ORANGE, VIOLET)), _bunch(motifs.heart, (RED, ROSE, PINK, WHITE)),
    _bunch(motifs.star, (SKY, YELLOW, GOLD, WHITE)), _daisies(), _bunch(_bear, (TEAL, ORANGE, ROSE, YELLOW)))]
SPEAKERS = [_speakers(art()) for art in (_stack, _heart_on_a_stand, _gramophone, _jukebox, _star_tower)]
