"""The gumball pillar with its crack, and the pipe that refills it."""

from baker import cut, piece
from kit import motifs
from kit.draw import around, cast_shadow, flat, glint, gradient, line, place, radial, rod, solid
from kit.ornaments import cherry
from kit.palette import CREAM, PINK, RED, SKY, WHITE, darker, lighter
from kit.paths import oval, rounded, symmetric

BALLS = {"Pink": "#f7569c", "Blue": "#3fa4f0", "Green": "#52c95a", "Yellow": "#ffcb2e"}
GLASS_EDGE = "#4f9fc9"


def ball(colour):
    paint = radial(lighter(colour, 0.5), (0.55, colour), (1, darker(colour)), centre=(0.36, 0.3), radius=0.75)
    return (solid(oval(0, 0, 13.8), colour, 1.6, fill=paint)
            + place(flat(oval(0, 0, 4.4, 2.8), WHITE, 0.9), -5, -6, 1, -35))


def pillar():
    """About its axis, at the canvas's own heights."""
    glass = gradient((0, "#a9def5", 0.92), (0.3, "#f4fcff", 0.86), (0.7, "#d9f3fd", 0.86), (1, "#93d0ee", 0.92),
                     end=(1, 0))
    tube = solid(rounded(-83, 140, 166, 540, 10), SKY, fill=glass, edge=GLASS_EDGE)
    gores = line("M0 56V140M-14 56Q-52 84-54 140M14 56Q52 84 54 140", WHITE, 17, 0.9)
    dome = solid(symmetric("M0 54C46 54 84 88 86 138L0 138"), PINK, inside=gores, depth=8)
    collar = motifs.gold(rounded(-92, 132, 184, 22, 11), depth=3) + line("M-72 143H76", WHITE, 6, 0.9, "0 18")
    foot = solid(symmetric("M0 678L84 678Q86 694 94 704Q50 714 0 714"), PINK, depth=5)
    return (cast_shadow(oval(0, 706, 98, 11)) + tube + glint("M-66 280V400M-66 420V440", 8, 0.9)
            + glint("M64 176V300", 5, 0.8) + dome + place(cherry(), 0, 60, 1.5) + collar + foot
            + motifs.gold(rounded(-90, 668, 180, 16, 8), depth=3))


def inlet():
    return (motifs.gold(oval(0, 0, 31, 47), depth=4) + line(oval(0, 0, 26, 42), motifs.GOLD_EDGE, 3.5, dash="0 18")
            + solid(oval(0, 0, 20, 35), SKY, 2.5, fill=gradient("#3c6f9a", "#8cc9e8", end=(1, 0)),
                    edge=motifs.GOLD_EDGE))


def crack():
    """In place on the canvas: an arm lies under each strip of glue."""
    arms = ("M866 384 878 366 869 350 879 334 873 316M872 408 868 424 890 432 898 448 922 456"
            "M850 390 832 388 820 406 802 410 786 430")
    twigs = "M878 366 898 360 906 346M890 432 910 420M820 406 826 428M832 388 826 368M869 350 854 340"
    hole = "M848 388 862 389 866 381 874 396 871 410 863 401 854 402Z"
    return (line(arms, WHITE, 9) + line(twigs, WHITE, 6) + line(arms, "#33587c", 4) + line(twigs, "#33587c", 2)
            + solid(hole, SKY, 3, fill="#33587c", edge=WHITE))


def glue():
    bead = "M0-38C10-38 11-26 8-18 13-8 12 2 8 8 13 20 11 38 0 38S-12 22-8 12C-13 2-12-10-8-16-12-26-9-38 0-38Z"
    return solid(bead, "#ffe9a0", 2, depth=3) + glint("M-3-28V-20M-4-6V4M-3 18V26", 2.5, 0.9)


def pane(width, height):
    sheet = rounded(-width / 2, -height / 2, width, height, width / 12)
    sheen = place(line("M-40 6 4-42M-36 26 26-42M14 42 42 12", WHITE, 6, 0.8), scale=(width / 100, height / 100))
    return solid(sheet, SKY, fill=gradient((0, "#d5f3ff", 0.6), (1, SKY, 0.55)), inside=sheen, edge=GLASS_EDGE)


def pipe():
    glass = gradient((0, "#bfe9fb", 0.6), (0.35, WHITE, 0.2), (1, SKY, 0.5))
    collars = "".join(motifs.gold(rounded(x, -44, 20, 92, 7), depth=3) for x in (-290, -90, 240))
    valve = motifs.gold(rounded(90, -45, 52, 94, 12), depth=4)
    mouth = motifs.gold("M376-42H398Q418-40 418 2T398 46H376Q384 2 376-42Z", depth=4)
    return (solid(rounded(-430, -38, 820, 80), SKY, fill=glass, edge=GLASS_EDGE)
            + line("M-420-25H370", WHITE, 6, 0.8, "120 24 20 36") + collars + valve + mouth)


def tap_wheel():
    return (around(rod("M0 0V-30", CREAM, 6, 2), 5) + rod(oval(0, 0, 33), RED, 11)
            + line(oval(0, 0, 33), WHITE, 10, 0.9, "0 41.47") + motifs.gold(oval(0, 0, 12), 2.5, depth=3))


def assets():
    yield cut("Pillar_emptyqvt.png", place(pillar(), 863), (865.4, 421.2), (204, 756))
    for number, colour in enumerate(BALLS.values(), 1):
        yield piece(f"Ball{number}qvt.png", ball(colour), (30, 30))
    yield piece("Glass_Sideqvt.png", inlet(), (70, 100))
    yield cut("Crackqvt.png", crack(), (857.2, 363.6), (160, 190))
    yield piece("Glue_Gun_liqqvt.png", glue(), (26, 82))
    yield piece("Glass_useqvt.png", pane(150, 194), (160, 200))
    yield piece("Glass_thumbqvt.png", place(pane(56, 70), angle=10), (136, 136))
    yield piece("Pipeqvt.png", pipe(), (850, 124))
    yield piece("Pipe_cockqvt.png", tap_wheel(), (90, 90))
