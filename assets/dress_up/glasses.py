"""Ten pairs of glasses, drawn to fit `kit.face`. A lens is the right-hand one, about the centre of its eye."""

from kit import motifs
from kit.draw import both_sides, clipped, flat, gradient, line, place, rod, solid
from kit.face import on_both_eyes
from kit.figure import on_head
from kit.palette import BLUE, GOLD, GREEN, ORANGE, PINK, RED, ROSE, SKY, TEAL, VIOLET, WHITE, YELLOW, lighter
from kit.paths import oval, rounded, star, symmetric

from .trimmings import LILAC, LINEN, NIGHT

HEART = symmetric("M0-32C16-62 64-54 62-12C60 20 24 42 0 58")
CAT_EYE = "M-54-10C-40-44 30-40 74-52C70 10 46 44 2 44C-34 44-56 22-54-10Z"
PILOT = "M-54-22C-44-44 50-46 60-20C70 20 46 58 14 54C-24 50-60 12-54-22Z"
WING = "M-54 0C-40-50 50-82 76-52C86-30 72-8 58 4C76 34 46 62 14 52C-20 44-48 28-54 0Z"
VISOR = symmetric("M0-46C60-50 120-48 150-34C154 20 124 52 74 50C40 50 26 22 0 22")


def _lens(d, frame, tint, opacity, thickness):
    glare = clipped(line("M-46 30 4-50", WHITE, 14, 0.3) + line("M-20 34 30-46", WHITE, 5, 0.3), d)
    glass = flat(d, gradient((0, tint, opacity), (1, lighter(tint), opacity * 0.6)))
    return glass + glare + rod(d, frame, thickness, 2.4)


def _glasses(lens, frame, tint, opacity=0.3, thickness=9, behind="", ornament=""):
    arms = both_sides(rod("M128-14 156-20", frame, 7, 2.4)) + rod("M-20-10Q0-24 20-10", frame, 7, 2.4)
    return arms + on_both_eyes(behind + _lens(lens, frame, tint, opacity, thickness) + ornament)


def _petals():
    return "".join(place(solid(oval(0, -56, 14, 15), LINEN, 3), angle=angle) for angle in range(0, 360, 30))


def _mask():
    shape = symmetric("M0-34C40-74 110-50 172-78C170 10 130 58 80 54C44 52 24 26 0 24")
    holes = oval(72, -4, 50, 32) + oval(-72, -4, 50, 32)
    plumes = "".join(place(motifs.leaf(colour), x, y, (0.6, 1), angle)
                     for colour, x, y, angle in ((ROSE, -166, -104, -28), (TEAL, -138, -112, 4)))
    face = f'<g fill-rule="evenodd">{flat(shape + holes, gradient(LILAC, VIOLET))}</g>'
    return plumes + face + rod(shape + holes, GOLD, 4, 1.6) + place(motifs.gem(PINK), 0, -10, 0.28)


GLASSES = [on_head(design) for design in (
    _glasses(oval(0, 0, 54, 51), PINK, ROSE, 0.14, 6),
    _glasses(HEART, RED, PINK, 0.42),
    _glasses(star(0, 2, 68, waist=0.66), YELLOW, ORANGE, 0.4),
    _glasses(CAT_EYE, VIOLET, LILAC, 0.25, 11, ornament=place(motifs.gem(LINEN), 62, -40, 0.2)),
    rod("M-30-36H30", GOLD, 4, 2) + _glasses(PILOT, GOLD, BLUE, 0.78, 4),
    _glasses(oval(0, 0, 46), YELLOW, GREEN, 0.3, 8, ornament=_petals() + rod(oval(0, 0, 46), YELLOW, 8, 2.4)),
    _glasses(rounded(-54, -38, 112, 80, 20), NIGHT, SKY, 0.16, 13, ornament=place(motifs.bow(RED), 50, -42, 0.4, 24)),
    _glasses(WING, TEAL, VIOLET, 0.45, 8, ornament=flat(oval(58, -44, 8) + oval(42, 36, 6), YELLOW)),
    both_sides(rod("M146-12H160", NIGHT, 26, 2)) + _lens(VISOR, LINEN, ORANGE, 0.7, 11),
    _mask(),
)]
