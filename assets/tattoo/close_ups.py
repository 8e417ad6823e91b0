"""The four places for a tattoo, drawn on the canvas with plain skin around the game's anchors."""

from kit import face, motifs
from kit.draw import both_sides, cast_shadow, flat, glint, glow, gradient, line, place, rod, solid, tiles
from kit.locks import combing, hair, lock
from kit.palette import GREEN, PINK, PLUM, SILVER, TEAL, VIOLET, WHITE, darker, lighter
from kit.paths import oval, polar, rounded, symmetric

from .customers import (DENIM, HER_BUST, HER_HAIR, HER_SKIN, HER_TOP, HIS_BUST, HIS_SKIN, HIS_TOP, SEAM, bun, flesh,
                        his_head, hoops)


def _creases(d, skin, width=3):
    return line(d, face.skin_line(skin), width, 0.6)


def _mirror(bust, x, y, scale):
    """Shows the customer's face where the pose does not."""
    glass = oval(0, 0, 108, 128)
    reflection = place(bust, 0, -4, 0.37) + glint("M-92-20-66-76M-90 14-82-4", 6, 0.6)
    beads = "".join(place(motifs.pearl(), dx * 117, dy * 137, 0.09)
                    for dx, dy in (polar(1, angle) for angle in range(0, 360, 20)))
    return place(cast_shadow(oval(0, 0, 128, 148), 8) + motifs.gold(oval(0, 0, 126, 146), depth=4) + beads
                 + solid(glass, WHITE, fill=gradient("#effcff", "#bfe6f5"), inside=reflection, edge=motifs.GOLD_EDGE),
                 x, y, scale)


def _rest(left, top, width, colour):
    """A padded support with a towel over it."""
    middle = left + width / 2
    legs = "".join(rod(f"M{x} {top + 80}V790", SILVER, 30) for x in (left + 130, left + width - 130))
    piping = line(f"M{left} {top + 78}h{width}", darker(colour, 0.3), 3, dash="10 8")
    towel = solid(rounded(middle - 150, top - 4, 380, 150, 16), WHITE, fill=gradient("#e9e2f5", WHITE), depth=5,
                  inside=line(f"M0 {top + 108}H1024M0 {top + 124}H1024", lighter(colour), 7))
    return legs + solid(rounded(left, top, width, 112, 50), colour, 4, depth=12, inside=piping) + towel


def _head_from_behind():
    swept = combing([[(150, 60), (160, -60), (110, -130), (30, -90)], [(10, 160), (20, 90), (14, 20), (4, -50)]], 7,
                    HER_HAIR)
    crown = combing([[(140, -130), (90, -130), (40, -90)], [(6, -220), (6, -160), (4, -100)]], 4, HER_HAIR)
    mass = symmetric("M0-218C110-218 176-130 164-10C156 70 110 124 62 146Q24 150 0 168")
    wisps = both_sides(lock([(84, 100), (92, 150), (78, 186), (90, 216)], 16, HER_HAIR))
    return (face.ears(HER_SKIN) + hoops() + wisps + hair(mass, HER_HAIR, both_sides(swept + crown), 12)
            + cast_shadow(oval(0, -112, 100, 88), 16, 0.4) + place(bun(), 0, -116, 1.14)
            + place(motifs.flower(WHITE), -90, -150, 0.85))


def upper_back():
    skin, shadow = HER_SKIN, face.skin_shadow(HER_SKIN)
    body = symmetric("M0 200L48 200C46 250 50 274 74 286C110 304 160 306 198 320C246 338 258 392 260 460"
                     "C262 560 272 660 280 800L196 800C190 700 180 600 178 500L150 800L0 800")
    modelling = (glow(0, 262, 70, 36, shadow) + glow(0, 470, 16, 170, shadow, 0.55)
                 + both_sides(glow(92, 410, 70, 84, WHITE, 0.24) + glow(214, 372, 30, 44, WHITE, 0.3)
                              + line("M56 404Q58 470 108 490", shadow, 5, 0.5)))
    top = symmetric("M0 596C166 596 156 450 140 305L178 314C172 380 172 440 184 492C178 600 150 680 160 800L0 800")
    dots = flat(top, tiles(flat(oval(10, 10, 5) + oval(30, 30, 5), WHITE, 0.85), 40, 40))
    folds = both_sides(line("M160 640Q120 690 70 704M150 720Q120 748 84 756", darker(HER_TOP, 0.3), 3, 0.5))
    return (place(flesh(body, skin, modelling, depth=9) + solid(top, HER_TOP, 3.5, inside=dots + folds, depth=9)
                  + place(motifs.bow(PINK), 0, 628, 0.9), 512)
            + place(_head_from_behind(), 512, 176, 0.58) + _mirror(HER_BUST, 876, 200, 1))


def _high_top():
    """Toes to the left; the origin is the middle of the ankle."""
    upper = "M-80 6Q0 26 80-4C76 50 96 90 88 140H-296C-304 84-250 74-200 68C-140 60-96 46-80 6Z"
    trim = (solid("M-320 60H-222Q-196 100-204 150H-320Z", WHITE, depth=4)
            + line("M-50 20C-66 70-130 92-196 98M60 20Q54 90 20 130", WHITE, 2.5, 0.8, "8 7")
            + place(motifs.flower(WHITE), -8, 78, 0.62))
    laces = "".join(flat(oval(x + 12, y + 22, 6), PLUM) + rod(f"M{x - 3} {y - 4}l15 26", WHITE, 7, 1.5)
                    for x, y in ((-88, 24), (-114, 44), (-146, 57), (-180, 65)))
    sole = solid(rounded(-304, 128, 400, 38, 18), WHITE, depth=5, inside=line("M-310 145H100", PINK, 5))
    sock = solid(rounded(-75, -34, 148, 70, 12), WHITE, depth=5, inside=line("M-80-20H80M-80-5H80", TEAL, 6))
    return sock + solid(upper, PINK, 3.5, depth=9, inside=trim) + laces + sole


def calf():
    leg = ("M330 358C430 354 520 296 640 276C740 260 840 266 940 250V510C860 512 810 544 710 544"
           "C560 544 480 496 330 494Z")
    light = glow(690, 350, 220, 60, WHITE, 0.28) + glow(880, 390, 40, 150, face.skin_shadow(HER_SKIN), 0.8)
    jeans = solid("M920 244C960 214 1000 204 1060 206V540Q980 540 920 526Z", DENIM, 3.5, depth=10,
                  inside=line("M940 384 1040 376M940 396 1040 388", SEAM, 2.5, dash="9 7")
                  + line("M968 250Q990 290 984 330M990 440Q996 480 978 516", darker(DENIM, 0.35), 3))
    turn_up = solid("M884 246Q912 232 944 238Q972 390 946 534Q912 542 884 528Q908 390 884 246Z", lighter(DENIM, 0.5),
                    3.5, depth=6, inside=line("M900 244Q924 390 900 532", WHITE, 2.5, dash="9 7"))
    bolster = solid(rounded(286, 484, 190, 60, 30), lighter(TEAL, 0.3), depth=7)
    return (_rest(150, 526, 960, VIOLET) + bolster + flesh(leg, HER_SKIN, light, depth=10) + jeans + turn_up
            + place(_high_top(), 336, 426, 1, 90) + _mirror(HER_BUST, 760, 130, 0.78))


def _fist(thumb_up):
    """His hand with the wrist on the left, 200 across."""
    skin = HIS_SKIN
    thumb = "C-40-84-22-104-18-140C-16-176 30-176 34-138Q36-104 24-78" if thumb_up else "Q-30-92 24-84"
    palm = f"M-110-72Q-84-66-66-72{thumb}L60-60V84C10 104-50 98-76 80L-110 78"
    edge = line(palm, face.skin_line(skin), 3.5)
    fingers = "".join(flesh(rounded(left, top, width, 44, 22), skin, glint(f"M{left + 22} {top + 13}h30", 4, 0.3), 3, 3)
                      for left, top, width in ((6, 50, 84), (-6, 8, 108), (-12, -36, 120), (-6, -80, 108)))
    folded = "" if thumb_up else flesh("M-50-74C-10-100 34-90 44-60L52-4C52 22 14 26 8 0L0-36Q-30-26-50-74Z", skin, "",
                                       3, 3)
    return flat(palm, skin) + edge + _creases("M-52-24Q-22 0-36 50", skin) + fingers + folded


def _wristband(colour):
    return solid(rounded(-24, -86, 48, 172, 16), colour, depth=6, inside=line("M-8-90V90M8-90V90", WHITE, 5, 0.9))


def upper_arm():
    skin = HIS_SKIN
    arm = ("M620 226Q580 214 548 216C490 160 340 160 272 262C258 244 248 226 246 196H140C132 250 100 300 104 380"
           "C106 450 140 490 200 488C320 504 480 504 620 456Z")
    muscles = (glow(400, 270, 140, 70, WHITE, 0.28) + glow(160, 330, 34, 90, WHITE, 0.2)
               + _creases("M272 262Q256 290 258 322M140 440Q150 462 176 466", skin))
    shirt = ("M556 200C640 186 700 250 770 356Q840 440 912 350C960 372 1010 378 1060 400V800H684C690 680 660 580"
             " 650 478Q610 490 566 488Q596 340 556 200Z")
    trim = (line("M660 560Q860 600 1060 560M660 616Q860 656 1060 616", WHITE, 26, 0.9)
            + line("M566 196Q606 340 576 492", WHITE, 22) + line("M762 352Q840 456 920 346", WHITE, 26)
            + line("M650 478Q700 420 706 300M650 478 690 470", darker(HIS_TOP, 0.3), 3))
    neck = flesh(rounded(768, 280, 146, 170, 20), skin, flat(oval(840, 330, 100, 56), face.skin_shadow(skin)), depth=5)
    hand = place(place(_fist(False), angle=-90) + place(_wristband(TEAL), 0, 104, angle=90), 194, 142, (-0.7, 0.7))
    return (flesh(arm, skin, muscles, depth=10) + hand + neck + solid(shirt, HIS_TOP, 3.5, inside=trim, depth=12)
            + place(his_head(), 834, 210, 0.74, -5))


def forearm():
    skin = HIS_SKIN
    arm = ("M240 130C296 180 322 250 328 312C420 284 560 296 660 320C710 332 750 350 800 354V506"
           "C720 514 620 566 480 574C380 580 270 592 200 566C120 534 70 400 10 270Z")
    muscles = (glow(500, 380, 220, 60, WHITE, 0.26) + glow(220, 280, 60, 90, WHITE, 0.2)
               + _creases("M328 312Q300 326 286 356M176 510Q190 540 224 546", skin))
    sleeve = solid("M-40-20H150Q220 50 272 138Q170 250 10 306L-40 220Z", HIS_TOP, 3.5, depth=10,
                   inside=line("M270 122Q166 234 0 292", WHITE, 26))
    dial = (motifs.gold(oval(0, 0, 44), depth=3) + solid(oval(0, 0, 34), WHITE, 2) + line("M0-22V0L15 9", PLUM, 4)
            + line(oval(0, 0, 28), PLUM, 3, dash="0.1 14.56"))
    watch = solid(rounded(-24, -86, 48, 172, 14), darker(GREEN, 0.25), depth=5) + dial
    return (_rest(110, 556, 760, TEAL) + flesh(arm, skin, muscles, depth=10) + sleeve + place(_fist(True), 888, 427)
            + place(watch, 772, 430) + _mirror(HIS_BUST, 748, 160, 0.82))


# In the order of the game's bodies: the close-up, and the part of it that its card shows (left, top, width, height).
BODIES = [(upper_back, (170, 0, 860, 768)), (calf, (150, 0, 874, 768)), (upper_arm, (80, 0, 944, 768)),
          (forearm, (60, 0, 964, 768))]
