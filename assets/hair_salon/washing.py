"""Her own long hair at each stage of the wash, and what lies on it. Later stages cover the creamed one."""

import random

from baker import cut
from kit import motifs
from kit.draw import both_sides, clipped, flat, glint, line, place, radial, solid
from kit.locks import along, curly_edge, fan, lock, shaggy_edge, strand, stray
from kit.palette import GREEN, ROSE, SKY, WHITE, darker, lighter, mix
from kit.paths import oval, symmetric

from .girl import behind_her, on_canvas
from .tresses import NATURAL, edge_of, flipped, fringe, grain, mass, outline, tress

DULL, WET, MASK = mix(NATURAL, "#8c7a6a", 0.4), darker(NATURAL, 0.36), "#ffd3e4"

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


def tousled():
    tufts = [[(30, -206), (46, -250), (88, -262)], [(-20, -210), (-50, -252), (-34, -280)],
             [(-120, -176), (-176, -190), (-204, -170)], [(150, -130), (204, -124), (228, -146)],
             [(-180, -30), (-220, 10), (-246, 2)], [(190, 50), (222, 104), (250, 106)],
             [(-196, 150), (-226, 204), (-254, 208)], [(-6, -186), (-34, -130), (-18, -78)]]
    strays = [[(100, -200), (130, -238), (156, -226), (146, -208)], [(-80, -212), (-112, -246), (-140, -236)],
              [(196, -40), (230, -44), (236, -16), (222, -14)], [(-190, -90), (-226, -96), (-234, -66)],
              [(214, 200), (246, 222), (240, 254), (258, 270)], [(-206, 80), (-238, 96), (-232, 126)]]
    knot = line("M-20 6C-30-24 24-26 20 2S-22 22-10-4 26-10 8 18-24 4-2-12", edge_of(DULL), 2.6)
    knots = "".join(place(knot, x, y, 1, x) for x, y in ((-168, 220), (172, 170), (160, 320), (-110, -150)))
    leaf = place(motifs.leaf(mix(GREEN, "#d8c24a", 0.4)), 104, -158, 0.46, 50)
    return (_long_hair(DULL, gloss=0.15) + "".join(lock(tuft, 26, DULL) for tuft in tufts)
            + "".join(stray(guide, DULL) for guide in strays) + knots + leaf)


def overgrown():
    """Wet hair hangs longer, and shows its ragged ends."""
    ends = ""
    for index, guide in enumerate(fan([[(194, 290), (198, 400), (214, 500)], [(124, 290), (126, 400), (112, 500)]], 5)):
        length = (0.86, 1, 0.78, 0.96, 0.84)[index]
        tip_x, tip_y = along(guide, length)
        ends += (lock([guide[0], along(guide, length / 2), (tip_x, tip_y)], 34, WET)
                 + line(f"M{tip_x - 9} {tip_y + 10}l9-20 8 19", edge_of(WET), 2.4))
    over_brow = lock([(4, -180), (-20, -110), (-10, -30)], 24, WET) + lock([(30, -160), (64, -110), (60, -54)], 20, WET)
    return _long_hair(WET, SOAKED_FALL, count=5) + both_sides(ends) + over_brow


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
    colour = lighter(NATURAL, 0.1)
    rim = [(0, -236), (110, -220), (196, -130), (226, 0), (240, 150), (252, 290), (226, 408), (120, 412)]
    guides = [rim[:-1], [(0, -170), (60, -150), (130, -90), (150, 10), (130, 150), (110, 290), (120, 412)]]
    cloud = f"M0-236{shaggy_edge(rim, 17, 24)}C100 330 100 240 120 150Q146 70 142-20Q120-130 0-170Z"
    wisps = [[(8, -190), (-22, -140), (-62, -112)], [(160, 20), (176, 130), (150, 220)],
             [(190, 130), (196, 240), (226, 310)], [(140, 220), (150, 320), (182, 380)]]
    return (_long_hair(colour) + both_sides(mass(cloud, colour, grain(guides, colour, (0.5,), 0.35, 6)))
            + both_sides("".join(lock(wisp, 34, colour) for wisp in wisps[1:]))
            + fringe((flipped(CROWN), CROWN), colour, gloss=0.35) + lock(wisps[0], 34, colour))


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


STAGES = {"hair_for_normal": tousled, "Cutting_hair": overgrown, "Tyub_hair1": creamed, "hair_for_shower": rinsed,
          "Dryer_Hair": fluffy, "Comb_hair": combed}


def assets():
    for name, stage in STAGES.items():
        yield cut(f"HairSalon{name}.png", on_canvas(stage()), (525, 274), (500, 800))
    yield cut("HairSalonliquid_shampoo.png", on_canvas(_foam()), (519, 592), (300, 170))
    left = [(-30, -196), (-110, -156), (-160, -70), (-170, 30)]
    right = [(50, -190), (136, -126), (170, -10), (168, 140)]
    yield cut("HairSalonwater_use1.png", on_canvas(_water(left, 1)), (439, 546), (200, 340))
    yield cut("HairSalonwater_use2.png", on_canvas(_water(right, 2)), (598, 483), (200, 400))
