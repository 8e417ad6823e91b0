"""The photo studio. Its background is also the shot, in which it is squeezed to half its width."""

from baker import backdrop, cut, piece
from kit import controls, furnishings, motifs
from kit.draw import both_sides, fit, flat, glow, line, place
from kit.palette import CREAM, RED, ROSE, WHITE, YELLOW
from kit.paths import oval
from kit.sheet import Sheet

from . import countryside, far_places
from .editor import snapshot
from .icons import camera

STUDIO = Sheet(__file__, "studio.svg")
CURTAIN = furnishings.curtain(79, 585, "#f9a3c7", tie=0.6, waist=0.32, hem=0.7, tie_back="cord", edge="#d9709f",
                              folds=2, outline=3)
GALLERY = ((countryside.lighthouse, 146, 140, -6), (far_places.iron_tower, 236, 186, 5),
           (countryside.balloon_valley, 782, 200, -4), (far_places.blossom_garden, 874, 130, 6))
HANGING_STARS = ((335, 250, YELLOW), (385, 330, WHITE), (425, 215, ROSE), (580, 225, WHITE), (625, 315, ROSE),
                 (672, 245, YELLOW))


def _background():
    pin = flat(oval(0, 2, 4), RED)
    gallery = "".join(place(snapshot(draw()) + pin, x, y, 1.3, angle) for draw, x, y, angle in GALLERY)
    stars = "".join(line(f"M{x} 168V{y}", WHITE, 2) + place(motifs.star(colour), x, y, 0.4)
                    for x, y, colour in HANGING_STARS)
    return (STUDIO["room"] + gallery + STUDIO["stool"] + STUDIO["rail"] + STUDIO["paper"]
            + glow(495, 420, 190, 210, WHITE, 0.7) + stars + STUDIO["podium"] + STUDIO["rig"]
            + both_sides(place(CURTAIN, 19, -5), 512) + STUDIO["pillars"])


def assets():
    yield backdrop("photoshoot_bg_photoshoot.png", _background())
    yield cut("light_l_photoshoot.png", STUDIO["beam"] + place(STUDIO["spotlight"], 505, 20, 1.15), at=(505, 384),
              size=(360, 768))
    yield cut("left_light_photoshoot.png", STUDIO["softbox"], at=(99, 280), size=(198, 490))
    yield cut("right_light_photoshoot.png", STUDIO["umbrella"], at=(934, 278), size=(180, 490))
    yield cut("camera_photoshoot.png", STUDIO["camera"], at=(665, 196), size=(170, 360))
    shutter = controls.round_button(RED, place(fit(camera(CREAM), 52, 44), 0, -1), 104)
    yield piece("click_button_photoshoot.png", shutter, (130, 104))
