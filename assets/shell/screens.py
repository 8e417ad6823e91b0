"""The title, the menu and the application's icon."""

from baker import backdrop, cut, piece
from kit import controls, furnishings, motifs
from kit.draw import (around, both_sides, cast_shadow, clipped, fit, flat, glow, gradient, line, place, radial, solid,
                      text)
from kit.palette import GOLD, GREEN, PINK, ROSE, TEAL, VIOLET, WHITE, darker, lighter
from kit.paths import arch, oval, rounded

from . import furniture, scenery
from .heroine import PARTS, crowned_head, hair_behind, heroine
from .logo import logo, logo_with_motto


def play_button(colour):
    """A round button in a gold frame set with pearls, 200 across."""
    frame = (cast_shadow(oval(0, 0, 92), 6) + around(motifs.gold(oval(0, -80, 15), 2.5), 18)
             + motifs.gold(oval(0, 0, 86), 0))
    gloss = flat("M-56-20A60 60 0 0 1 56-20Q0-2-56-20Z", WHITE, 0.35)
    disc = solid(oval(0, 0, 70), colour, 4, fill=radial(lighter(colour, 0.45), colour, centre=(0.5, 0.8), radius=0.7))
    return (frame + around(place(motifs.pearl(), 0, -82, 0.13), 18) + disc + gloss
            + place(controls.PLAY, scale=2))


def title():
    butterflies = place(motifs.butterfly(TEAL), 540, 420, 0.36, 20) + place(motifs.butterfly(ROSE), 52, 270, 0.42, -20)
    yield backdrop("Loding_Screen_Landscape_Bg.png", scenery.landscape() + scenery.flower_frame() + butterflies)
    yield cut("Loading_Screen_Portrait_Pic.png", place(heroine(), 250, 334, 0.6), (1, 319), (520, 638), (0, 0.5))
    yield piece("Loading_Screen_Portrait_Tittle.png", place(fit(logo_with_motto(), 500, 260), 0, -92), (510, 420))
    yield piece("Loading_Screen_play_button.png", play_button(GREEN), (200, 200))
    more = place(controls.PLUS, -54, 0, 0.95) + "".join(
        text(word, 22, y, 25, edge=darker(PINK, 0.3), edge_width=5, font="Quicksand")
        for word, y in (("More", -5), ("Games", 21)))
    yield piece("Loading_Screen_More_Games_Button.png", controls.pill_button(PINK, 196, 96) + more, (196, 96))


def _garden_window():
    opening = arch(630, 560, 380, 480)
    view = place(scenery.landscape(), 170, 70, 0.66)
    bars = line("M535 560V110M725 560V110M440 270H820", WHITE, 5, 0.9)
    return (line(opening, "#e0b0dc", 30) + clipped(view + bars, opening) + line(opening, WHITE, 22)
            + line(opening, "#ffd98a", 4) + solid(rounded(416, 552, 428, 20, 8), WHITE, 2, edge="#dcb0dc"))


def dressing_hall():
    room = (furniture.wallpaper(1024, 620) + furniture.wainscot(1024, 490, 130) + furniture.tiled_floor(1024, 620, 5)
            + _garden_window() + flat("M450 622H810L900 768H380Z", "#fffbe0", 0.4))
    curtains = both_sides(place(furnishings.curtain(130, 610, "#cfb2f7"), 388), 630)
    stage = place(furniture.looking_glass(290, 536), 171, 616) + place(furniture.rug(156, 34, ROSE), 171, 724)
    return (room + curtains + place(furniture.chandelier(36), 958, 20, 0.72) + furniture.valance(1024) + stage
            + place(furniture.dress_form(lighter(TEAL, 0.25)), 918, 680, 1.12)
            + place(furniture.rug(170, 34, "#bdeeee"), 630, 706) + place(furniture.pouffe(ROSE), 590, 710, 1.1)
            + place(furniture.kitten(), 588, 654) + place(furniture.presents(), 730, 712, 0.85)
            + place(furniture.rose_vase(), 400, 680) + scenery.starry(16, 1024, 480, 5))


def menu():
    yield backdrop("M_BG.png", dressing_hall())
    yield piece("Text.png", fit(logo(), 640, 236), (650, 240))
    yield piece("Play_Button.png", play_button(PINK), (220, 200))
    easel = (motifs.gold(rounded(-54, -64, 108, 126, 12), 2) + flat(rounded(-50, -60, 100, 100, 8), "#fff6fb")
             + place(motifs.star(), 0, -10, 0.6) + text("Ad", 0, 57, 16, darker(GOLD, 0.6)))
    yield piece("Ad_icon.png", easel, (110, 130))


def icon():
    tile = rounded(-61, -61, 122, 122, 28)
    portrait = place(hair_behind() + PARTS["shoulders"] + crowned_head(), 0, 13, 0.215)
    shine = glow(0, 0, 70, colour=ROSE) + motifs.sparkle(-45, -38, 9) + motifs.sparkle(46, -34, 7)
    return solid(tile, VIOLET, 4, fill=gradient(lighter(VIOLET, 0.2), PINK), inside=shine + portrait, edge=WHITE)


def assets():
    yield from title()
    yield from menu()
    yield piece("icon.png", icon(), (128, 128))
