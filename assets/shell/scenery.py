"""The land of Quintavell: sky, palace and gardens. Pieces stand on the origin unless they say otherwise."""

import random

from kit import motifs
from kit.draw import both_sides, faded, flat, glow, gradient, line, place, solid, tiles
from kit.palette import GOLD, PINK, ROSE, TEAL, VIOLET, WHITE, YELLOW, darker
from kit.paths import CANVAS, arch, oval, rounded, swag, symmetric
from kit.scenery import rainbow

STONE, ROOF, LEAF = "#fff0f6", "#b48cf0", "#6cc98f"
BLOOMS = ("#ff8fb8", "#ffd0e2", "#f768a8", "#ffe9b8")
PASTELS = ("#ff8fa8", "#ffbd80", "#fff08a", "#9fe8b0", "#8fd4ff", "#bfa0ff")


def cloud():
    """Long and low, and lit by the dawn."""
    bank = "M-100 0C-124-4-118-36-90-32-92-62-48-74-32-50-20-92 48-88 50-44 72-60 100-46 96-26 124-28 128 0 104 0Z"
    return solid(bank, WHITE, 0, fill=gradient(WHITE, "#ffe6f4"), inside=glow(20, 10, 130, 30, "#d9bdfa", 0.6))


def starry(count, width, height, seed=1):
    chance = random.Random(seed).uniform
    return "".join(faded(motifs.sparkle(chance(0, width), chance(0, height), chance(3, 10)), round(chance(0.5, 1), 2))
                   for _ in range(count))


def sky():
    clouds = ((90, 190, 0.9), (560, 120, 0.7), (960, 250, 0.9), (380, 400, 1.1), (40, 450, 1.2), (1000, 470, 1.1))
    return (flat(CANVAS, gradient("#a99af5", (0.25, "#d6b8fa"), (0.5, "#ffcfe6"), (0.72, "#fff0cf")))
            + glow(700, 470, 460, 340, "#fffbe0") + starry(60, 1024, 380)
            + place(faded(rainbow(500, 19, colours=PASTELS), 0.7), 680, 600)
            + "".join(place(faded(cloud(), 0.85), *where) for where in clouds))


def _window(x, bottom, width):
    return solid(arch(x, bottom, width, width * 1.9), YELLOW, 1.6, fill=gradient("#fff8c9", "#ffd27a"), edge="#c79ad8")


def _tower(x, width, height, roof):
    r, top = width / 2, -height
    tip = top - width * 1.55
    cone = symmetric(f"M0 {tip}Q{r * 0.35} {top - r} {r + 7} {top}Q{r / 2} {top + 6} 0 {top + 6}")
    shingles = flat(cone, tiles(line("M0 2Q5 11 10 2", WHITE, 1, 0.5), 10, 9))
    flag = line(f"M0 {tip}v-20", GOLD, 2) + flat(f"M1 {tip - 21}q8-3 13 2t13 2q-8 8-15 5t-11 2Z", PINK)
    return place(solid(rounded(-r, top, width, height), STONE, 1.8, depth=r / 3,
                 edge="#d5a6d8")
                 + solid(rounded(-r - 4, top + width * 1.15, width + 8, 8, 3), ROSE, 1.4)
                 + _window(0, top + width * 0.95, width * 0.3) + flag
                 + solid(cone, roof, 1.8, depth=4, inside=shingles), x)


def palace():
    """400 wide and 370 high."""
    battlements = "M0 0V-104H104v-10h14v10h12v-10h14v10h12v-10h14V0Z"
    wing = (_tower(62, 40, 205, ROSE) + solid(battlements, STONE, 1.8, edge="#d5a6d8") + _tower(108, 38, 150, ROOF)
            + _tower(176, 44, 112, "#8fdde0") + _window(141, -44, 14) + _window(108, -30, 14) + _window(72, -44, 14))
    hall = solid(symmetric("M0-172Q20-140 52-126L52 0L0 0"), STONE, 1.8, depth=5, edge="#d5a6d8")
    gate = motifs.gold(arch(0, 0, 56, 78), 1.5) + solid(arch(0, 0, 44, 71), ROOF, 1.5) + line("M0 0V-70", VIOLET, 1.5)
    return _tower(0, 54, 262, ROOF) + both_sides(wing) + hall + gate + place(motifs.heart(ROSE), 0, -114, 0.32)


def rose(colour):
    """100 across, about its centre."""
    outer = ("M0-46C18-54 36-42 38-28 54-18 52 6 42 16 42 38 20 50 4 44"
             "C-14 54-38 42-40 22-54 10-52-16-38-26-34-44-14-52 0-46Z")
    whorls = ("M2-2C10-8 2-18-8-12-20-2-10 14 4 12 24 8 24-20 4-26-20-32-34-6-26 12"
              "M-32 8C-22 34 14 36 28 18M22-26Q40-8 28 18")
    heart = glow(0, 0, 30, colour=darker(colour)) + line(whorls, darker(colour, 0.28), 3.5)
    return solid(outer, colour, 3.5, depth=6, inside=heart)


def roses(points, size=0.4):
    """A rose among leaves at every point."""
    leaves = "".join(place(place(motifs.leaf(LEAF), 0, -62, 0.75), x, y, size, index * 77 + turn)
                     for index, (x, y) in enumerate(points) for turn in (0, 130, 220))
    return leaves + "".join(place(rose(BLOOMS[index % 4]), x, y, size * (1 - index % 3 * 0.13), index * 50)
                            for index, (x, y) in enumerate(points))


def tree(colour):
    crown = "M-34-36C-62-40-60-78-38-82-40-116 8-126 20-102 52-108 66-72 48-58 52-34 22-26 10-34-4-22-26-24-34-36Z"
    blossom = flat(crown, tiles(flat(oval(5, 5, 2.4) + oval(16, 15, 1.6), WHITE, 0.7), 22, 22, 25))
    return (solid("M-7 0Q-2-20-5-44H6Q3-20 8 0Z", "#c99a86", 1.5)
            + solid(crown, colour, 1.8, depth=7, inside=blossom, edge=darker(colour, 0.15)))


def balloon(colour):
    bag = symmetric("M0-130C62-130 66-64 14-24L0-24")
    gores = flat(symmetric("M0-130C36-124 38-64 8-24L0-24"), WHITE, 0.8) + flat(oval(0, -77, 10, 54), colour)
    return (line("M-13-24-8-8M13-24 8-8", darker(colour), 1.4) + solid("M-10-10H10L8 3H-8Z", "#e8b57a", 1.5)
            + solid(bag, colour, 2, depth=6, inside=gores) + line("M-44-78Q-22-56 0-72 22-56 44-78", GOLD, 2.5))


def _gardens():
    far = "M0 520C90 440 180 450 270 510 350 460 430 470 500 520 680 470 860 440 1024 500V768H0Z"
    hill = "M0 590C160 520 300 570 420 572 560 530 820 520 1024 580V768H0Z"
    lawn = "M0 660C200 600 380 650 560 640S880 610 1024 650V768H0Z"
    path = "M774 560C760 600 560 600 540 660S600 730 520 768H900C880 700 700 690 700 650S820 600 806 560Z"
    trees = ((560, 572, 0.7), (612, 566, 0.5), (470, 600, 0.6), (955, 590, 0.8), (1005, 612, 0.6),
             (70, 590, 0.9), (160, 580, 0.6), (290, 596, 0.8))
    cobbles = tiles(line(oval(16, 8, 13, 5), WHITE, 1.5), 32, 17)
    daisies = tiles(place(motifs.flower(WHITE), 14, 14, 0.1) + place(motifs.flower(ROSE), 52, 36, 0.08), 76, 50, -8)
    return (flat(far, gradient("#cdb4f4", (0.4, "#f0d8f8"))) + solid(hill, "#a5e3b8", 2, edge="#8ad0a8")
            + place(palace(), 790, 562, 0.66) + solid(lawn, "#86d6a0", 0, inside=flat(lawn, daisies))
            + solid(path, "#ffe6d0", 3, edge="#f5cdb4", inside=flat(path, cobbles))
            + "".join(place(tree(("#ffb8d6", "#d8bcfa")[i % 2]), *where) for i, where in enumerate(trees)))


def landscape():
    """The whole canvas."""
    return sky() + place(balloon(TEAL), 440, 240, 0.6, -4) + place(balloon(ROSE), 890, 160, 0.6, 5) + _gardens()


def flower_frame():
    """Roses along the top and the foot of the canvas."""
    pearls = line("M0 30Q128 130 256 14 384 96 512 10", WHITE, 7, dash="0.1 10")
    corner = roses(swag(-10, 256, 6, 26, 8) + swag(286, 512, 0, 16, 7) + [(8, 56), (50, 44), (4, 104), (12, 146)], 0.46)
    foot = roses([(10, 690), (44, 724), (0, 742), (92, 750), (44, 770), (142, 768)], 0.62)
    return both_sides(pearls + corner + foot, 512)
