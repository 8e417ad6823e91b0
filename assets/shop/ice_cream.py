"""The ice cream: its four parts, the tubs, bowls and jars that they come from, and the wishes.

The parts are drawn in place about the middle of the scoop.
"""

from collections import namedtuple

from baker import cut, game_table, piece
from kit import motifs
from kit.draw import cast_shadow, clipped, flat, glint, gradient, line, place, solid, tiles
from kit.ornaments import strawberry
from kit.palette import GREEN, PINK, RED, SILVER, SKY, TEAL, VIOLET, WHITE, YELLOW, darker, lighter
from kit.paths import curve_through, oval, polar, rounded, star, symmetric

WAFER = "#f0b45e"
SERVED_AT = (483, 313)  # on the canvas
RECIPES = game_table("activities/shop/ice_cream/recipes.hpp", "kRecipes")


def mint_sprig():
    return place(motifs.leaf(), -20, 4, 0.75, -40) + place(motifs.leaf(), 12, -2, 0.9, 22)


def orange_slice():
    segments = "".join("M0 0L{:.1f} {:.1f}".format(*polar(36, angle)) for angle in range(0, 360, 45))
    return (solid(oval(0, 0, 44), "#fb8a1e", 4) + solid(oval(0, 0, 35), "#ffab2e", 4, edge="#fff3d2")
            + line(segments, "#fff3d2", 4))


def blueberries():
    berry = (solid(oval(0, 0, 24), "#4a55c8", 4, depth=4) + flat(star(4, -6, 9), "#272a78")
             + glint("M-15-2Q-14-11-8-14", 4))
    return place(berry, 2, -20) + place(berry, -22, 16) + place(berry, 23, 18)


Flavour = namedtuple("Flavour", "colour fruit fleck")
STRAWBERRY = Flavour("#ff86b0", strawberry, flat("M-3-3Q4-5 4 1 0 6-3-3Z", "#dc2d56"))
MINT = Flavour("#6fdcae", mint_sprig, flat("M-3-3 4-2 2 4-4 2Z", "#5b3424"))
ORANGE = Flavour("#ffa53a", orange_slice, line("M-4 1Q0-4 4 0", "#fff0b8", 2.4))
BLUEBERRY = Flavour("#8d8cf4", blueberries, flat(oval(0, 0, 3.2), "#4340ae"))
FLAVOURS = [STRAWBERRY, MINT, ORANGE, BLUEBERRY]

DARK_CHOCOLATE, WHITE_CHOCOLATE = "#6e3a22", "#fff4dc"
CREAMS = [DARK_CHOCOLATE, WHITE_CHOCOLATE]

# One grain of each kind of sprinkles, given its number in the handful, and the colour of the jar's lid.
RAINBOW = ["#ff5f8f", YELLOW, SKY, "#7be07a", WHITE]
SPRINKLES = [
    (lambda n: solid(rounded(-7, -2.6, 14, 5.2, 3), RAINBOW[n % 5], 1), GREEN),
    (lambda n: place(solid(motifs.HEART, (RED, PINK)[n % 2], 9), scale=0.14), PINK),
    (lambda n: solid(star(0, 0, 8, waist=0.52), YELLOW, 1.3), VIOLET),
]


def cone():
    waffle = flat(rounded(-50, 0, 100, 150), tiles(line("M0 1H14M1 0V14", "#c27c2e", 2), 14, 14, 45))
    body = solid(symmetric("M0 30L37 30C30 70 16 112 5 141Q3 145 0 145"), WAFER, 2.5, inside=waffle, depth=7)
    rim = solid("M-40 24Q0 10 40 24L37 40Q0 52-37 40Z", WAFER, 2.5, depth=3)
    return body + rim + solid(oval(0, 24, 40, 9), WAFER, 2.5, fill=gradient("#b9742c", "#e6a650"))


def scoop(flavour):
    ball = ("M-43 14C-52-22-28-44 0-44S52-22 43 14C55 20 51 36 38 34 36 45 20 46 15 39 8 48-8 48-14 40"
            "-21 47-36 44-38 34-52 36-55 20-43 14Z")
    spots = ((-24, -18), (4, -28), (24, -12), (-6, -6), (-32, 8), (14, 12), (33, 25), (-16, 31), (4, 34))
    flecks = "".join(place(flavour.fleck, x, y, angle=x * 9) for x, y in spots)
    frill = line("M-43 14Q-34 25-24 20-12 29 0 23 12 29 24 20 34 25 43 14", darker(flavour.colour, 0.2), 2.2)
    return solid(ball, flavour.colour, 2.5, inside=flecks + frill, depth=6) + glint("M-33-12Q-30-28-16-34")


def cream(colour):
    pool = ("M-44-12C-38-36-20-47 0-47S38-36 44-12C46-2 36 0 33-8 30-14 25-12 25-5 26 8 12 8 12-4 12-14 2-15 0-9"
            "-3-3-10-4-11-10-13-16-20-14-20-6-19 10-34 9-33-5-35-1-46-1-44-12Z")
    curl = "M-15-43C-18-54-2-52 2-62 16-56 19-47 14-42 6-38-8-38-15-43Z"
    paint = gradient(lighter(colour, 0.16), colour)
    return (solid(pool, colour, 2.2, fill=paint, depth=3) + solid(curl, colour, 2.2, fill=paint)
            + glint("M-33-22Q-28-33-19-37", 3, 0.5))


def sprinkles(grain):
    spots = ((-32, -17), (-21, -32), (-14, -19), (-3, -33), (5, -20), (16, -34), (20, -19), (33, -20), (2, -49))
    return "".join(place(grain(n), x, y, angle=(n * 47) % 90 - 45) for n, (x, y) in enumerate(spots))


def whole(recipe):
    flavour, chocolate, topping = (number - 1 for number in recipe)
    return cone() + scoop(FLAVOURS[flavour]) + cream(CREAMS[chocolate]) + sprinkles(SPRINKLES[topping][0])


def tub(flavour):
    paper = lighter(flavour.colour, 0.25)
    side = "M-84-14L-72 58Q0 88 72 58L84-14Z"
    stripes = line("M-64-10-55 72M-32-10-28 80M32-10 28 80M64-10 55 72", WHITE, 13, 0.75)
    heap = "".join(place(scoop(flavour), x, y, size)
                   for x, y, size in ((0, -48, 0.8), (-40, -26, 0.78), (40, -26, 0.78)))
    rim = "M-88-18Q0 22 88-18 92-8 86-2 0 36-86-2-92-8-88-18Z"
    label = solid(oval(0, 46, 29), flavour.colour, 3, fill=WHITE) + place(flavour.fruit(), 0, 46, 0.46)
    return (cast_shadow(oval(0, 62, 82, 18)) + solid(oval(0, -16, 87, 26), SILVER, fill="#98a2bb") + heap
            + solid(side, paper, inside=stripes, depth=9) + solid(rim, SILVER, fill=gradient(WHITE, "#dfe5f0")) + label)


def bowl(colour):
    squares = line("M-5-14V14M-15-5H15M-15 5H15M5-14V14", darker(colour, 0.3), 1.6)
    bar = solid(rounded(-15, -14, 30, 28, 3), colour, 2, inside=squares)
    whirl = "M-46-8C-48-22-34-24-28-24-28-36-8-32 2-43 18-38 28-32 27-24 40-24 48-18 46-8 20 6-20 6-46-8Z"
    folds = line("M-28-24Q0-14 27-24M-12-33Q4-28 16-35", darker(colour, 0.3), 2)
    return (cast_shadow(oval(0, 34, 40, 7), 3) + solid(oval(0, -9, 53, 13), TEAL, fill=darker(TEAL))
            + solid(whirl, colour, 2.5, fill=gradient(lighter(colour, 0.16), colour), inside=folds, depth=4)
            + solid("M-53-9Q0 12 53-9C52 16 40 28 26 33V39H-26V33C-40 28-52 16-53-9Z", TEAL, depth=6)
            + place(bar, 0, 19, 0.85, -10) + glint("M-43 4Q-40 16-31 22") + glint("M-37-14Q-34-19-28-18", 3, 0.5))


def sprinkle_jar(grain, lid):
    glass = symmetric("M0-30L26-30C28-22 39-20 39-6L39 36Q39 48 26 48L0 48")
    heap = "".join(place(grain(row * 3 + column), -29 + column * 17 + row % 2 * 8, 38 - row * 14, 1.25,
                         (row * 5 + column) * 47 % 90 - 45) for row in range(4) for column in range(4))
    holes = flat("".join(oval(x, -44, 2.2, 1.6) for x in (-12, 0, 12)), darker(lid, 0.6))
    return (cast_shadow(oval(0, 45, 42, 6), 3)
            + solid(glass, SKY, fill=gradient("#f4fcff", "#bfe6f8"), inside=heap) + glint("M-31-6V20", 4, 0.8)
            + solid("M-30-27V-38Q-28-52 0-52T30-38V-27Q0-22-30-27Z", lid, depth=4) + holes)


def bubble():
    rim = [(-56, -68), (-30, -104), (22, -114), (70, -94), (92, -50), (94, 4), (68, 50), (14, 66), (-38, 46), (-62, -8)]
    cloud = f"M{rim[-1][0]} {rim[-1][1]}" + "".join(f"A36 36 0 0 1 {x} {y}" for x, y in rim) + "Z"
    puffs = [place(solid(cloud, WHITE, 3.5, fill=gradient(WHITE, "#fff0f7"), edge="#d9a2c8"), -6, 2, 0.95)]
    puffs += [solid(oval(x, y, radius), WHITE, 3, fill=WHITE, edge="#d9a2c8")
              for x, y, radius in ((-46, 82, 12), (-68, 101, 7))]
    return cast_shadow(curve_through(rim), 10, 0.1) + "".join(puffs)


def assets():
    def served(name, art, at, size):
        return cut(name, place(art, *SERVED_AT), at, size)

    yield served("Cone_Use_Fullqvt.png", cone(), (483.15, 378), (90, 144))
    in_holder = clipped(cone(), "M-50 0H50V118H16Q0 130-16 118H-50Z")
    yield served("Cone_Use_Cutedqvt.png", in_holder, (483.15, 378), (90, 144))
    for number, flavour in enumerate(FLAVOURS, 1):
        yield served(f"use_iceCream0{number}qvt.png", scoop(flavour), (482.25, 454.8), (108, 98))
        yield piece(f"thumb_iceCream0{number}qvt.png", tub(flavour), (190, 176))
    for number, colour in enumerate(CREAMS, 1):
        yield served(f"use_Choco_creamqvt{number}.png", cream(colour), (480.45, 471.6), (100, 96))
        yield piece(f"Thumb_Choco_creamqvt{number}.png", bowl(colour), (116, 90))
    for number, (grain, lid) in enumerate(SPRINKLES, 1):
        yield served(f"Item_Sprincles_use{number}qvt.png", sprinkles(grain), (484.96, 465.6), (90, 96))
        yield piece(f"Sprincles_use{number}qvt.png", sprinkle_jar(grain, lid), (96, 110))
    yield piece("Thinkqvt.png", bubble(), (220, 256))
    for number, recipe in enumerate(RECIPES, 1):
        yield piece(f"think_item{number}qvt.png", place(whole(recipe), 0, -24, 0.78), (90, 184))
