"""What the boutique's rooms are furnished with. Pieces stand on the origin; those that hang, hang from it."""

from kit import motifs
from kit.draw import both_sides, faded, flat, glint, glow, gradient, line, place, rod, solid, tiles
from kit.fabrics import upright_stripes
from kit.motifs import gold
from kit.palette import GOLD, INK, PINK, ROSE, SKY, TEAL, VIOLET, WHITE, darker, lighter
from kit.paths import oval, polygon, rounded, swag, symmetric

from .scenery import roses


def wallpaper(width, height, top="#ffe0ef", bottom="#ecd4fb"):
    wall = rounded(0, 0, width, height)
    sprig = place(flat(motifs.HEART, WHITE, 0.7), 48, 20, 0.13) + motifs.sparkle(48, 60, 5)
    return (flat(wall, gradient(top, bottom))
            + flat(wall, tiles(flat(rounded(0, 0, 32, 80), WHITE, 0.3) + sprig, 64, 80)))


def wainscot(width, top, height):
    panels = "".join(solid(rounded(x + 12, top + 22, 104, height - 48, 8), "#fbeaf8", 2, edge="#e3bde3")
                     for x in range(0, width, 128))
    return (flat(rounded(0, top, width, height), "#fff7fc") + panels + rod(f"M0 {top}H{width}", "#ffe2a0", 7, 1)
            + solid(rounded(-4, top + height - 14, width + 8, 14), "#f4daf2", 1.5, edge="#dcb0dc"))


def tiled_floor(width, top, rows):
    """Chequered in perspective, down to the foot of the canvas."""
    def corner(column, row):
        depth = (row / rows) ** 1.3
        return width / 2 + column * 64 * (1 + depth * 0.7 * 1024 / width), top + (768 - top) * depth

    reach = width // 128 + 1
    squares = "".join(polygon([corner(c, r), corner(c + 1, r), corner(c + 1, r + 1), corner(c, r + 1)])
                      for r in range(rows) for c in range(-reach, reach) if (c + r) % 2)
    floor = rounded(0, top, width, 768 - top)
    return (flat(floor, "#fff3f8") + flat(squares, "#e6c4f3")
            + flat(floor, gradient((0, VIOLET, 0.25), (0.35, VIOLET, 0))))


def valance(width, colour=ROSE, bay=128):
    def drape(x):
        hem = f"M{x} 18Q{x + bay / 2} 84 {x + bay} 18"
        folds = line(f"M{x} 4q{bay / 2} 54 {bay} 0M{x} -8q{bay / 2} 42 {bay} 0", darker(colour), 2.5, 0.5)
        return place(line(hem, "#ffd36b", 9, dash="0.1 9"), 0, 4) + solid(f"{hem}V-9H{x}Z", colour, 2.5, inside=folds)

    knots = "".join(place(motifs.bow("#ffe08a"), x, 18, 0.36) for x in range(0, width + 1, bay))
    return "".join(drape(x) for x in range(0, width, bay)) + knots


def chandelier(drop):
    def branch(x, y):
        return (rod(f"M0 40C{x * 0.3} 76 {x} 72 {x} {y}", GOLD, 3, 1.2) + glow(x, y - 26, 26)
                + solid(rounded(x - 3.5, y - 20, 7, 20, 2), WHITE, 1) + gold(oval(x, y, 10, 3.5), 1.2)
                + place(solid(motifs.DROP, "#ffd53e", 6), x, y - 28, 0.14)
                + place(solid(motifs.DROP, lighter(SKY), 7), x * 0.8, 76, 0.17))

    stem = gold(symmetric("M0 0C14 8 2 20 6 28C22 42 12 60 0 70"), 1.5) + place(motifs.gem(ROSE), 0, 82, (0.15, 0.22))
    return rod(f"M0 0V{drop}", GOLD, 2.5, 1) + place(both_sides(branch(66, 32) + branch(34, 36)) + stem, 0, drop)


def gown(colour, trim=WHITE):
    """200 long, hanging from between its shoulders."""
    skirt = symmetric("M0 58L17 58C52 72 78 130 84 184Q64 202 42 194Q22 208 0 200")
    hem = line("M-84 180Q-64 198-42 190-22 204 0 196 22 204 42 190 64 198 84 180", trim, 12)
    folds = both_sides(line("M6 70Q20 130 20 196M14 70Q48 120 56 190", darker(colour), 2, 0.5))
    drape = "M0 62 17 58C44 70 62 100 70 128 40 132 12 104 0 62Z"
    bodice = symmetric("M0 14Q14 14 18 0L29 4C30 30 20 42 17 62L0 66")
    return (solid(skirt, colour, 2.5, depth=6, inside=folds + hem)
            + both_sides(line("M0 62C12 104 40 132 70 128", trim, 8, dash="0.1 7")
                         + solid(drape, lighter(colour, 0.3), 2)
                         + solid(oval(30, 12, 12, 13), lighter(colour, 0.3), 2))
            + solid(bodice, colour, 2.5, depth=3) + place(motifs.bow(trim), 0, 64, 0.34) + motifs.sparkle(-34, 152, 7)
            + motifs.sparkle(8, 140, 5) + motifs.sparkle(40, 166, 6))


def dress_form(colour, trim=WHITE):
    """290 high."""
    foot = rod("M0-70V-22M0-24Q-10-4-34-3M0-24Q10-4 34-3", GOLD, 5, 1.5)
    neck = gold(oval(0, -284, 7), 1.5) + solid(symmetric("M0-278L8-278Q6-262 26-256L20-230L0-230"), "#f6e3d4", 2)
    return flat(oval(0, 0, 66, 9), VIOLET, 0.15) + foot + neck + place(gown(colour, trim), 0, -260)


def hatbox(colour, width, height):
    body = rounded(-width / 2, -height, width, height, 6)
    stripes = flat(body, upright_stripes(WHITE, 7, 16, opacity=0.55))
    return (solid(body, colour, 2, depth=5, inside=stripes)
            + solid(rounded(-width / 2 - 4, -height - 4, width + 8, 15, 5), colour, 2))


def presents():
    return (hatbox(lighter(TEAL), 96, 54) + place(hatbox(ROSE, 74, 42), 2, -58)
            + place(hatbox(lighter(VIOLET), 52, 32), -2, -104) + place(motifs.bow("#ffe08a"), -2, -148, 0.46))


def rose_vase():
    urn = solid(symmetric("M0-70L24-70C10-58 34-44 26-24Q20-12 7-10L18 0L0 0"), "#d8f4f4", 2, depth=5, edge=TEAL)
    return urn + roses([(-28, -84), (28, -86), (-14, -112), (16, -114), (0, -86), (0, -134)], 0.34)


def looking_glass(width, height):
    rx, ry = width / 2, height / 2
    streaks = place(glint("M-80-120 0-180M-80-100 30-182", 7, 0.5), scale=(rx / 100, ry / 100))
    glass = solid(oval(0, -ry, rx - 16, ry - 16), SKY, 2, fill=gradient("#d4f1ff", "#f6e8ff"),
                  inside=streaks, edge=GOLD)
    return (gold(oval(0, -ry, rx, ry), 2.5) + line(oval(0, -ry, rx - 8, ry - 8), "#fffbe6", 7, dash="0.1 15") + glass
            + roses(swag(-60, 60, -height + 18, -16, 5), 0.4))


def pouffe(colour):
    tufts = line("M-36-40V-12M-12-36V-8M12-36V-8M36-40V-12", darker(colour), 2, 0.5)
    return (both_sides(rod("M40-14 45 0", GOLD, 6, 1.5))
            + solid("M-56-50Q-64-30-56-16 0 2 56-16 64-30 56-50Z", colour, 2.5, depth=5, inside=tufts)
            + solid(oval(0, -52, 57, 15), lighter(colour, 0.25), 2.5))


def kitten():
    """100 high."""
    fur, edge = "#fffaf6", "#c9a2b8"

    def furry(d):
        return solid(d, fur, 2, fill=fur, edge=edge, inside=glow(14, 0, 40, 24, "#ecd6f0"))

    tail = furry("M18-6C52-2 58-30 48-48 42-58 30-52 35-42 42-28 36-18 18-20Z")
    head = furry(symmetric("M0-90Q8-90 12-88Q20-100 29-101Q32-88 29-78C40-56 22-44 0-44"))
    side = (flat("M17-87 26-95 26-81Z", ROSE) + flat(oval(13, -68, 5, 6), INK) + flat(oval(11.5, -70, 1.9), WHITE)
            + glow(22, -58, 8, 5, PINK, 0.5) + line("M0-60Q3-53 8-57", INK, 1.2)
            + line("M27-61 41-64M27-57 40-55", edge, 1))
    return (tail + furry(symmetric("M0-52L14-52C26-36 32-10 22 0L0 0"))
            + both_sides(furry("M2-22V-4C2 3 17 3 15-6L14-22")) + head + both_sides(side)
            + flat("M-3-63H3L0-59Z", PINK) + place(motifs.bow(PINK), 0, -40, 0.26))


def rug(rx, ry, colour):
    return (faded(line(oval(0, 0, rx, ry), WHITE, 14, dash="0.1 12"), 0.9) + solid(oval(0, 0, rx, ry), colour, 2)
            + line(oval(0, 0, rx - 16, ry - 7), WHITE, 2.5, 0.8, dash="9 8"))
