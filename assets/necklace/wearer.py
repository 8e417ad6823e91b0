"""The customer, seen from her smile to her waist in a high-necked velvet gown, and her portrait."""

from baker import backdrop
from kit import face, motifs
from kit.draw import both_sides, faded, flat, glow, gradient, line, place, radial, solid
from kit.locks import combing, hair, lock, strand
from kit.palette import GREEN, PINK, ROSE, WHITE, darker, lighter
from kit.paths import oval, rounded, symmetric

from .metalwork import GILT, bead, beads, crystal, metal, pearl_drop, strung

SKIN, HAIR, VELVET, SATIN, CHIFFON = "#f6c8a0", "#6a3220", "#4d2c92", "#7650c8", "#b596ee"
MIDDLE = 512
EYES_Y, HEAD_SCALE = -36, 1.2
IN_FRONT_OF_THE_NECK = "M0 100H428V200Q426 222 420 244H604Q598 222 596 200V100H1024V768H0Z"


def _long_hair():
    """In the face's units."""
    mass = symmetric("M0-236C130-236 200-150 202-30C204 30 226 60 218 110"
                     "C212 150 240 180 226 226C216 262 160 290 0 290")
    waves = [[(120, -180), (190, -40), (208, 90), (212, 170), (210, 250)],
             [(60, -150), (110, 0), (120, 100), (84, 170), (104, 260)]]
    nape = flat(oval(0, 170, 130, 110), radial((0.5, darker(HAIR, 0.6), 0.9), (1, darker(HAIR, 0.6), 0)))
    return hair(mass, HAIR, both_sides(combing(waves, 6, HAIR)) + nape)


def _side_locks():
    guides = ([(150, 20), (140, 90), (150, 140), (128, 184), (136, 214)],
              [(170, -90), (190, 0), (198, 70), (184, 130), (202, 184), (180, 220)])
    return both_sides("".join(lock(guide, 42, HAIR) for guide in guides))


def _head():
    earring = metal(oval(0, 0, 8), GILT) + crystal(PINK, 11) + place(pearl_drop(42), 0, 10)
    lights = glow(0, 172, 26, 10, WHITE, 0.3) + glow(0, 86, 20, 6, face.skin_shadow(SKIN))
    return (face.ears(SKIN) + face.head(SKIN) + face.cheeks() + lights + face.nose(SKIN) + face.lips("#e2456f")
            + both_sides(place(earring, face.EARLOBE[0] + 2, face.EARLOBE[1] - 8)))


def _sleeve():
    arm = solid("M216 464C216 530 234 580 240 630L319 622C316 560 316 510 306 450Z", SKIN, 3, depth=10, fill=SKIN,
                edge=face.skin_line(SKIN), inside=flat(oval(260, 460, 80, 52), face.skin_shadow(SKIN)))
    hem = [(240, 622), (280, 626), (319, 612)]
    glove = solid("M238 620Q280 634 320 610C330 680 310 730 282 780H196C212 740 232 710 242 684Q243 650 238 620Z",
                  "#f6f0ff", 2.5, depth=10, edge="#a992d6",
                  inside=line("M242 684Q262 682 278 672M240 692Q258 698 274 698", CHIFFON, 2))
    gathers = [[(226, 262), (256, 320), (264, 390), (256, 462)], [(240, 262), (292, 320), (306, 390), (288, 456)]]
    folds = "".join(flat(strand(guide, 5), darker(SATIN, 0.4), 0.55) + place(flat(strand(guide, 14), WHITE, 0.2), -12)
                    for guide in gathers)
    dots = "".join(motifs.sparkle(x + y % 80 / 2, y, 4.5, CHIFFON)
                   for x in range(220, 350, 40) for y in range(280, 460, 40))
    puff = solid("M204 246C280 236 340 300 342 378C342 416 330 442 310 456Q262 478 212 464C226 400 228 310 204 246Z",
                 SATIN, 3, depth=12, fill=gradient(lighter(SATIN, 0.15), SATIN), inside=folds + dots)
    cuff = [(217, 466), (262, 471), (312, 455)]
    lace = solid(oval(0, 8, 9), WHITE, 1.4, edge="#b9a8d6") + flat(oval(0, 11, 1.8), CHIFFON)
    return arm + glove + beads(hem, 9) + puff + strung(cuff, 15, lace) + beads(cuff, 10, GILT)


def _gown():
    bodice = symmetric("M0 196L84 194C110 216 170 228 216 248C250 330 238 440 218 520C204 586 172 640 162 706L0 706")
    sprig = (line("M0 0C-4-30 16-50 12-84M2-26Q-20-34-16-52M10-52Q32-54 32-72", CHIFFON, 2)
             + "".join(place(flat(motifs.DROP, CHIFFON), x, y, 0.16, turn)
                       for x, y, turn in ((12, -92, 180), (-16, -59, 190), (33, -79, 185), (12, -16, 240))))
    seams = (flat(strand([(216, 450), (170, 560), (124, 700)], 7), darker(VELVET, 0.4), 0.4)
             + flat(strand([(100, 218), (160, 238), (212, 258)], 9), WHITE, 0.16)
             + faded(place(sprig, 138, 690, 1, 12), 0.4))
    pleats = both_sides(line("M50 720 62 780M100 716 130 780M146 710 186 780", darker(SATIN, 0.3), 3, 0.6))
    skirt = solid(symmetric("M0 700L164 700Q214 730 232 780L0 780"), SATIN, 3, fill=SATIN, inside=pleats)
    sash = solid("M-169 678Q0 708 169 678Q163 698 167 718Q0 750-167 718Q-163 698-169 678Z", ROSE, 3,
                 inside=line("M-168 692Q0 722 168 692M-168 705Q0 736 168 705", PINK, 2, 0.4))
    pile = glow(-20, 400, 220, 210, "#8a62d6", 0.55) + both_sides(seams)
    return (skirt + solid(bodice, VELVET, 3, fill=gradient(VELVET, darker(VELVET, 0.12)), inside=pile, depth=10) + sash
            + place(motifs.bow(ROSE), 0, 716, 0.86) + both_sides(_sleeve()))


def _neck():
    neck = solid(rounded(-72, 120, 144, 130, 10), SKIN, 3, fill=SKIN, edge=face.skin_line(SKIN),
                 inside=flat(oval(0, 160, 96, 60), face.skin_shadow(SKIN)))
    top = [(-80, 198), (-50, 226), (0, 238), (50, 226), (80, 198)]
    collar = solid("M-83 194C-60 250 60 250 83 194Q86 222 92 240C56 286-56 286-92 240Q-86 222-83 194Z", CHIFFON, 2.5,
                   depth=4)
    frill = strung(top, 13, solid(oval(0, -2, 8), WHITE, 1.3, edge="#b9a8d6") + flat(oval(0, -5, 1.5), CHIFFON))
    return neck + frill + collar + place(bead(size=11), 0, 255)


def _figure(features=""):
    """About her middle line. `features` are what lies above the canvas."""
    return (place(_long_hair(), 0, EYES_Y, HEAD_SCALE) + _gown() + _neck()
            + place(_side_locks() + _head() + features, 0, EYES_Y, HEAD_SCALE))


def portrait():
    """All of her, about the point between her eyes, in the canvas's units."""
    sweep = "M0-150C30-100 120-96 158 4C200-110 140-232 0-228Z"
    parting = [[(4, -220), (120, -190), (170, -80), (160, 0)], [(4, -160), (60, -116), (126, -70), (156, 0)]]
    fringe = both_sides(hair(sweep, HAIR, combing(parting, 3, HAIR)))
    tiara = place(motifs.crown(), 0, -232, 1.5)
    return place(_figure(face.eyes(GREEN, SKIN) + face.brows() + fringe + tiara), 0, -EYES_Y)


def assets():
    yield backdrop("necklace_view_character_necklace.png", place(_figure(), MIDDLE))
