"""The loading scene and the pause dialog."""

from baker import backdrop, piece
from kit import controls, motifs
from kit.draw import both_sides, faded, fit, flat, glow, gradient, line, place, radial, solid, text, tiles
from kit.fabrics import upright_stripes
from kit.palette import GREEN, PINK, PLUM, ROSE, TEAL, VIOLET, WHITE, WOOD, YELLOW, darker, lighter
from kit.paths import CANVAS, oval, rounded, swag, symmetric

from . import furniture, scenery
from .logo import logo

BAR_SIZE = (640, 54)
DANCERS = (motifs.heart(), motifs.star(), motifs.flower(VIOLET), motifs.gem())
DIALOG_BUTTON = 140


def _kitten_aloft():
    bag = symmetric("M0-400C190-400 200-210 44-120L0-120")
    gores = (flat(symmetric("M0-400C120-390 126-210 28-120L0-120"), "#fff3f8")
             + flat(symmetric("M0-400C44-380 46-210 10-120L0-120"), lighter(TEAL, 0.3)))
    garland = scenery.roses(swag(-134, 134, -274, 34, 11), 0.3)
    basket = "M-56-24H56L46 36Q0 46-46 36Z"
    weave = flat(basket, tiles(line("M1 3H9M11 9H19", WOOD, 3), 20, 12))
    return (both_sides(line("M42-120 54-24", darker(WOOD), 2.5)) + place(furniture.kitten(), -2, -4, 1.05)
            + solid(bag, PINK, 3, depth=12, inside=gores) + motifs.gold(rounded(-48, -128, 96, 13, 6), 2) + garland
            + solid(basket, "#f0c48a", 2.5, depth=5, inside=weave) + motifs.gold(rounded(-62, -30, 124, 13, 6), 2)
            + place(motifs.bow(VIOLET), 0, 8, 0.44))


def _journey():
    def bank(y, scale, step):
        return "".join(place(scenery.cloud(), x, y + x * 7 % 30, scale) for x in range(-20, 1130, step))

    return (scenery.sky() + place(scenery.palace(), 760, 560, 0.62) + bank(600, 1.1, 170) + bank(690, 1.6, 230)
            + bank(790, 1.9, 260) + place(scenery.balloon(VIOLET), 950, 420, 0.55)
            + place(_kitten_aloft(), 215, 450, 1, -5) + place(fit(logo(), 560, 220), 700, 180))


def loading():
    yield backdrop("Bg_load.png", _journey())
    trough, bar = rounded(-316, -23, 632, 46, 23), rounded(-309, -16, 618, 32, 16)
    yield piece("Back_prog.png", motifs.gold(trough, 3) + solid(bar, PLUM, 2, fill=PLUM), BAR_SIZE)
    candy = flat(bar, upright_stripes(WHITE, 14, 30, 30, 0.3)) + line("M-294-8H294", WHITE, 4, 0.55)
    yield piece("Up_prog.png", solid(bar, PINK, 1.5, inside=candy), BAR_SIZE)
    for frame in range(len(DANCERS)):
        row = "".join(flat(oval(x, 36, 18, 4), VIOLET, 0.2)
                      + (place(dancer, x, -14, 0.56, 10) if index == frame else place(dancer, x, 12, 0.42))
                      for index, (dancer, x) in enumerate(zip(DANCERS, (-99, -33, 33, 99))))
        yield piece(f"loading_anim_{frame + 1}.png", row, (270, 92))


def _tea_break():
    """A round picture about the origin: the kitten waits on her pouffe."""
    window = oval(0, 0, 190)
    room = (place(furniture.wallpaper(400, 400), -200, -200) + glow(0, 0, 170)
            + flat(rounded(-200, 110, 400, 90), "#e6c4f3") + place(furniture.rug(150, 26, "#bdeeee"), 0, 146)
            + place(furniture.rose_vase(), -128, 128, 0.85) + place(furniture.presents(), 130, 128, 0.7)
            + place(furniture.pouffe(ROSE), 0, 152, 1.45) + place(furniture.kitten(), -4, 78, 1.8))
    pause = controls.round_button(TEAL, line("M-10-14V14M10-14V14", WHITE, 11), 104)
    return (motifs.gold(oval(0, 0, 208)) + line(oval(0, 0, 199), "#fffbe6", 9, dash="0.1 20.1")
            + solid(window, ROSE, 3, inside=room, edge=motifs.GOLD_EDGE)
            + scenery.roses(swag(-150, 150, -142, -62, 9), 0.5) + place(pause, 0, -200))


def _answer(colour, sign, word):
    face = place(sign, 0, -9, 0.95) + text(word, 0, 28, 19, edge=darker(colour, 0.4), edge_width=3.5, font="Quicksand")
    return controls.round_button(colour, face, DIALOG_BUTTON)


def pause_dialog():
    dusk = flat(CANVAS, radial((0, "#6a3486", 0.8), (1, "#2c1240", 0.9), radius=0.7))
    tray = solid(rounded(868, 82, 164, 456, 82), WHITE, 0, fill="#ffffff26")
    yield backdrop("BG.png", dusk + faded(scenery.starry(70, 1024, 768, 3), 0.6) + tray + place(_tea_break(), 473, 316))
    board = rounded(-330, -66, 660, 132, 66)
    question = (line(board, WHITE, 16) + solid(board, PINK, 8, fill=gradient("#fff6e0", "#ffd9ec"), edge=PINK)
                + line(rounded(-317, -53, 634, 106, 53), ROSE, 2, dash="7 7")
                + text("Leave this game?", 0, 17, 50, PLUM, PLUM, 1.2)
                + both_sides(place(motifs.star(YELLOW), 274, 0, 0.46, 12)))
    yield piece("Panel_exit_pop.png", question, (690, 160))
    size = (DIALOG_BUTTON, DIALOG_BUTTON)
    yield piece("Yes_button.png", _answer(VIOLET, controls.HOME, "Yes"), size)
    yield piece("No_button.png", _answer(GREEN, place(controls.PLAY, -1, 0, 0.85), "No"), size)


def assets():
    yield from loading()
    yield from pause_dialog()
