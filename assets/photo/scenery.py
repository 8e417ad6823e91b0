"""What the landscapes are built from. Things stand with their foot on the origin, and are about 100 units high."""

import random

from kit import motifs
from kit.draw import around, both_sides, flat, glint, glow, gradient, line, place, rod, scatter, solid
from kit.ornaments import CRESCENT
from kit.palette import CREAM, GREEN, PINK, PLUM, RED, WHITE, WOOD, YELLOW, darker, lighter, mix
from kit.paths import arch, curve_through, oval, polar, polygon, rounded, symmetric, tapered
from kit.scenery import CLOUD

WIDTH, HEIGHT = 440, 590
LAMPLIGHT = "#ffe58a"


def strew(arts, count, top, bottom, scale, seed=1):
    """Copies of `arts` in turn, all over a band of the picture. The lower ones are nearer, so larger."""
    chance = random.Random(seed)
    columns = chance.sample(range(count), count)
    return "".join(place(arts[index % len(arts)], (column + chance.random()) * WIDTH / count,
                         top + (bottom - top) * index / count, scale * (0.6 + 0.6 * index / count))
                   for index, column in enumerate(columns))


# --- The sky


def sky(*colours, horizon=430):
    return flat(rounded(0, 0, WIDTH, HEIGHT), gradient(*colours, end=(0, horizon), in_place=True))


def sun(x, y, radius=30, colour=YELLOW):
    return glow(x, y, radius * 2.8) + flat(oval(x, y, radius), gradient(lighter(colour, 0.6), colour))


def moon(x, y):
    return glow(x, y, 70, opacity=0.4) + place(solid(CRESCENT, LAMPLIGHT, 0, depth=5), x, y, 0.62)


def stars(bottom=330):
    return strew([motifs.sparkle(0, 0, 7), flat(oval(0, 0, 2), WHITE), motifs.sparkle(0, 0, 5, LAMPLIGHT)], 48, 10,
                 bottom, 1)


def clouds(*spots, shade="#dcecff"):
    return scatter(flat(CLOUD, gradient(WHITE, WHITE, shade)), *spots)


def birds(*spots, colour=PLUM):
    return scatter(line("M-12-3Q-5-8 0 0 5-8 12-3", colour, 2, 0.7), *spots)


# --- The land


def land(colour, *heights, inside=""):
    """Ground from edge to edge, whose skyline passes through evenly spaced heights."""
    step = (WIDTH + 20) / (len(heights) - 1)
    skyline = curve_through(((index * step - 10, y) for index, y in enumerate(heights)), closed=False)
    return solid(f"{skyline}V{HEIGHT + 10}H-10Z", colour, 2, inside=inside, edge=darker(colour, 0.14))


def water(colour, top):
    ripple = line("M-16 0Q-8 5 0 0 8 5 16 0", WHITE, 2.2, 0.65)
    return (flat(rounded(0, top, WIDTH, HEIGHT - top), gradient(lighter(colour), colour, darker(colour, 0.1)))
            + strew([ripple], 26, top + 8, HEIGHT, 1))


def trail(colour, x, top):
    """A winding way from (x, top) to the viewer's feet."""
    return solid(f"M{x - 8} {top}C{x - 70} {top + 50} 170 490 80 600H350C340 500 {x - 20} {top + 60} {x + 10} {top}Z",
                 colour, 2, edge=darker(colour, 0.18))


def mountain(colour, cap=WHITE):
    snow = flat("M-40-58-22-66-14-54-2-68 10-56 20-68 40-58V-110H-40Z", cap)
    shade = flat("M0-102 8-70-4-48 14-24 8 0H100V-102Z", darker(colour, 0.5), 0.2)
    return solid("M-90 0Q-48-34-8-96 0-105 8-96 44-38 90 0Z", colour, 1, inside=snow + shade, edge=darker(colour))


def rock(colour):
    return solid("M-50 0Q-52-30-26-40-8-62 22-48 52-36 52 0 0 8-50 0Z", colour, 2.5, depth=8)


def fence(colour=WHITE, posts=5):
    picket = solid("M-5 0V-36L0-43 5-36V0Z", colour, 1.5)
    return rod(f"M-8-27h{posts * 18}M-8-11h{posts * 18}", colour, 4, 1.2) + scatter(
        picket, *((18 * index, 0) for index in range(posts)))


# --- Plants

TUFT = line("M-2 0Q-4-8-9-11M0 0V-14M2 0Q4-8 9-11", darker(GREEN, 0.15), 2.2)


def _foliage(x, y, rx, ry, colour, width=1.1):
    """A scalloped clump of leaves."""
    rim = [(x + across * rx, y + down * ry) for across, down in (polar(1, 36 * lobe + x) for lobe in range(11))]
    lobes = "".join(f"A{rx * 0.34} {rx * 0.34} 0 0 1 {across:.1f} {down:.1f}" for across, down in rim[1:])
    tufts = line(f"M{x - rx * 0.5} {y}q3 4 7 1M{x + rx * 0.1} {y + ry * 0.3}q4 3 7-1", darker(colour, 0.2), width * 0.8)
    return solid(f"M{rim[0][0]:.1f} {rim[0][1]:.1f}{lobes}Z", colour, width, depth=3.5, inside=tufts)


def tree(colour=GREEN, fruit=""):
    trunk = solid("M-11 0Q-3-14-5-30L-20-50-14-52-1-38 10-66 16-62 5-30Q3-14 11 0 0 3-11 0Z", WOOD, 1.1, depth=2)
    crown = (_foliage(-23, -61, 20, 15, darker(colour, 0.08)) + _foliage(24, -63, 20, 16, darker(colour, 0.08))
             + _foliage(0, -82, 29, 21, colour))
    spots = (-30, -58), (-14, -78), (28, -68), (-14, -54), (0, -94), (16, -82), (20, -54), (38, -58), (2, -70)
    return trunk + crown + scatter(fruit, *spots)


def blossom_tree():
    return tree("#ffb3d1", place(motifs.flower(WHITE, PINK), scale=0.09))


def bush(colour=GREEN):
    return both_sides(_foliage(22, -16, 22, 15, colour, 2)) + _foliage(0, -26, 28, 24, colour, 2)


def pine(colour="#2f9c74", snow=None):
    bough = "M0-44Q12-18 32-4 22 3 13-1 0 6-13-1-22 3-32-4-12-18 0-44Z"
    cap = flat("M-30-16Q-14-6-8-15 0-6 8-15 14-6 30-16V-50H-30Z", snow) if snow else ""
    tier = solid(bough, colour, 1.4, depth=4, inside=cap)
    return solid(rounded(-5, -16, 10, 16), WOOD, 1.3) + scatter(tier, (0, -12), (0, -40, 0.8), (0, -66, 0.6))


def frond(colour=GREEN):
    """Arches to the right."""
    return (solid("M0 0C14-22 44-20 56 8L46 2 44 8 35-1 31 5 23-3 18 3 12-2Z", colour, 1, depth=2)
            + line("M2-2C18-14 40-12 52 4", darker(colour, 0.25), 0.8))


def palm():
    rings = line("M0-14h14M2-28h14M4-42h14M7-56h14M10-70h14M13-84h14", darker(WOOD), 1)
    trunk = solid(tapered([(4, 0), (9, -50), (22, -100)], [12, 8, 6]), WOOD, 1, inside=rings)
    leaves = both_sides(scatter(frond(), (0, 0, 0.75, 35), (0, 0, 0.9, -5), (0, 0, 0.75, -48)))
    return trunk + place(leaves + scatter(solid(oval(0, 0, 4.5), "#94593a", 1), (-4, 4), (4, 5)), 22, -100)


def bloom(colour):
    return line("M0 0Q2-10 0-20", darker(GREEN), 2) + place(motifs.flower(colour), 0, -24, 0.22)


def tulip(colour):
    return (line("M0 0V-24", darker(GREEN), 2) + both_sides(flat("M0 0Q12-6 11-20 2-12 0 0Z", darker(GREEN, 0.1)))
            + solid(symmetric("M0-42L4-35L9-41C12-26 6-21 0-21"), colour, 1.3, depth=2))


def toadstool(colour=RED):
    spots = flat(oval(-20, -62, 8, 6) + oval(10, -76, 9, 6) + oval(28, -54, 7, 5), CREAM)
    return (solid("M-12-46Q-12-20-18 0 0 6 18 0 12-20 12-46Z", CREAM, 3, depth=5)
            + solid("M-48-44C-44-100 44-100 48-44 20-34-20-34-48-44Z", colour, 3, depth=6, inside=spots))


def cactus():
    green = "#58b66e"
    return (rod("M0-40Q-26-38-24-68M0-28Q26-28 24-56", green, 12, 1.5)
            + solid(rounded(-11, -96, 22, 98, 11), green, 1.5, depth=3) + line("M-4-84V-6M4-84V-6", darker(green), 1)
            + place(motifs.flower(), 2, -97, 0.16))


# --- Buildings


def windows(columns, rows, pitch, colour=LAMPLIGHT):
    """A block of them, centred, from the origin upwards."""
    return solid("".join(arch((column - (columns - 1) / 2) * pitch, -row * pitch * 1.35, pitch * 0.5, pitch * 0.8)
                         for column in range(columns) for row in range(rows)), colour, 1)


def house(wall, roof=RED, floors=1):
    top = -22 - 27 * floors
    return (solid(rounded(14, top - 30, 9, 24), roof, 1.3) + solid(rounded(-32, top, 64, -top), wall, 1.3, depth=4)
            + solid(f"M-39 {top + 2}Q-16 {top - 12} 0 {top - 32} 16 {top - 12} 39 {top + 2}Z", roof, 1.3, depth=3)
            + place(windows(3, floors, 19, "#a5e2fa"), 0, -27) + solid(arch(0, 0, 14, 21), WOOD, 1.3))


def turret(height, wall="#fdeaf5", roof=PINK):
    top = line("M0-44V-62", PLUM, 1.3) + flat("M0-62Q8-64 17-56 8-56 0-52Z", YELLOW) + solid(
        "M-22 0Q-7-20 0-48 7-20 22 0 0 6-22 0Z", roof, 1.3, depth=3)
    return (solid(rounded(-15, -height, 30, height), wall, 1.3, depth=4) + place(top, 0, -height)
            + place(windows(1, 2, 18, "#9a7be0"), 0, 52 - height))


def skyscraper(colour, floors):
    top = -floors * 19 - 16
    return (solid(f"M-28 0V{top}h12v-12h13l3-22 3 22h13v12h12V0Z", colour, 1.3, depth=4)
            + place(windows(3, floors, 14), 0, -12))


def street_lamp():
    lantern = solid("M-6-78-10-96H10L6-78Z", PLUM, 1.5, fill=LAMPLIGHT) + flat("M-13-96 0-106 13-96Z", PLUM)
    return glow(0, -87, 30) + flat("M-8 0Q-2-8-2-22V-78H2V-22Q2-8 8 0Z", PLUM) + lantern


def paving(colour, top):
    joints = "".join(f"M{220 + step * 40} {top}L{220 + step * 95} {HEIGHT}" for step in range(-6, 7))
    courses = "".join(f"M0 {top + (HEIGHT - top) * share}H{WIDTH}" for share in (0.12, 0.3, 0.54, 0.84))
    return land(colour, top, top, inside=line(joints + courses, darker(colour, 0.14), 1.5))


def big_wheel(colours):
    cabin = "M-10 2Q0-8 10 2V12Q0 22-10 12Z"
    cabins = "".join(place(solid(cabin, colour, 1.2, inside=flat(rounded(-7, 3, 14, 6, 2), WHITE)),
                           *polar(70, 360 * index / len(colours))) for index, colour in enumerate(colours))
    spokes = around(line("M0 0V-70", WHITE, 1.8), len(colours)) + line(oval(0, 0, 42), WHITE, 1.5)
    return place(spokes + rod(oval(0, 0, 70), WHITE, 3, 1) + cabins + rod("M-36 104 0 0 36 104", PINK, 5, 1.2)
                 + place(motifs.star(), scale=0.26), 0, -104)


def gores(colour, top, bottom, reach):
    """Stripes that fan out downwards from (0, top), as on a tent or a parasol."""
    return "".join(flat(polygon([(0, top), (reach * (x - 0.14), bottom), (reach * (x + 0.14), bottom)]), colour)
                   for x in (-1.12, -0.56, 0, 0.56, 1.12))


# --- Things that float, fly and swim


def sailboat(colour=RED):
    return (solid("M2-18V-92Q34-60 40-18Z", WHITE, 2, depth=4) + solid("M-4-18V-78Q-18-44-36-18Z", YELLOW, 2)
            + solid("M-44-13H48Q38 6 22 6H-22Q-38 4-44-13Z", colour, 2, depth=3))


def balloon(colour, stripe=CREAM):
    envelope = symmetric("M0-104C46-104 52-58 22-34L10-22L0-22")
    panels = flat(oval(0, -62, 25, 44), stripe) + flat(oval(0, -62, 10, 44), lighter(colour, 0.15))
    return (line("M-9-22-6-8M9-22 6-8", darker(WOOD), 1.2) + solid("M-9-10H9L7 2H-7Z", WOOD, 1.3, depth=2)
            + solid(envelope, colour, 1.4, depth=5, inside=panels) + glint("M-30-76Q-28-88-19-94", 2.5))


def fish(colour):
    bands = line("M-4-24Q4 0-4 24M-22-24Q-16 0-22 24", mix(colour, WHITE, 0.85), 7)
    return (solid("M-28 0-52-20Q-44 0-52 20ZM-14-18Q0-38 16-18Z", colour, 2.5)
            + solid("M-36 0C-14-32 30-28 42 2 28 28-14 30-36 0Z", colour, 2.5, depth=4, inside=bands)
            + flat(oval(24, -5, 6), WHITE) + flat(oval(25, -5, 3.5), PLUM) + line("M28 9Q33 11 37 7", PLUM, 2))
