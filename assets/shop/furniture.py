"""The five pieces of furniture with their tray, and the sign under its paper. Each is drawn about its own middle."""

from baker import cut, piece
from kit import controls, fabrics, furnishings, motifs
from kit.draw import both_sides, cast_shadow, clipped, fit, flat, line, place, rod, solid, text, tiles
from kit.palette import CREAM, GOLD, GREEN, ORANGE, PINK, RED, ROSE, SKY, TEAL, VIOLET, WHITE, YELLOW, lighter
from kit.paths import oval, rounded, symmetric

from .ice_cream import FLAVOURS, RECIPES, tub, whole
from .sweets import GLASS, cupcake, doughnut, lollipop, sundae, sweet_jar

LILAC, AQUA, BLUSH = "#a583ec", "#45c9c4", "#f76fa8"


def scallops(left, top, count, width, colours):
    return "".join(solid(f"M{left + n * width} {top}h{width}v{width * 0.3}a{width / 2} {width / 2} 0 0 1 {-width} 0Z",
                         colours[n % 2], 2, edge="#c2447f") for n in range(count))


def shelf():
    jars = place(sweet_jar([RED, WHITE, ROSE], TEAL), -44, 28) + place(sweet_jar([YELLOW, GREEN, ORANGE]), 18, 28, 1.15)
    board = furnishings.wall_shelf(160, LILAC, "M36 10H50V38Q48 18 36 10Z", 13, depth=3, board_outline=3)
    return jars + place(board, 0, 28)


def lollipop_tree():
    sticks = ((PINK, 200, -3), (TEAL, 150, -10), (GOLD, 156, 11), (VIOLET, 108, 2))
    lollipops = "".join(place(lollipop(colour, stick), 0, 100, angle=angle) for colour, stick, angle in sticks)
    vase = solid(symmetric("M0 40L24 40C14 62 38 76 34 104Q32 126 18 130L0 130"), AQUA, depth=6)
    return cast_shadow(oval(0, 126, 34, 6)) + lollipops + vase + place(motifs.bow(), 0, 56, 0.42)


def cafe_table():
    stool = (cast_shadow(oval(66, 78, 26, 5), 3) + rod("M58 40Q56 62 48 78M74 40Q76 62 84 78M55 62H77", GOLD, 4, 1.8)
             + solid("M40 32C40 18 92 18 92 32V38C92 48 40 48 40 38Z", BLUSH, 2.5, depth=4))
    cloth = "M-56-14C-56-30 56-30 56-14L60 12Q50 24 38 16 26 28 13 20 0 30-13 20-26 28-38 16-50 24-60 12Z"
    dots = flat(rounded(-60, -8, 120, 40), fabrics.dots(WHITE, 5.2, 18))
    return (cast_shadow(oval(0, 70, 32, 6), 3) + rod("M0 10V54M0 52Q-6 68-24 70M0 52Q6 68 24 70", GOLD, 6, 2)
            + solid(cloth, YELLOW, 2.5, inside=dots, depth=4) + solid(oval(0, -16, 55, 11), YELLOW, 2, fill="#fff3b8")
            + place(sundae(), 0, -14, 0.8) + both_sides(stool))


def cake_cabinet():
    rows = ((-44, [cupcake(ROSE), cupcake(CREAM, PINK), cupcake(YELLOW, TEAL)]),
            (16, [doughnut(PINK), doughnut("#8a4a2c"), doughnut(SKY)]))
    cakes = "".join(solid(rounded(-74, y, 148, 6), WHITE, 1.5)
                    + "".join(place(cake, -46 + n * 46, y, 0.8) for n, cake in enumerate(row)) for y, row in rows)
    door = solid(rounded(5, 42, 64, 72, 10), lighter(LILAC, 0.3), 2.5) + place(motifs.heart(), 37, 78, 0.3)
    return (cast_shadow(oval(0, 138, 88, 7), 3) + both_sides(solid("M48 124H70L65 142H53Z", GOLD, 2.5))
            + solid(symmetric("M0-142C30-142 36-120 82-118L82 128L0 128"), LILAC, depth=6)
            + solid(rounded(-70, -106, 140, 134, 12), LILAC, 2.5, fill="#fff6fb", inside=cakes)
            + place(motifs.star(), 0, -124, 0.22) + both_sides(door))


def ice_cream_counter():
    tubs = "".join(place(tub(flavour), -141 + n * 94, -32, 0.5) for n, flavour in enumerate(FLAVOURS))
    case = symmetric("M0-92L166-92C196-92 206-50 206 8L0 8")
    sheen = line("M-150-80-184-10M-128-80-150-36M160-78 140-40", WHITE, 7, 0.6)
    stripes = flat(rounded(-210, 10, 420, 130), fabrics.upright_stripes(WHITE, 21, 42, opacity=0.3))
    badge = (motifs.gold(oval(0, 0, 37)) + solid(oval(0, 0, 30), GOLD, 2, fill=CREAM)
             + place(whole(RECIPES[0]), 0, -10, 0.25))
    on_top = (place(sweet_jar([SKY, PINK, YELLOW], VIOLET), -124, -98, 0.8) + place(cupcake(ROSE), 84, -98, 0.66)
              + place(cupcake(CREAM, PINK), 128, -98, 0.66))
    return (cast_shadow(oval(0, 140, 222, 11), 4) + on_top + solid(case, SKY, fill=GLASS, inside=tubs + sheen)
            + solid(rounded(-178, -100, 356, 12, 6), BLUSH, 2.5)
            + solid("M-204 16H204L196 130H-196Z", AQUA, inside=stripes, depth=9)
            + scallops(-204, 18, 12, 34, (BLUSH, WHITE)) + solid(rounded(-216, 4, 432, 18, 9), CREAM, depth=3)
            + solid(rounded(-202, 126, 404, 17, 8), BLUSH, depth=3) + place(badge, 0, 86))


# In the order of their places in the room; the tray offers the last one first.
PIECES = [(shelf, (170, 140)), (lollipop_tree, (120, 280)), (cafe_table, (196, 196)), (cake_cabinet, (180, 300)),
          (ice_cream_counter, (450, 314))]


def sign():
    board = symmetric("M0-58C40-58 54-44 110-44C152-44 156 50 110 50C60 50 40 58 0 58")
    lamps = line(board, "#fff3a8", 6.5, dash="0 17")
    lettering = "".join(text(word, 0, y, 35, colour, "#a3215f", 9) + text(word, 0, y, 35, colour, colour, 2)
                        for word, y, colour in (("ICE", -7, YELLOW), ("CREAM", 32, WHITE)))
    return (cast_shadow(board, 4) + motifs.gold(board) + place(solid(board, PINK, 2) + lamps, scale=(0.94, 0.88))
            + lettering + place(whole(RECIPES[1]), -104, -16, 0.38, -14) + place(whole(RECIPES[2]), 104, -16, 0.38, 14))


def wrapping(torn_at):
    """The paper over the sign, about the sign's middle. What lay right of `torn_at` is off, and curls back."""
    sheet = rounded(-152, -64, 304, 128, 12)
    stars = flat(sheet, tiles(motifs.sparkle(11, 11, 7) + flat(oval(32, 32, 3), WHITE), 42, 42, 12))
    paper = (solid(sheet, LILAC, inside=stars, depth=5) + motifs.gold(rounded(-152, -9, 304, 18), 2)
             + motifs.gold(rounded(-9, -64, 18, 128), 2) + place(motifs.bow(GOLD), 0, 2, 0.8))
    if torn_at is None:
        return (clipped(paper, "M-160-70H122L158-30V70H-160Z")
                + solid("M126-64Q130-46 120-30 138-38 152-36Z", CREAM, 2.5))
    tear = f"M{torn_at + 20} -66l-12 22 8 12-16 20 6 16-16 18 6 18-14 26"
    curl = f"{tear}q-36 6-46-18 6-70 40-118 22-8 44 4Z"
    return clipped(paper, f"{tear}H-160V-66Z") + solid(curl, CREAM, 2.5, depth=8)


def assets():
    for number, (draw, size) in enumerate(PIECES, 1):
        yield piece(f"Counter_useqvt{number}.png", draw(), size)
        yield piece(f"Counter_Thumbqvt{number % len(PIECES) + 1}.png", fit(draw(), 110, 116), (114, 124))
    # The game stretches the tray 1.42 times.
    yield piece("PAnel1qvt.png", place(controls.panel(710, 155), 0, 2, (1 / 1.42, 1)), (500, 160))
    yield piece("Candy_Titleqvt.png", sign(), (300, 128))
    for number, torn_at in enumerate((None, 90, 0, -100), 1):
        yield cut(f"Sticker_Ani{number}qvt.png", place(wrapping(torn_at), 405.6, 140.4), (385.6, 647.6), (352, 184))
    yield piece("Sticker_Thumbqvt.png", place(sign(), scale=0.36, angle=-14), (136, 136))
