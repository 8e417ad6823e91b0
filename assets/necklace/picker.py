"""The category icons, the thumbs' panel, the edit frame, and the bursts."""

from baker import Particles, piece
from kit import controls, edit_frame, effects
from kit.draw import flat, line, place, solid
from kit.gems import HEART_CUT
from kit.palette import PINK, ROSE, VIOLET, WHITE
from kit.paths import oval, symmetric

from .metalwork import GILT, bead, beads, chain
from .stones import GEMS, brilliant

EDIT_BUTTONS = {"WQ_Cancel_Button": "cancel", "WQ_Rotate_Button": "rotate", "WQ_Delete": "delete",
                "WQ_Zoom_In": "enlarge", "WQ_Zoom_Out": "shrink"}


def _necklace_icon():
    loop = [(0, -33), (-21, -27), (-27, -9), (-15, 7), (0, 13), (15, 7), (27, -9), (21, -27), (0, -33)]
    return chain(loop, size=5) + beads(loop[2:-2], 9, VIOLET, GILT) + place(brilliant(HEART_CUT, PINK), 0, 24, 0.3)


def _pearl_icon():
    rib = solid("M0 12-9-30Q0-42 9-30Z", ROSE, 1.6)
    lid = "".join(place(place(rib, 0, -12), 0, 14, 0.94, turn) for turn in (-48, 48, -24, 24, 0))
    dish = solid(symmetric("M0 10Q30 8 35 14Q28 34 0 34"), ROSE, 1.8,
                 inside=line("M0 34V18M-10 34-16 18M10 34 16 18", PINK, 1.4))
    return lid + dish + flat(oval(0, 15, 29, 6), "#ffe3f0") + place(bead(WHITE, 36), 0, 1)


def _bursts():
    jewels = dict(picture="Diamond_use6_necklace.png", colours=(WHITE, "#ffb3d9", "#fff2a8", "#d9c2ff"))
    yield Particles("Full_ToolParticle.plist", 0.3, effects.flash(), effects.twinkles(rate=24),
                    effects.stars(burst=10, size=(12, 24)))
    yield Particles("WQ_Diamond_Break.plist", 0.1,
                    effects.crumbs(colours=(WHITE,), burst=16, size=(14, 26), gravity=(0, -600), spin=400))
    firework = dict(life=(1.2, 2), speed=(250, 950), drag=2.2, gravity=(0, -240))
    yield Particles("QX_Full_Screen_1.plist", 2, effects.stars(burst=30, **firework),
                    effects.stars(burst=36, **{**firework, **jewels, "size": (26, 46)}),
                    effects.twinkles(area=(1024, 768), rate=44, speed=(0, 40), size=(28, 60)),
                    effects.confetti(burst=40, rate=20, area=(1024, 700), spread=360))


def assets():
    icons = {"necklace": _necklace_icon(), "diamond": place(GEMS[5], 0, -1, 0.68), "pearl": _pearl_icon()}
    for name, icon in icons.items():
        yield piece(f"{name}_icon_necklace.png", controls.plate(116) + icon, (116, 116))
    yield piece("PAnel1_necklace.png", place(controls.panel(172, 536), 0, 6), (172, 600))
    yield piece("NXT1_necklace.png", controls.page_arrow(70, 46), (70, 46))
    yield piece("WQ_Resize_Item.png", edit_frame.frame(125, 130), (135, 150))
    for name, action in EDIT_BUTTONS.items():
        yield piece(f"{name}.png", edit_frame.button(action), (48, 48))
    yield from _bursts()
