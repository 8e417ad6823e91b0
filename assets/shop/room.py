"""The room, three times over: grimy, washed but bare, and freshly painted."""

from baker import cut
from kit import furnishings, motifs
from kit.draw import both_sides, clipped, faded, flat, glow, gradient, line, place, rod, solid, tiles
from kit.palette import CREAM, ROSE, SKY, VIOLET, WHITE, YELLOW, darker, lighter, mix
from kit.paths import oval, polygon, rounded
from kit.sheet import Sheet

from .ice_cream import RECIPES, whole
from .sweets import cupcake, doughnut

SHEET = Sheet(__file__, "room.svg")
CURTAIN = furnishings.curtain(64, 210, "#ffb3cf", tie=0.61, waist=0.26, hem=0.45, tie_back="cord", edge="#e585ad",
                                  folds=2)
WALL, FLOOR, CEILING = ((514.7, 430.8), (1034, 520)), ((512.9, 100.8), (1030, 204)), ((511.1, 728.4), (1030, 82))
SKIRTING = 568  # where the wall meets the floor
MINT = "#a9e8d8"
PENNANTS = [ROSE, YELLOW, SKY, lighter(VIOLET, 0.45), "#8fdfa5"]


def band(top, bottom):
    return rounded(-10, top, 1050, bottom - top)


def bunting(left, right, top, sag, count):
    flags = [solid("M-14 0H14Q8 20 0 32-8 20-14 0Z", PENNANTS[index % 5], 1.6) + flat(oval(0, 10, 3.5), WHITE, 0.8)
             for index in range(count)]
    return place(furnishings.bunting(right - left, flags, sag, "#d58cb0", 2), left, top)


def framed(art, colour):
    return solid(oval(0, 0, 36, 42), colour, 2) + solid(oval(0, 0, 29, 35), colour, 2, fill=CREAM) + faded(art, 0.85)


def painted_wall():
    dots = flat(oval(54, 16, 3.5) + oval(54, 52, 3.5), "#ffc4da")
    paper = flat(band(70, 440), "#fff3f2") + flat(band(70, 440),
                                                  tiles(flat(rounded(0, 0, 36, 72), "#ffdde9") + dots, 72, 72))
    panels = "".join(solid(rounded(x, 462, 70, 70, 12), MINT, 2, fill=lighter(MINT, 0.4), edge=darker(MINT, 0.1))
                     for x in range(8, 1030, 86))
    wainscot = (flat(band(440, SKIRTING), MINT) + panels + solid(band(432, 447), WHITE, 2, edge="#8fcdbf")
                + solid(band(548, SKIRTING), WHITE, 2, edge="#8fcdbf"))
    frieze = "".join(solid(oval(x, 80, 22, 20), MINT, 2, edge=darker(MINT, 0.1)) for x in range(6, 1050, 44))
    window = (glow(121, 250, 170, opacity=0.7) + SHEET.coloured("window", WHITE)
              + both_sides(place(CURTAIN, 28, 124), 121) + rod("M22 124H220", "#f7c85a", 5, 1.5))
    pictures = (place(framed(place(cupcake(ROSE), 0, 25, 0.72), "#f9d77e"), 606, 282)
                + place(framed(place(whole(RECIPES[0]), 0, -12, 0.29), "#c9b2f5"), 990, 262, 0.8)
                + place(framed(place(doughnut(lighter(VIOLET)), 0, 23), "#9fdcf7"), 986, 352, 0.8))
    garlands = bunting(226, 396, 222, 22, 5) + bunting(396, 566, 222, 22, 5)
    return paper + wainscot + frieze + window + pictures + garlands


def on_floor(across, depth):
    """The floor in perspective: `across` counts from the middle at the wall, `depth` runs from 0 to 1."""
    nearness = 1 / (1 - depth * 0.42)
    return 512 + across * nearness, SKIRTING - 2 + (nearness - 1) * 284


def floor_patch(left, right, far, near):
    return polygon([on_floor(left, far), on_floor(right, far), on_floor(right, near), on_floor(left, near)])


def wall_shadow():
    return flat(band(SKIRTING - 2, SKIRTING + 34), gradient((0, "#5b2a63", 0.2), (1, "#5b2a63", 0)))


def bare_floor():
    boards = ""
    for index in range(-10, 10):
        joints = (0, 0.25 + index * 7 % 5 * 0.13, 1)
        for part in (0, 1):
            tone = mix("#d9bf9e", "#c2a380", (index * 3 + part * 2) % 4 / 3)
            boards += solid(floor_patch(index * 54, index * 54 + 54, *joints[part:part + 2]), tone, 2, fill=tone,
                            edge="#a3845f")
        grain = on_floor(index * 54 + 20, joints[1] + 0.05), on_floor(index * 54 + 22, joints[1] + 0.2)
        boards += line(polygon(grain), "#a3845f", 1.5, 0.5)
    return boards + wall_shadow()


def painted_floor():
    squares = "".join(floor_patch(column * 66, column * 66 + 66, row / 5, row / 5 + 0.2)
                      for row in range(5) for column in range(-9, 9) if (row + column) % 2)
    return (flat(band(560, 775), CREAM) + flat(squares, gradient("#e3d0fa", "#cdb4f4"))
            + glow(430, 680, 330, 70, WHITE, 0.55) + wall_shadow())


def painted_ceiling():
    beams = "".join(polygon([(512 + x, 64), (556 + x, 64), (512 + (x + 44) * 1.2, -5), (512 + x * 1.2, -5)])
                    for x in range(-550, 550, 88))
    lamp = glow(0, 0, 52, 26) + solid(oval(0, 0, 19, 8), YELLOW, 2.5, fill="#fffbe0", edge="#efc56a")
    return (flat(band(-5, 82), "#f3fffb") + flat(beams, "#d2f5ea") + place(lamp, 330, 32) + place(lamp, 700, 32)
            + solid(band(62, 79), ROSE, 2, edge="#e585ad")
            + "".join(motifs.sparkle(x, 70.5, 5.5) for x in range(14, 1030, 44)))


def assets():
    above_floor = band(70, SKIRTING)
    bare_wall = SHEET["bare-wall"] + SHEET.coloured("window", "#b9a087")
    yield cut("Wall_Dirtyqvt.png", clipped(bare_wall, above_floor), *WALL)
    yield cut("Wall_Dirtqvt.png", SHEET["wall-grime"], *WALL)
    yield cut("Wall_Readyqvt.png", clipped(painted_wall(), above_floor), *WALL)
    yield cut("Floor_planeqvt.png", bare_floor(), *FLOOR)
    yield cut("Floor_Coloredqvt.png", painted_floor(), *FLOOR)
    yield cut("Floor_dirtqvt.png", SHEET["floor-grime"], (509.3, 129.6), (1012, 262))
    yield cut("silling_planeqvt.png", SHEET["bare-ceiling"], *CEILING)
    yield cut("silling_coloredqvt.png", painted_ceiling(), *CEILING)
