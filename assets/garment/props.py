"""The things of a dressmaker's workroom. Those that stand have their foot on the origin; the rest are centred."""

from kit import furnishings, motifs
from kit.draw import flat, glint, line, place, rod, solid
from kit.palette import CREAM, GOLD, GREEN, PINK, PLUM, RED, SILVER, SKY, TEAL, VIOLET, WHITE, WOOD, YELLOW, darker
from kit.paths import oval, polar, rounded, symmetric

from .trims import button

PALE_WOOD = "#eec48c"


def spool(colour):
    """100 high."""
    turns = line("".join(f"M-30 {y}Q0 {y + 7} 30 {y - 2}" for y in range(-30, 36, 8)), darker(colour), 1.6, 0.6)
    flange = solid("M-36-50H36Q40-42 30-36H-30Q-40-42-36-50Z", PALE_WOOD, 3)
    return (solid(symmetric("M0-38L27-38Q32 0 27 38L0 38"), colour, 3, inside=turns, depth=6) + flange
            + place(flange, scale=(1, -1)))


def pin(colour):
    return line("M0 0V-38", "#8790a8", 2.5) + solid(oval(0, -42, 6.5), colour, 2) + flat(oval(-2, -44, 2), WHITE)


def pincushion():
    pins = "".join(place(pin(colour), *polar(20, angle, (0, 2)), angle=angle)
                   for angle, colour in ((-52, SKY), (-22, YELLOW), (8, VIOLET), (36, WHITE), (62, TEAL)))
    seams = line("M0-30C-30-20-32 24-12 40M0-30C30-20 32 24 12 40", darker(RED, 0.3), 2.5)
    body = solid(symmetric("M0-28C30-42 56-20 52 6C48 34 22 42 0 40"), RED, 3, inside=seams, depth=7)
    return body + solid("M0-34 20-36 13-27 24-17 6-20 0-10-6-20-24-17-13-27-20-36Z", GREEN, 2.5) + pins


def tape_measure(d):
    ticks = f'<g stroke-linecap="butt">{line(d, PLUM, 9, 0.6, "1.5 8.5")}{line(d, PLUM, 18, 0.7, "2 48")}</g>'
    return place(line(d, PLUM, 26, 0.12), 2, 5) + line(d, "#d99a24", 26) + line(d, "#ffe27a", 21) + ticks


def bolt(colour, fabric):
    """A roll of cloth, standing 200 high."""
    roll = "M-22-192V-6Q0 6 22-6V-192Z"
    return (solid(roll, colour, 2.5, inside=flat(roll, fabric), depth=6)
            + solid(oval(0, -192, 22, 9), colour, 2.5)
            + line("M-14-192a14 5 0 1 1 20 4a8 3 0 1 1 0-6", darker(colour), 2))


def folded_cloth(colour, fabric):
    fold = "M-52-24H50Q60-12 50 0H-52Q-64-12-52-24Z"
    return solid(fold, colour, 2.5, inside=flat(fold, fabric), depth=3) + line("M-46-12H52", darker(colour), 2)


def button_jar():
    heap = ((-16, -13, PINK), (6, -12, YELLOW), (20, -22, TEAL), (-6, -29, VIOLET), (-20, -40, GOLD), (12, -43, RED))
    inside = "".join(place(button(colour), x, y, 0.22) for x, y, colour in heap)
    glass = symmetric("M0-72L22-72L22-66Q34-62 34-48L34-10Q34 0 22 0L0 0")
    return (solid(glass, SKY, 2.5, fill="#eaf8ff", inside=inside) + glint("M-26-50V-20", 4)
            + solid(rounded(-26, -83, 52, 13, 4), PINK, 2.5))


def dress_form(colour, fabric, sash):
    """420 high, with a dress pinned on it."""
    stand = (rod("M0-40Q-16-8-48-3M0-40Q16-8 48-3", WOOD, 8) + rod("M0-8V-140", WOOD, 10)
             + solid(oval(0, -46, 12, 9), WOOD, 2.5) + solid(oval(0, -408, 11), WOOD, 2.5, depth=2))
    bust = solid(symmetric("M0-398L14-398L16-380Q34-370 54-364Q62-340 44-318L0-318"), "#f3d9b8", 2.5, depth=5)
    bodice = symmetric("M0-338Q24-362 49-342C52-316 34-296 32-268L0-268")
    skirt = symmetric("M0-270L32-270C62-240 82-180 92-124Q72-106 50-118Q26-100 0-112")
    folds = line("M14-262Q40-190 50-118M-14-262Q-40-190-50-118M0-262V-112", darker(colour), 2, 0.6)
    dress = "".join(solid(d, colour, 2.5, inside=flat(d, fabric) + extra, depth=7)
                    for d, extra in ((skirt, folds), (bodice, "")))
    waist = solid(rounded(-35, -279, 70, 16, 5), sash, 2.5) + place(motifs.bow(sash), 14, -266, 0.46)
    return flat(oval(0, 0, 66, 10), PLUM, 0.12) + stand + bust + dress + waist


def shelf(width):
    return furnishings.wall_shelf(width, PALE_WOOD, f"M{width / 2 - 34} 10h10v34q-4-20-24-26v-8Z", 14)


def pinned_sketch(art):
    return (flat(rounded(-44, -54, 94, 118, 4), PLUM, 0.1) + solid(rounded(-47, -59, 94, 118, 4), CREAM, 2, fill=WHITE)
            + art + solid(oval(0, -56, 6), RED, 2))


def bunting(width, colours, sag=46):
    """Hangs from the origin to (width, 0)."""
    flags = [solid("M-22 0H22L0 46Z", colour, 2) + line("M-15 6H15", WHITE, 1.5, dash="4 4") for colour in colours]
    return furnishings.bunting(width, flags, sag, "#b98ac2", 2.5)


def needle():
    steel = solid("M0 50C-3 20-5-20-5-42Q0-54 5-42C5-20 3 20 0 50Z", SILVER, 2)
    return steel + line("M0-42V-32", PLUM, 2.5)
