"""The ten nail designs. Each fills the box of a close-up nail, is cut to the shape, and must read on any polish."""

from baker import piece
from kit import motifs
from kit.draw import both_sides, clipped, flat, glint, line, place, scatter, solid
from kit.hand import nail_shine
from kit.ornaments import CRESCENT
from kit.palette import GREEN, INK, ORANGE, PINK, RED, ROSE, SKY, TEAL, VIOLET, WHITE, YELLOW, lighter
from kit.paths import oval, star, symmetric

from .dishes import on_dish
from .nails import ROUND, SHAPES, in_close_up, on_all_nails

PEARL_EDGE = "#b79ac4"


def _white(d, width=3):
    return solid(d, WHITE, width, fill=WHITE, edge=PEARL_EDGE)


def lace_tip():
    scallops = [(x, -52 + x * x / 190) for x in range(-72, 73, 24)]
    return ("".join(_white(oval(x, y, 15)) for x, y in scallops) + flat("M-90-14Q0-100 90-14V-190H-90Z", WHITE)
            + "".join(flat(oval(x, y, 5), ROSE) for x, y in scallops) + place(motifs.bow(ROSE), 0, 40, 1.05)
            + scatter(motifs.pearl(), (0, 104, 0.18), (0, 130, 0.13)))


def polka_dots():
    return "".join(_white(oval(x + 27 * (row % 2), row * 46 - 150, 14), 2.5)
                   for row in range(7) for x in (-54, 0, 54, -108))


def daisies():
    return (scatter(motifs.leaf(), (34, 16, 0.46, 50), (-36, -18, 0.42, -60), (34, 126, 0.36, 110))
            + scatter(motifs.flower(WHITE, YELLOW, 8), (-14, 72, 1.1), (18, -66, 0.9, 20), (-42, -128, 0.5)))


def hearts():
    return (place(_white(motifs.HEART, 2), 0, 20, 1.24) + place(motifs.heart(PINK), 0, 20, 0.96)
            + scatter(_white(motifs.HEART, 6), (-26, -74, 0.46, -16), (28, -112, 0.36, 14), (42, -52, 0.24, 20),
                                               (-28, 108, 0.3, -12), (26, 120, 0.24, 14)))


def rainbow():
    bands = "".join(line(oval(84, 84, 186 - 17 * index), colour, 18)
                    for index, colour in enumerate((WHITE, RED, ORANGE, YELLOW, GREEN, SKY, VIOLET, WHITE)))
    cloud = "M-44 20C-66 18-62-14-38-10-36-38 4-42 12-16 34-30 52-10 46 2 62 8 54 22 42 20Z"
    return bands + place(_white(cloud), -16, 86, 1.2) + motifs.sparkle(-30, -112, 20) + motifs.sparkle(44, 128, 14)


def night_sky():
    moon = solid(CRESCENT, YELLOW, 3.5, depth=5)
    return (flat("M-90 40Q-30 60 10 14T90-10V-190H-90Z", "#2b2470", 0.85) + place(moon, -2, -62, 0.95)
            + scatter(motifs.star(), (26, 76, 0.56, 12), (-34, 112, 0.3, -10), (30, -82, 0.24))
            + "".join(motifs.sparkle(*spot) for spot in ((-46, 10, 14), (-8, -134, 12), (52, -16, 10), (-30, 64, 10))))


def watermelon():
    seed = flat(motifs.DROP, INK) + glint("M-12 24V6", 9)
    return (flat("M-90-90H90V170H-90Z", "#ff5a72") + line("M-90-30Q0-100 90-30", "#f4ffd9", 30)
            + flat("M-90-42Q0-112 90-42V-190H-90Z", GREEN)
            + line("M-46-74-54-160M0-84V-170M46-74 54-160", "#22793a", 14)
            + scatter(seed, *((x, y, 0.28, 180 + x / 3) for x, y in (
                (0, -10), (-40, 14), (40, 14), (-20, 62), (22, 62), (0, 112)))))


def leopard():
    rosette = (flat(oval(0, 0, 17, 15), "#ffd98a")
               + line("M-18 6Q-22-14-4-18M8-17Q22-12 20 4M12 15Q0 22-9 16", "#4a2a22", 9))
    return (scatter(rosette, (-34, -112, 0.9, 0), (32, -128, 0.7, 80), (24, -58, 1.15, 40), (-44, -30, 1, 150),
                             (50, 16, 0.9, 200), (-10, 34, 1.15, 290), (-46, 98, 0.9, 20), (26, 106, 1.05, 110))
            + flat("".join(oval(x, y, 6, 5) for x, y in ((-14, -70), (62, -86), (-56, 44), (10, -10), (-8, 140))),
                   "#4a2a22"))


def mermaid():
    tones = [lighter(colour, 0.3) for colour in (VIOLET, PINK, SKY, TEAL)]
    scale = "M-25-30V0A25 27 0 0 0 25 0V-30Z"
    art = ""
    for row in range(7):
        for x in range(-100 + 25 * (row % 2), 101, 50):
            art += place(solid(scale, tones[row % 4], 4, edge=WHITE), x, 20 - row * 31)
    shell = solid(symmetric("M0-34Q12-42 20-28Q36-30 38-12Q50-4 40 10L12 32L14 42L0 42"), "#ffd9e6", 3.5, depth=4)
    return art + place(shell + line("M0 30V-26M-6 30-19-22M6 30 19-22M-11 28-34-8M11 28 34-8", ROSE, 3), 0, 100, 0.95)


def kitten():
    ear = _white("M22-6 62-52 72 24Z") + flat("M40-4 57-26 61 10Z", ROSE)
    side = (flat(oval(30, 52, 9, 12), INK) + flat(oval(27, 47, 3.5), WHITE) + flat(oval(48, 78, 13, 8), ROSE, 0.8)
            + line("M0 78Q4 94 16 86M46 92 72 98M44 102 66 114", INK, 3.5))
    paw = flat(oval(0, 10, 17, 13), WHITE) + both_sides(flat(oval(7, -18, 6, 8) + oval(20, -8, 6, 8), WHITE))
    return (both_sides(ear) + _white(oval(0, 90, 96, 100)) + both_sides(side) + flat(star(0, 70, 9, 3, 1), PINK)
            + place(paw, -6, -92, 1.15, -14))


DESIGNS = [  # each with the polish that its thumbnail wears
    (lace_tip, PINK), (polka_dots, RED), (daisies, SKY), (hearts, VIOLET), (rainbow, SKY),
    (night_sky, VIOLET), (watermelon, PINK), (leopard, ORANGE), (mermaid, TEAL), (kitten, PINK),
]


def _cut_to(shape, design, rim):
    return clipped(design, shape.outline) + line(shape.outline, "#5b2a63", rim, 0.45)


def sample(design, colour):
    """A false nail that shows the design."""
    return solid(ROUND.outline, colour, 0) + _cut_to(ROUND, design(), 7) + nail_shine(0.6)


def assets():
    for number, (design, colour) in enumerate(DESIGNS, 1):
        thumbnail = place(sample(design, colour), scale=(0.34, 0.255))
        yield on_dish(f"Design_Thumb{number}_Finger__Zovri.png", thumbnail, number, "kDesigns")
        for shape in SHAPES:
            gap = "_" if shape.texture_set == 4 else ""
            large, small = _cut_to(shape, design(), 2), _cut_to(shape, design(), 6)
            yield in_close_up(f"Nail_{shape.number}_pattern_Use{number}_new.png", large, (512, 379))
            yield on_all_nails(f"Nail_{shape.texture_set}_pattern_Use{gap}{number}_Final.png", small)
    # Shown on a nail of any shape that has no design yet.
    yield piece("Nail_1_pattern_Use1_Finger__Zovri.png", "", (150, 320))
