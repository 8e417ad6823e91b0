"""The five doll tattoos."""

from kit.draw import both_sides, clipped, flat, line, place, tiles
from kit.motifs import HEART
from kit.palette import (BROWN, CREAM, FAIR, GREEN, INK, ORANGE, PINK, RED, ROSE, SKY, TAN, TEAL, VIOLET, WHITE, YELLOW)
from kit.paths import oval, rounded, symmetric

from .ink import FINE, blossom, blush, charm, eye, family, inked, rays, spots, twinkle

STRAIGHT_FRINGE = "M-50-50H50V-12Q0-22-50-12Z"
PARTED_FRINGE = "M-50-50H50V0Q10-8 0-30Q-10-8-50 0Z"
SWEPT_FRINGE = "M-50-50H50V0Q26-8 18-26Q-8-6-50-6Z"
CURL = "M-10-44Q-16-18 4-20Q-2-26 4-30Q14-24 16-44Z"
CROWN = symmetric("M0-46L18-6L46-30L36 30L0 30")
BOW = "M0 0C-50-60-70 40 0 0C70 40 50-60 0 0Z"


def _face(skin, hair, fringe, x, y, radius, angle):
    head = oval(0, 0, 41, 38)
    features = (eye(-16, 4, 6.5) + eye(16, 4, 6.5) + both_sides(line("M21 0 27-3", INK, FINE) + blush(26, 17, 7))
                + inked("M-7 18Q0 21 7 18 0 32-7 18Z", RED, width=FINE))
    hairline = clipped(inked(fringe, hair, width=2.6), oval(0, 0, 43, 40))
    return place(inked(head, skin, width=2.6) + hairline + features, x, y, radius / 40, angle)


def _print(motif, pitch):
    return flat(rounded(0, 0, 260, 240), tiles(place(motif, pitch / 2, pitch / 2), pitch, pitch, 30))


def _rag_doll(pen):
    limbs = (pen.limb("108,168 8", WHITE, RED, 10) + pen.limb("122,176 9", WHITE, RED, 10)
             + pen.limb("106,116 4", FAIR) + pen.limb("152,120 14", FAIR))
    apron = pen.patch("114,112! 104,150 124,168 152,160 148,116!", WHITE) + charm(HEART, RED, 128, 146, 22, 10)
    dress = pen.shape("5! 90,134 6! 7 10 11 12! 168,146 13! 152,104 116,100", SKY,
                      _print(flat(oval(0, 0, 3), WHITE), 14) + apron)
    hair = pen.shape("1 20 19 18 17 16! 15 132,100 3! 2", ORANGE, rays((138, -10), 9))
    return (limbs + dress + hair + _face(FAIR, ORANGE, STRAIGHT_FRINGE, 135, 70, 42, 5)
            + charm(BOW, RED, 160, 28, 52, 16) + spots(RED, (160, 27, 5)))


def _dancer(pen):
    brown = "#7a4028"
    ponytail = pen.shape("194,44! 20 19 216,110 18! 194,112 17! 192,80", brown, pen.strokes("204,60 210,86 202,112"))
    hair = pen.shape("1 2 3! 150,96 196,84 196,40", brown, rays((160, 50), 30))
    tiers = (pen.patch("30,130! 8 100,180 164,196! 180,120! 120,90", ROSE) + rays((142, 112), 13)
             + pen.patch("80,100! 108,138 160,152! 180,100!", VIOLET))
    gown = pen.shape("4! 118,122! 7 8 9! 10 11 12! 168,190 13 16!", PINK, tiers)
    sleeves = pen.shape("4! 5! 88,119! 124,124!", VIOLET) + pen.shape("16! 15 175,148! 162,153! 150,130", VIOLET)
    return (ponytail + hair + gown + pen.limb("96,110 6", TAN) + pen.limb("166,144 14", TAN) + sleeves
            + _face(TAN, brown, SWEPT_FRINGE, 155, 74, 40, 14) + blossom(194, 44, 15, YELLOW, PINK)
            + twinkle(56, 70, 24))


def _in_a_kimono(pen):
    black, flowers = "#4d3560", _print(blossom(0, 0, 8, WHITE), 30)
    sash = pen.patch("92,124! 160,146! 150,168! 84,144!", YELLOW) + pen.strokes("90,134 154,157", paint=TEAL, width=4)
    collar = pen.strokes("122,100 130,124 156,110", paint=WHITE, width=6) + pen.strokes("124,158 122,186 9")
    robe = pen.shape("122,98! 5 6 7! 8 9 10 11! 12 13 16!", RED, flowers + sash + collar)
    sleeves = (pen.shape("122,98! 3 68,102! 68,136! 5 110,120!", RED, flowers)
               + pen.shape("16! 186,126 205,148! 182,172! 14 152,132!", RED, flowers))
    hair = pen.shape("1 20 19 18 17! 16 118,92! 2", black,
                     pen.strokes("132,22 152,18 172,24", paint="#a08cc0", width=4))
    return (pen.limb("90,112 4", FAIR) + pen.limb("186,144 15", FAIR) + robe + sleeves + hair
            + _face(FAIR, black, STRAIGHT_FRINGE, 151, 70, 38, 16) + blossom(190, 42, 16, ROSE))


def _baby_bear(pen):
    suit = "#6fd3c0"
    ears = spots(suit, (128, 12, 13), (206, 38, 13)) + spots(ROSE, (127, 9, 6), (209, 37, 6))
    feet = pen.patch("40,176! 76,180 102,196! 80,230", CREAM) + pen.patch("98,200! 126,200 156,212! 130,250", CREAM)
    body = pen.shape("4! 5 6 7 8 9 10! 11 12 13 14 15 16!", suit,
                     feet + pen.patch("132,104 100,132 104,172 142,168 154,128", CREAM))
    arms = pen.limb("100,100 118,134", suit, BROWN) + pen.limb("164,120 134,142", suit, BROWN)
    hood = pen.shape("2 1 20 19 18 17 16 138,97 4 3", suit)
    return (ears + body + charm(HEART, PINK, 126, 138, 44, 18) + arms + hood
            + _face(BROWN, "#4a2622", CURL, 158, 61, 35, 18) + twinkle(56, 70, 22) + twinkle(200, 190, 20))


def _princess(pen):
    blonde = "#ffc93e"
    hair = pen.shape("20 19 18 17 16! 15! 160,116 4! 88,102 3! 2 1", blonde,
                     pen.strokes("130,34 96,60 80,92", "124,62 104,74", "200,44 214,86 216,116"))
    underskirt = (pen.patch("150,128! 110,170 84,230! 168,240! 168,176", "#f1e6ff") + rays((156, 96), 12)
                  + pen.strokes("30,174 62,198 124,206 194,216", paint=WHITE, width=5))
    gown = pen.shape("140,96! 124,110 5 6 7! 8 9 10 11 12! 13 14 184,120 176,98!", VIOLET, underskirt)
    arms = (pen.limb("134,108 150,146", FAIR, radius=6) + pen.limb("180,112 154,148", FAIR, radius=6)
            + spots(ROSE, (133, 107, 11), (181, 111, 11)))
    posy = spots(GREEN, (142, 146, 6), (164, 146, 6)) + blossom(153, 140, 13, PINK)
    return (hair + gown + arms + posy + _face(FAIR, blonde, PARTED_FRINGE, 161, 66, 38, 6)
            + charm(CROWN, PINK, 168, 24, 40, 8) + twinkle(40, 60, 22))


TATTOOS = family("kDollDots", _rag_doll, _dancer, _in_a_kimono, _baby_bear, _princess)
