"""Her own long hair at each stage of the wash, and what lies on it. Later stages cover the creamed one."""

import random

from baker import cut
from kit import motifs
from kit.draw import both_sides, clipped, faded, flat, glint, glow, line, place, radial, rod, solid
from kit.locks import along, curly_edge, fan, lock, strand
from kit.palette import GREEN, ORANGE, ROSE, SKY, WHITE, WOOD, darker, lighter, mix
from kit.paths import oval, symmetric

from .girl import behind_her, on_canvas
from .tresses import NATURAL, edge_of, flipped, fringe, outline, tress

DULL, WET, MASK = mix(NATURAL, "#8c7a6a", 0.4), darker(NATURAL, 0.36), "#ffd3e4"
DUST, MUD = "#cfc2a8", "#86704a"
SPLASH = ("M-20-6C-26-20-10-22-4-16 2-28 20-22 16-10 30-8 28 8 16 10L15 28Q10 38 5 28L3 16C-8 26-20 18-15 8"
          "Q-28 4-20-6Z")

CROWN = ([(0, -224), (70, -222), (140, -184), (184, -110), (196, -20), (186, 60), (160, 128)],
         [(0, -158), (26, -132), (70, -108), (112, -80), (140, -30), (148, 44), (160, 128)])
FALL = ([(130, -170), (192, -70), (206, 40), (212, 150), (224, 250), (226, 330), (204, 386), (160, 408)],
        [(120, -90), (142, -20), (142, 60), (120, 150), (106, 240), (106, 330), (120, 388), (160, 408)])
SOAKED_FALL = ([(130, -170), (186, -70), (196, 40), (196, 150), (206, 250), (208, 330), (204, 370)],
               [*FALL[1][:-2], (114, 370)])
NAPE = symmetric("M0-200C130-200 180-100 180 40L180 330L0 330")


def _long_hair(colour, fall=FALL, **finish):
    nape = flat(NAPE, darker(colour, 0.42)) + both_sides(line("M74 150Q82 200 76 250M98 140V260", colour, 4, 0.4))
    return (behind_her(nape) + both_sides(tress(fall, darker(colour, 0.06), (0.3, 0.62), **finish))
            + fringe((flipped(CROWN), CROWN), colour, **finish))


def _drop(x, y, scale):
    bead = solid(motifs.DROP, SKY, 6, edge="#3d94d6") + glint("M-17 20Q-17 4-8-8", 8, 0.9)
    return place(bead, x, y, scale)


def _dirt(fall):
    """What a day out of doors has left in her hair. It stays until the cream covers it."""
    chance = random.Random(4)
    dust = ""
    for x, y, radius in ((-96, -168, 44), (150, -80, 36), (-176, 20, 36), (178, 150, 42), (-160, 250, 48),
                         (160, 330, 42), (44, -190, 30)):
        specks = "".join(oval(chance.gauss(x, radius / 2.6), chance.gauss(y, radius / 2), chance.uniform(1.4, 4))
                         for _ in range(16))
        dust += glow(x, y, radius * 1.1, radius * 1.5, DUST, 0.8) + flat(specks, darker(DUST, 0.55), 0.7)
    splash = solid(SPLASH, MUD, 2.4, depth=3) + solid(oval(-27, 20, 4) + oval(30, -18, 3.2), MUD, 1.6)
    splashes = "".join(place(splash, *at) for at in ((-152, -84, 0.8, 20), (172, 244, 1, -10), (-164, 342, 0.9, 8)))
    twig = rod("M-34 10Q0 0 36-14M2-2 16 14M-12 4-8-14", WOOD, 5, 2)
    leaves = "".join(place(motifs.leaf(colour), *at) for colour, *at in (
        (mix(GREEN, "#d8c24a", 0.4), 102, -152, 0.5, 110), (ORANGE, -170, 150, 0.52, -24), (GREEN, 176, 52, 0.4, 14)))
    on_hair = "".join(clipped(dust, outline(guides)) for guides in (fall, flipped(fall), CROWN, flipped(CROWN)))
    return faded(on_hair, 0.8) + splashes + leaves + place(twig, -62, -176, 0.9, -8)


def dusty():
    """Both the hair that she comes with and the hair just cut, so it is dirty but trim."""
    return _long_hair(DULL, gloss=0.12) + _dirt(FALL)


def overgrown():
    """Wet hair hangs longer: into her eyes, and down to ragged ends."""
    colour = darker(DULL, 0.22)
    ends = ""
    for index, guide in enumerate(fan([[(192, 290), (202, 400), (232, 500)], [(124, 290), (122, 400), (96, 500)]], 5)):
        length = (0.86, 1, 0.74, 0.96, 0.82)[index]
        tip_x, tip_y = along(guide, length)
        ends += (lock([guide[0], along(guide, length / 2), (tip_x, tip_y)], 36, colour)
                 + line(f"M{tip_x - 9} {tip_y + 10}l9-20 8 19", edge_of(colour), 2.4))
    straggles = [[(178, -60), (208, 30), (212, 110), (236, 176)], [(190, 130), (216, 230), (220, 300), (246, 356)],
                 [(150, 90), (118, 190), (100, 260), (76, 310)]]
    over_brow = [[(-70, -160), (-112, -90), (-116, -10), (-128, 52)], [(80, -150), (116, -80), (124, 0), (118, 66)],
                 [(-24, -180), (-62, -116), (-66, -34)], [(30, -176), (64, -110), (60, -44)],
                 [(4, -186), (-12, -110), (6, -50), (-4, 14)]]
    return (_long_hair(colour, SOAKED_FALL, gloss=0.4, count=5)
            + both_sides(ends + "".join(lock(guide, 26, colour) for guide in straggles))
            + "".join(lock(guide, 30, colour) for guide in over_brow) + _dirt(SOAKED_FALL))


def creamed():
    streaks = ""
    for guides in (FALL, CROWN):
        lanes = fan(guides, 5)[1:-1]
        smears = "".join(solid(strand(lane, 22, 0.05 + index % 2 * 0.14, 0.95 - index * 0.08), MASK, 2, edge=ROSE)
                         + flat(strand(lane, 5, 0.3, 0.6), WHITE) for index, lane in enumerate(lanes))
        under = tress(guides, mix(NATURAL, MASK, 0.28), gloss=0.4)
        streaks += under + clipped(smears, outline(guides))
    return _long_hair(NATURAL) + both_sides(streaks)


def rinsed():
    drops = ((-150, -110, 0.2), (96, -160, 0.18), (176, 110, 0.22), (-170, 170, 0.2), (150, 290, 0.2),
             (-146, 330, 0.22), (-190, 424, 0.24), (140, 432, 0.22), (196, 420, 0.18), (-134, 440, 0.17))
    rivulets = "".join(flat(strand(lane, 5, start, start + 0.3), lighter(SKY, 0.4), 0.75)
                       for guides, starts in ((FALL, (0.4, 0.62, 0.5)), (CROWN, (0.14, 0.3, 0.18)))
                       for lane, start in zip(fan(guides, 5)[1:], starts))
    return _long_hair(WET, gloss=0.5, count=6) + both_sides(rivulets) + "".join(_drop(*drop) for drop in drops)


def fluffy():
    """Blown dry: full of air, in waves that flick out at their ends."""
    colour = lighter(NATURAL, 0.1)
    waves = [([(96, -216), (196, -150), (230, -40), (232, 60), (262, 150), (254, 250), (274, 330)],
              [(80, -170), (150, -90), (170, 0), (180, 90), (200, 180), (214, 280), (274, 330)]),
             ([(150, -60), (206, 40), (212, 140), (236, 240), (232, 340), (226, 400), (258, 432)],
              [(148, -40), (152, 50), (150, 150), (160, 250), (152, 350), (186, 424), (258, 432)]),
             ([(150, 20), (172, 110), (164, 200), (186, 290), (180, 380), (146, 432), (96, 440)],
              [(146, 20), (138, 100), (110, 190), (98, 280), (104, 350), (112, 404), (96, 440)])]
    crown = ([(0, -230), (60, -250), (146, -212), (196, -126), (204, -30), (200, 50), (236, 112)],
             [*CROWN[1][:5], (160, 70), (236, 112)])
    flyaways = [[(96, -222), (146, -240), (186, -226)], [(186, -120), (230, -106), (256, -124)],
                [(214, 20), (246, 62), (272, 62)], [(236, 180), (258, 226), (276, 232)]]
    frizz = "".join(lock(guide, 20, colour) for guide in flyaways)
    fall = "".join(tress(wave, darker(colour, 0.1 - 0.04 * index), (0.25, 0.6), 0.3, 3)
                   for index, wave in enumerate(waves))
    return (_long_hair(colour, gloss=0.3) + both_sides(frizz + fall) + both_sides(tress(crown, colour, gloss=0.35))
            + lock([(8, -196), (-22, -140), (-66, -110)], 32, colour)
            + lock([(0, -220), (8, -262), (44, -280)], 18, colour))


def combed():
    shine = ((-112, -156, 20), (-84, -184, 10), (178, 130, 17), (-170, 280, 16), (126, -140, 12))
    return _long_hair(mix(NATURAL, "#b5602c", 0.4), gloss=1.2) + "".join(motifs.sparkle(*at) for at in shine)


def _foam():
    rim = [(-140, -122), (-128, -190), (-60, -246), (20, -262), (100, -226), (148, -160), (134, -116), (60, -140),
           (0, -146), (-70, -130), (-140, -122)]
    puffs = line("M-90-176q10-26 38-18M-20-206q22-24 46-4M50-170q24-18 42 6M-30-166q14-12 30-2", "#a9d4ee", 3)
    lather = solid(f"M-140-122{curly_edge(rim, 17)}Z", "#cfe8fa", fill=WHITE, edge="#8fc3e6", inside=puffs, depth=7)
    bubble = (solid(oval(0, 0, 20), SKY, 2.5, fill=radial((0.4, WHITE, 0.3), (1, "#d9c8ff", 0.9)), edge="#8fb6ec")
              + glint("M-12-4Q-11-11-4-13", 3.5, 1))
    return lather + "".join(place(bubble, *at) for at in ((-136, -232, 0.9), (128, -250, 1), (-96, -266, 0.5),
                                                          (156, -212, 0.5), (-50, -196, 0.7), (74, -204, 0.6)))


def _water(guide, seed):
    chance = random.Random(seed)
    spots = (along(guide, step / 6) for step in range(7))
    return "".join(_drop(x + chance.uniform(-16, 16), y + chance.uniform(-8, 8), chance.uniform(0.2, 0.32))
                   for x, y in spots)


STAGES = {"hair_for_normal": dusty, "Cutting_hair": overgrown, "Tyub_hair1": creamed, "hair_for_shower": rinsed,
          "Dryer_Hair": fluffy, "Comb_hair": combed}


def assets():
    for name, stage in STAGES.items():
        yield cut(f"HairSalon{name}.png", on_canvas(stage()), (525, 274), (500, 800))
    yield cut("HairSalonliquid_shampoo.png", on_canvas(_foam()), (519, 592), (300, 170))
    left = [(-30, -196), (-110, -156), (-160, -70), (-170, 30)]
    right = [(50, -190), (136, -126), (170, -10), (168, 140)]
    yield cut("HairSalonwater_use1.png", on_canvas(_water(left, 1)), (439, 546), (200, 340))
    yield cut("HairSalonwater_use2.png", on_canvas(_water(right, 2)), (598, 483), (200, 400))
