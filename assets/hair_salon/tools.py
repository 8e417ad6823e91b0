"""The tools, their buttons and what flies from them. A tool's working end lies where the game puts its particles."""

from baker import Particles, piece
from baker.particles import ENDLESS
from kit import controls, effects, motifs, salon_tools
from kit.draw import fit, flat, glint, line, place, rod, solid
from kit.motifs import gold
from kit.palette import BLUE, ORANGE, PINK, ROSE, SILVER, SKY, TEAL, VIOLET, WHITE, YELLOW, darker, lighter
from kit.paths import oval, rounded, symmetric
from kit.salon_tools import steel

from .styles import DYES
from .tresses import NATURAL, tress
from .washing import MASK, WET


def spray(working=False):
    return place(salon_tools.spray_bottle(PINK, working), -6, 0, 0.87)


def scissors(working=False):
    return place(salon_tools.scissors(VIOLET, 5 if working else 18), -4, 0, 0.95, -33)


def tube(working=False):
    """Its nozzle points down and to the left."""
    waist = 20 if working else 31
    body = symmetric(f"M0-70L36-70Q{waist} -10 24 40Q20 50 0 50")
    label = flat(rounded(-40, -40, 80, 58), WHITE) + place(motifs.flower(PINK), 0, -11, 0.42)
    blob = solid("M-6 68C-20 78-12 94 2 92S16 76 6 68Z", MASK, 2.5, edge=ROSE) if working else ""
    art = (blob + solid(rounded(-9, 54, 18, 17, 4), WHITE, 2.5) + gold(rounded(-16, 46, 32, 12, 4), 2.5)
           + solid(body, ROSE, depth=6, inside=label) + gold(rounded(-38, -78, 76, 12, 4), 2.5) + glint("M-24-58V-46"))
    return place(art, -4, 2, angle=54)


def shampoo(working=False):
    bubbles = "".join(solid(oval(x, y, r), SKY, 2, fill="#e6f7ff")
                      for x, y, r in ((-7, 46, 13), (13, 34, 9), (13, 54, 6)))
    bottle = solid(symmetric("M0-20L16-20C20-6 44-6 44 24L44 72Q44 90 26 90L0 90"), TEAL, depth=8,
                   inside=solid(oval(0, 44, 31, 29), WHITE, 2) + bubbles)
    pump = (solid(rounded(-6, -56, 12, 30), WHITE, 2.5)
            + solid("M16-68H-44Q-66-68-68-48H-56Q-54-54-42-54H16Q22-61 16-68Z", YELLOW, depth=3))
    drop = place(solid(motifs.DROP, lighter(TEAL, 0.5), 7) + glint("M-16 20Q-16 4-8-8", 8), -62, -14, 0.42)
    return (place(pump, 0, 12 if working else 0) + bottle + gold(rounded(-19, -34, 38, 17, 5), 2.5)
            + glint("M-35 24Q-34 8-22 2") + (drop if working else ""))


def shower_head():
    """About the place where the water leaves it."""
    holes = "".join(flat(oval(x, y, 2.4, 1.8), "#3d94d6") for x, y in
                    ((-24, 0), (-12, -4), (0, -5), (12, -4), (24, 0), (-12, 4), (0, 5), (12, 4)))
    rose = (steel("M-38 0C-36-38 36-38 38 0Z", depth=4) + solid(oval(0, 0, 39, 13), SKY, fill="#e6f7ff") + holes)
    return (rod("M34 8C64 0 60 70 60 110", SILVER, 17) + place(rose, 18, 26, angle=42)
            + solid(rounded(46, 70, 28, 80, 13), BLUE, depth=5) + gold(rounded(47, 142, 26, 16, 4), 2.5)
            + glint("M54 84V116"))


def shower():
    hose = "M0-180C0-40 44 30 40 130S6 280 14 360"
    return rod(hose, SILVER, 13) + line(hose, "#7d89a8", 4, 0.6, "0.1 9") + place(shower_head(), -60, -332)


def dryer():
    return place(salon_tools.dryer(PINK), 23, -3, 0.79)


def comb():
    handle = solid("M-30-26C-60-26-80-32-108-30Q-124-28-124-16T-108-2C-80 0-60-10-30-6Z", ORANGE, depth=4)
    return handle + flat(oval(-109, -16, 4.5), darker(ORANGE, 0.4)) + place(salon_tools.comb(ORANGE), 40, 0, 0.86)


def dye_brush(colour):
    hairs = line("M-16 22-19 50M-5 22-6 50M5 22 6 50M16 22 19 50", darker(colour, 0.35), 2, 0.6)
    wet = flat("M-40 30Q-24 20-14 29T8 28 40 28V70H-40Z", colour)
    bristles = solid("M-24 12H24L31 52Q0 62-31 52Z", colour, fill="#fff0d2", inside=wet + hairs)
    handle = solid(symmetric("M0-72Q9-72 9-56L7-24C8-10 26-10 26 6L0 6"), colour, depth=4)
    return bristles + handle + gold(rounded(-27, 2, 54, 13, 4), 2.5) + glint("M-3-60V-36", 3)


def _swatch(colour):
    curl = ([(-10, -84), (50, -62), (62, -4), (40, 42), (46, 72), (78, 70)],
            [(-30, -80), (-58, -40), (-56, 10), (-30, 62), (24, 90), (78, 70)])
    return (solid(oval(0, 0, 54), colour, 0, fill=lighter(colour, 0.62)) + place(tress(curl, colour), -2, 0, 0.56)
            + place(motifs.bow(WHITE), -11, -38, 0.36, -18) + motifs.sparkle(38, -12, 10))


def _thumbnails():
    rain = line("M-8 30-34 62M6 44-14 76M24 54 10 84", SKY, 6, dash="9 11")
    return {"Water_Spray_Thumb": spray(), "Scissor_thumb": scissors(), "Tyub_thumb": tube(),
            "Shampoo_thumb": shampoo(), "Dryer_thumb": dryer(), "Comb_thumb": place(comb(), angle=-40),
            "shower_thumb": shower_head() + rain}


def _particles():
    """The game shows and hides these but never restarts them."""
    streams = {
        "Car_Spray": (effects.mist(colours=(lighter(SKY, 0.6),)),
                      effects.shower(direction=185, rate=50, speed=(180, 320), gravity=(0, -380), size=(8, 14))),
        "Tovask_Scissorparticle": (effects.clippings(colours=(WET, NATURAL), rate=44, size=(18, 34)),),
        "shower_particle_final": (effects.shower(direction=232, rate=130, area=(36, 30), size=(12, 22)),),
        "dryer_particle": (effects.breeze(direction=200, colours=(WHITE, "#ffe9c4")),),
        "hairCombingOrange": (effects.twinkles(burst=0, rate=26, area=(130, 30), colours=(ORANGE, YELLOW, WHITE)),),
    }
    return (Particles(f"{name}.plist", ENDLESS, *emitters) for name, emitters in streams.items())


def assets():
    yield piece("HairSalonButton1.png", controls.plate(145), (145, 145))
    for name, art in _thumbnails().items():
        yield piece(f"HairSalon{name}.png", fit(art, 80, 82), (110, 110))
    for frame, working in ((1, False), (2, True)):
        yield piece(f"HairSalonWater_Spray{frame}.png", spray(working), (150, 176))
        yield piece(f"HairSalonScissor_use{frame}.png", scissors(working), (185, 220))
        yield piece(f"HairSalonTyub_use{frame}.png", tube(working), (180, 160))
        yield piece(f"HairSalonShampoo_use{frame}.png", shampoo(working), (170, 190))
    yield piece("HairSalonshower_use.png", shower(), (165, 700))
    yield piece("HairSalonDryer_use.png", dryer(), (200, 245))
    yield piece("HairSalonComb_use.png", comb(), (255, 100))
    for number, colour in enumerate(DYES, 1):
        yield piece(f"HairSalonColor_icon{number}.png", _swatch(colour), (110, 110))
        yield piece(f"HairSalonColor_Brush_use{number}.png", dye_brush(colour), (70, 150))
    yield from _particles()
