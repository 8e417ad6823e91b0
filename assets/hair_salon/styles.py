"""The five hairdos, each in her own colour and in the ten dyes."""

from baker import cut, piece
from kit import motifs
from kit.draw import both_sides, clipped, fit, flat, line, mirrored, place, rod
from kit.locks import along, curly_edge, strand
from kit.palette import GOLD, GREEN, PINK, ROSE, SKY, TEAL, WHITE, YELLOW, darker, lighter
from kit.paths import oval, symmetric

from .girl import behind_her, on_canvas, portrait, shadow_on_face
from .tresses import (CURTAIN, LONG_SWEEP, NATURAL, SHORT_SWEEP, edge_of, flipped, fringe, grain, mass, shine_of, tress)

DYES = ("#f2c14e", "#f56fae", "#4b8fea", "#e8752f", "#9560e0", "#26b8b0", "#d8334a", "#3d3550", "#62c25a", "#d9dcee")


def bob(colour):
    side = ([(60, -218), (146, -178), (196, -90), (214, 20), (208, 120), (170, 188), (104, 196)],
            [(50, -190), (112, -140), (140, -70), (146, 14), (142, 90), (128, 150), (104, 196)])
    nape = mass(symmetric("M0-200C130-200 190-60 186 120Q170 216 60 212L0 212"), darker(colour, 0.36))
    bangs = ("M0-228C90-228 160-170 156-70Q128-82 100-86L92-112 86-88Q40-94-16-93L-22-122-30-92Q-70-90-104-85"
             "L-108-106-114-83Q-136-78-156-70C-160-170-90-228 0-228Z")
    lanes = [[(-20, -226), (-120, -176), (-156, -70)], [(0, -226), (0, -160), (0, -86)],
             [(20, -226), (120, -176), (156, -70)]]
    band = "M-178-100C-160-250 160-250 178-100"
    return (behind_her(nape) + both_sides(tress(side, colour, (0.42,))) + shadow_on_face(bangs)
            + mass(bangs, colour, grain(lanes, colour, (0.5,), count=9)) + rod(band, TEAL, 17)
            + line(band, WHITE, 6, dash="0.1 22") + place(motifs.bow(TEAL), 112, -196, 1.15, 28))


def bunches(colour):
    outer = ([(140, -190), (206, -228), (270, -160), (282, -40), (262, 70), (282, 170), (240, 262)],
             [(140, -160), (182, -160), (206, -110), (208, -30), (196, 70), (222, 170), (240, 262)])
    inner = ([(150, -180), (204, -180), (238, -110), (238, -10), (228, 80), (222, 160), (168, 222)],
             [(140, -150), (164, -130), (178, -80), (182, -10), (172, 70), (184, 156), (168, 222)])
    wisp = ([(0, -200), (44, -186), (76, -150), (86, -112), (76, -84)],
            [(0, -160), (10, -140), (28, -116), (52, -96), (76, -84)])
    bunch = tress(outer, darker(colour, 0.06), (0.16, 0.6)) + tress(inner, colour, (0.3,), count=3)
    return (behind_her(both_sides(bunch)) + fringe((flipped(CURTAIN), CURTAIN), colour)
            + fringe((flipped(wisp), wisp), colour, count=2)
            + both_sides(place(motifs.bow(PINK), 150, -176, 1.0, 42))
            + place(motifs.heart(YELLOW), -128, -98, 0.34, -20))


def _plait(guide, colour):
    link = ([(-50, -44), (-54, -6), (-26, 28), (16, 46)], [(-22, -52), (2, -24), (16, 8), (16, 46)])
    art, count = "", 9
    for step in reversed(range(count)):
        x, y = along(guide, step / (count - 1))
        size = 1.05 - 0.045 * step
        art += place(tress(link, colour, (0.25,), count=2), x, y, (size if step % 2 else -size, size))
    return art


def side_plait(colour):
    gathered = ([(130, -170), (192, -80), (204, 20), (194, 96), (156, 150)],
                [(110, -120), (130, -50), (124, 30), (104, 100), (120, 160)])
    over_ear = ([(140, -110), (190, -50), (206, 24), (200, 92), (176, 136), (140, 156)],
                [(120, -100), (142, -44), (148, 20), (134, 72), (116, 116), (140, 156)])
    tuft = ([(132, 318), (160, 346), (152, 376), (116, 390)], [(106, 318), (96, 344), (110, 368), (116, 390)])
    swoop = ([(52, -176), (-8, -182), (-76, -154), (-134, -108), (-162, -40), (-152, 40), (-166, 104)],
             [(50, -166), (14, -134), (-44, -108), (-104, -88), (-140, -36), (-141, 40), (-166, 104)])
    wreath = [(-176, -92, 0.46, WHITE), (-108, -186, 0.5, SKY), (-60, -212, 0.4, WHITE), (-150, -144, 0.72, ROSE)]
    leaves = "".join(place(motifs.leaf(lighter(GREEN, 0.15)), x, y, 0.42, angle)
                     for x, y, angle in ((-190, -140, -70), (-146, -194, -20), (-28, -222, 70), (-186, -58, 190)))
    daisies = "".join(place(motifs.flower(WHITE), x, y, 0.26) for x, y in ((166, 168), (132, 232)))
    return (behind_her(tress(gathered, darker(colour, 0.1), (0.5,))) + tress(tuft, colour, count=2)
            + _plait([(154, 134), (150, 196), (134, 254), (120, 300)], colour) + daisies
            + tress(over_ear, colour, (0.35,), count=3)
            + place(motifs.bow(SKY), 118, 326, 0.6, 8) + fringe((SHORT_SWEEP, LONG_SWEEP), colour)
            + fringe((swoop,), lighter(colour, 0.04), count=3) + leaves
            + "".join(place(motifs.flower(petals), x, y, size, x) for x, y, size, petals in wreath))


def royal_bun(colour):
    coil = ([(10, -200), (84, -216), (100, -268), (62, -316), (-6, -330)],
            [(-20, -200), (16, -226), (28, -264), (18, -302), (-6, -330)])
    core = ([(0, -200), (36, -236), (38, -290), (0, -332)], [(-4, -200), (-36, -236), (-38, -290), (0, -332)])
    tendril = ([(150, -70), (164, 0), (146, 56), (168, 108), (148, 156), (164, 200)],
               [(132, -70), (144, 0), (128, 58), (148, 110), (134, 160), (164, 200)])
    tiara = motifs.gold(symmetric("M0-272Q14-238 34-230L52-250Q58-220 78-212L98-222Q98-196 110-176Q60-204 0-204"),
                        depth=4)
    pearls = "".join(place(motifs.pearl(), x, y, 0.16) for x, y in ((52, -252), (99, -224)))
    jewels = (both_sides(pearls + place(motifs.gem(SKY), 56, -212, 0.17)) + place(motifs.gem(PINK), 0, -226, 0.3)
              + place(motifs.pearl(), 0, -274, 0.19))
    return (both_sides(tress(coil, darker(colour, 0.05), (0.45,), count=3)) + tress(core, colour, (0.5,), count=3)
            + both_sides(tress(tendril, colour, (0.4,), count=1))
            + fringe((flipped(SHORT_SWEEP), flipped(LONG_SWEEP)), colour) + tiara + jewels)


def _curl(colour):
    swirl = [(-30, 14), (-24, -20), (8, -30), (28, -4), (14, 20), (-8, 12), (-2, -6)]
    return (flat(oval(0, 0, 42), colour) + line("M-38-18A42 42 0 1 0 34-25", edge_of(colour), 3)
            + flat("M-38 17A42 42 0 0 0 41-8 46 46 0 0 1-38 17Z", darker(colour, 0.4), 0.35)
            + flat(strand(swirl, 4.5), edge_of(colour), 0.7)
            + flat(strand([(-20, 0), (-10, -17), (12, -18)], 8), shine_of(colour), 0.85))


def ringlets(colour):
    rim = [(-90, 250), (-220, 226), (-262, 70), (-236, -110), (-140, -236), (0, -272), (140, -236), (236, -110),
           (262, 70), (220, 226), (90, 250)]
    cloud = mass(f"M-90 250{curly_edge(rim, 21)}Z", darker(colour, 0.2))
    rows = [([(196, 216), (236, 80), (216, -90), (130, -208), (34, -242)], 9, darker(colour, 0.08)),
            ([(116, 214), (172, 120), (186, -10), (158, -120)], 6, darker(colour, 0.02))]
    behind = "".join(place(_curl(tone), *along(guide, step / (count - 1)), 1, step * 47 % 50 - 25)
                     for guide, count, tone in rows for step in range(count))
    brow = [(158, -54, 0.72), (136, -104, 0.86), (108, -170, 1), (40, -196, 1), (88, -128, 0.82), (32, -140, 0.86)]
    front = "".join(place(_curl(lighter(colour, 0.04)), x, y, size, x / 4) for x, y, size in brow)
    shade = both_sides(shadow_on_face("".join(oval(x, y, 42 * size) for x, y, size in brow)))
    scalp = flat(symmetric("M0-230Q150-220 170-70Q120-130 0-130"), darker(colour, 0.2))
    return (behind_her(cloud + both_sides(behind)) + shade + scalp + mirrored(front) + front
            + place(motifs.butterfly(GOLD, WHITE), -140, -176, 1.05, -28) + place(motifs.star(), 176, -128, 0.36, 15)
            + place(motifs.star(), 206, -84, 0.26))


# The hairdo, and the end of the name of its undyed picture.
STYLES = ((bob, "_"), (bunches, "_22"), (side_plait, "_"), (royal_bun, "_"), (ringlets, "_"))


def _icon(style):
    bust = clipped(portrait(), oval(0, -20, 380, 340)) + style(NATURAL)
    return clipped(fit(bust, 116, 116, (-320, -340, 640, 640)), oval(0, 0, 54))


def assets():
    for number, (style, undyed) in enumerate(STYLES, 1):
        for suffix, colour in ((undyed, NATURAL), *enumerate(DYES, 1)):
            yield cut(f"HairSalonHair_Color{number}_use{suffix}.png", on_canvas(style(colour)), (517, 404), (520, 620))
        yield piece(f"HairSalonStyle{number}_icon.png", _icon(style), (120, 120))
