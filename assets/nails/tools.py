"""The tools, the bottles, the icons of the bottom panel and the particles that the tools make."""

from baker import Emitter, Particles, Picture, game_table, piece
from baker.particles import ENDLESS
from kit import controls, motifs
from kit.draw import clipped, fit, glint, place, solid
from kit.hand import NAIL_TABLES, nail_shine
from kit.palette import PINK, ROSE, SKY, TEAL, VIOLET, WHITE, YELLOW
from kit.paths import oval, rounded, symmetric
from kit.sheet import Sheet

from . import designs, jewels, tattoos
from .dishes import on_dish
from .hands import close_up_finger, water_drop
from .nails import ALMOND, glitter

TOOLS = Sheet(__file__, "tools.svg")
COLOURS = ["#%02x%02x%02x" % tuple(channels) for channels in game_table(NAIL_TABLES, "kPolishColours")]
FLASK = symmetric("M0-6L12-6C30 0 34 14 32 30Q30 50 18 50L0 50")
GLOBE = symmetric("M0-8L10-8C40 2 38 44 16 50L0 50")


def cutter(opening):
    return place(TOOLS["cutter-body"] + place(TOOLS["cutter-lever"], -17, 78, angle=-opening), angle=20.5)


def _bottle(glass, colour, cap, contents=""):
    liquid = place(solid(glass, colour, 0, inside=contents, depth=5), 0, 3, 0.85)
    return (solid(glass, colour, 2.5, fill="#f6f3ff") + liquid + glint("M-21 28Q-23 14-13 7", 4, 0.8) + cap
            + glint("M-4-43-6-16", 2.5))


def polish_bottle(colour):
    """The cap has the colour too, since a price covers much of the glass."""
    cap = solid(symmetric("M0-51Q9-51 10-46L14-12L0-12"), colour, 2.5, depth=3)
    return _bottle(FLASK, colour, cap + motifs.gold(rounded(-15, -14, 30, 9, 3), 2))


def glitter_bottle(colour):
    flecks = place(glitter(170, 3.4), 0, 22, 0.5)
    cap = (solid(rounded(-12, -50, 24, 42, 8), colour, 2.5, depth=3, inside=flecks)
           + solid(rounded(-14, -14, 28, 9, 3), "#c9d0e4", 2))
    return _bottle(GLOBE, colour, cap, flecks) + motifs.sparkle(22, 2, 11, YELLOW) + motifs.sparkle(-22, -16, 8, YELLOW)


def _icons():
    drops = "".join(place(water_drop(), x, y, 0.36, 25) for x, y in ((-172, -40), (-140, -18), (-176, 10)))
    shaped_nail = close_up_finger() + solid(ALMOND.outline, PINK, 9, depth=12) + nail_shine(1.3)
    tools = [
        TOOLS["cream-pot"], TOOLS["shower"] + drops, TOOLS["tissue"], place(cutter(24), scale=(1.3, 1), angle=22),
        place(place(TOOLS["filer"], scale=(1.5, 1)), angle=-42),
    ]
    categories = [
        polish_bottle(COLOURS[1]), glitter_bottle(VIOLET),
        place(designs.sample(designs.daisies, TEAL), 0, 0, (1.25, 1), 20),
        jewels.faceted([(-28, -34), (28, -34), (50, -8), (0, 46), (-50, -8)], SKY),
        jewels.displayed(*jewels.RINGS[0]), tattoos.butterfly(),
    ]
    shape = clipped(place(shaped_nail, 0, 1, (0.17, 0.15)), oval(0, 0, 30))
    return [fit(art, 48, 48) for art in tools] + [shape] + [fit(art, 52, 52) for art in categories]


def _particles():
    yield Particles("side_shower_particle.plist", ENDLESS, Emitter(
        "particle_drop.png", (SKY, "#bfe9fb", WHITE), rate=90, life=(0.35, 0.6), area=(46, 26), direction=222,
        spread=34, speed=(170, 260), gravity=(0, -420), size=(9, 17), aligned=True))
    yield Particles("SkinParticle.plist", ENDLESS, Emitter(
        "particle_clipping.png", ("#f0dca4", WHITE), rate=50, life=(0.3, 0.5), speed=(200, 420), gravity=(0, -700),
        size=(40, 64), spin=500))
    yield Particles(
        "okicon.plist", 1,
        Emitter("particle_star.png", (YELLOW, ROSE, SKY), burst=14, rate=12, speed=(70, 170), drag=1.6, size=(8, 15),
                spin=200),
        Emitter("particle_sparkle.png", burst=8, rate=22, area=(130, 110), speed=(5, 30), size=(8, 18), growth=0.3))
    yield Particles("flower_right 3 copy 2.plist", 1, Emitter(
        "particle_petal.png", (ROSE, PINK, WHITE, YELLOW), burst=12, rate=12, speed=(110, 230), gravity=(0, -160),
        drag=1.2, size=(22, 36), spin=300))


def assets():
    yield piece("MaskBrush_Use_Zovri.png", place(TOOLS["mask-brush"], angle=6), (80, 204))
    yield Picture("Shower_Use_Zovri.png", TOOLS["shower"], (-176, -144, 220, 240))
    yield piece("Tissue_use_Zovri.png", TOOLS["tissue"], (150, 150))
    yield piece("NailCutter_Use_Zovri.png", cutter(13), (130, 230))
    yield piece("NailCutter_Use2_Zovri.png", cutter(-4), (130, 230))
    yield piece("NailFiler_Use_Zovri.png", place(TOOLS["filer"], angle=-26), (110, 190))
    yield piece("NAilBrush_Zovri.png", TOOLS["polish-brush"], (76, 235))
    yield piece("NAilBrush_color_Zovri.png", TOOLS["bristles"], (76, 235))
    for number, colour in enumerate(COLOURS, 1):
        plain, sparkling = (place(bottle(colour), scale=(0.88, 0.77)) for bottle in (polish_bottle, glitter_bottle))
        yield on_dish(f"NailPolish_Use_{number}_Zovri.png", plain, number, "kBottles")
        yield on_dish(f"Glitter_NailPolish_Thumb{number}_Zovri.png", sparkling, number, "kBottles")
    for number, icon in enumerate(_icons(), 1):
        yield piece(f"{number}_Thumb_Zovri.png", controls.plate(82) + icon, (82, 82))
    yield from _particles()
