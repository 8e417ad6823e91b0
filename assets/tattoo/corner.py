"""The studio seen from close by: the wall, the work top and what stands on it."""

from kit import motifs
from kit.draw import both_sides, cast_shadow, flat, glint, glow, gradient, line, place, rod, solid, tiles
from kit.palette import GREEN, PINK, PLUM, TEAL, WHITE, darker, lighter
from kit.paths import oval, polar, rounded, symmetric
from kit.sheet import Sheet

STUDIO = Sheet(__file__, "studio.svg")
CANVAS = rounded(0, 0, 1024, 768)
LAMPLIGHT = "#fffbd6"


def wall(light_x):
    """Big, hazy bricks behind a string of fairy lights."""
    bulbs = "".join(glow(x, y + 16, 46, 46, LAMPLIGHT) + solid(oval(x, y + 16, 9, 13), "#ffeaa6", 2, edge="#e8c872")
                    for left in (0, 512) for x, y in ((left + 102, 68), (left + 256, 91), (left + 410, 68)))
    return (place(STUDIO["room"], -40, -30, 2.3) + flat(CANVAS, "#f6efff", 0.35)
            + glow(light_x, 200, 460, 380, LAMPLIGHT, 0.8)
            + line("M0 30Q256 160 512 30Q768 160 1024 30", "#c4b3de", 3) + bulbs)


def work_top(back, colour):
    """From `back` to the foot of the picture."""
    top = rounded(-10, back, 1044, 790 - back)
    specks = tiles(place(flat(motifs.HEART, WHITE, 0.5), 24, 18, (0.2, 0.14))
                   + place(flat(motifs.HEART, WHITE, 0.5), 72, 50, (0.2, 0.14)), 96, 64)
    return (flat(top, gradient(lighter(colour, 0.8), lighter(colour, 0.62))) + flat(top, specks)
            + flat(rounded(-10, back, 1044, 10), PLUM, 0.07)
            + solid(rounded(-10, back - 20, 1044, 20), WHITE, 2.5, edge="#c4b3de"))


def _footprint(width):
    return glow(6, 0, width * 1.5, width * 0.34, PLUM, 0.3)


def inks(colours, left, foot):
    shine = glint("M-9-31V-9", 2, 0.6)
    bottles = (_footprint(15) + STUDIO.coloured("ink-bottle", lighter(colour, 0.3)) + shine for colour in colours)
    return "".join(place(bottle, left + 66 * index, foot + 12 * (index % 2), 2.2)
                   for index, bottle in enumerate(bottles))


def plant(x, foot):
    green = lighter(GREEN, 0.4)
    blade = solid(symmetric("M0 0C30-30 26-84 0-120"), green, 2.5, depth=4, inside=line("M0-8V-96", WHITE, 2, 0.6))
    leaves = "".join(place(blade, 0, -66, size, lean)
                     for lean, size in ((-58, 0.7), (58, 0.7), (-28, 0.92), (30, 0.9), (0, 1.06)))
    pot = solid(symmetric("M0-80L46-80C50-40 42-8 28 0L0 0"), lighter(PINK, 0.6), 2.5, depth=6,
                inside=line("M-50-48q12-14 25 0t25 0 25 0 25 0", WHITE, 5))
    return place(_footprint(44) + leaves + pot, x, foot)


def cushion(width, height, colour):
    """Plump, piped and tasselled, about its own middle."""
    x, y, pale = width / 2, height / 2, lighter(colour, 0.5)
    shape = symmetric(f"M0 {-y}Q{x * 0.7} {-y} {x} {-y + 14}Q{x + 26} 0 {x} {y - 14}Q{x * 0.7} {y + 6} 0 {y + 6}")
    dots = flat(shape, tiles(flat(oval(12, 12, 4) + oval(36, 36, 4), WHITE, 0.55), 48, 48))
    puckers = both_sides(line(f"M{x} {y - 14}l-52-16M{x} {y - 14}l-22-40M{x} {14 - y}l-52 16M{x} {14 - y}l-22 40",
                              darker(pale, 0.25), 3, 0.6))
    pompoms = both_sides(solid(oval(x + 4, y - 12, 15) + oval(x + 4, 12 - y, 15), "#fbe19a", 2.5, depth=3))
    return cast_shadow(shape, 14, 0.14) + solid(shape, pale, depth=16, inside=dots + puckers) + pompoms


def towel(width, height, colour=TEAL):
    """About its own middle, with stripes and a fringe along its lower edge."""
    x, y = width / 2, height / 2
    shape = symmetric(f"M0 {-y}L{x - 16} {-y}Q{x - 4} {-y} {x - 4} {12 - y}"
                      f"Q{x - 8} 0 {x} {y}Q{x / 2} {y + 8} 0 {y + 4}")
    fringe = "".join(rod(f"M{left} {y}v20", WHITE, 4, 1.2) for left in range(8 - int(x), int(x), 14))
    weave = flat(shape, tiles(line("M2 3h5M10 11h5", "#d9cdee", 1.6, 0.7), 16, 16))
    stripes = "".join(line(f"M{-x} {y - up}q{x} 10 {width} 0", lighter(colour, 0.5), 7) for up in (18, 34))
    cloth = solid(shape, WHITE, 2.5, inside=weave + stripes, depth=6, edge="#b9a8d6")
    return cast_shadow(shape, 8, 0.12) + fringe + cloth


def reflected(portrait):
    """Art drawn about a head's origin, as the glass of a mirror shows it."""
    return place(portrait, 0, 0, 0.39)


def _looking_glass(bust):
    reflection = glow(0, -20, 120, 130, WHITE) + reflected(bust) + glint("M-96-26-76-74M-95 8-89-8", 6, 0.7)
    beads = "".join(place(motifs.pearl(), dx * 117, dy * 137, 0.09)
                    for dx, dy in (polar(1, angle) for angle in range(0, 360, 20)))
    return (motifs.gold(oval(0, 0, 126, 146), depth=4) + beads
            + solid(oval(0, 0, 108, 128), WHITE, fill=gradient("#dff5fd", "#b5e0f3"), inside=reflection,
                    edge=motifs.GOLD_EDGE))


def standing_mirror(bust):
    """About the middle of its glass; the foot is 236 below."""
    cradle = rod("M-142 0C-142 100-80 164 0 164S142 100 142 0", "#f7c04a", 9)
    stem = motifs.gold(symmetric("M0 160L12 160Q6 174 16 182Q20 190 9 196C10 216 60 214 72 232Q40 244 0 244"), depth=4)
    pivots = both_sides(motifs.gold(rounded(120, -6, 24, 12), 2) + motifs.gold(oval(144, 0, 12), 2.5, depth=2))
    return place(_footprint(76), 0, 238) + stem + cradle + pivots + _looking_glass(bust)


def hand_mirror(bust):
    """About the middle of its glass; it is held 300 below."""
    handle = symmetric("M0 130L44 130Q12 160 14 190C22 260 22 340 14 400Q30 420 0 440")
    return motifs.gold(handle, depth=5) + _looking_glass(bust) + place(motifs.heart(PINK), 0, 158, 0.36)
