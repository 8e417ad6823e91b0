"""The five animal tattoos."""

from kit.draw import flat
from kit.motifs import DROP, HEART
from kit.palette import BLUE, CREAM, GOLD, GREEN, ORANGE, PINK, RED, ROSE, SKY, TEAL, VIOLET, WHITE, WOOD, YELLOW
from kit.paths import oval

from .ink import blossom, blush, charm, eye, family, rays, spots, twinkle


def _parrot(pen):
    tail = (pen.shape("13! 170,180 12! 11! 132,150!", GREEN)
            + pen.shape("110,140! 8 9 10 11 146,150!", BLUE, pen.strokes("126,160 122,190 126,216"))
            + pen.shape("96,126! 5 6 7 8 124,156!", VIOLET, pen.strokes("96,154 72,174 56,194")))
    crest = pen.shape("140,26! 118,6 96,10! 112,22! 88,30! 116,44!", YELLOW)
    markings = (pen.patch("200,84 166,92 144,124 136,170 200,150", YELLOW)
                + pen.patch("200,36 172,28 152,46 162,72 198,72", WHITE)
                + pen.strokes("164,112 170,117 177,113", "154,130 160,135 167,131"))
    body = pen.shape("20 19 18! 16! 15 14 13 122,166 90,152 3 2 1", RED, markings)
    bands = (pen.patch("70,100! 84,124! 98,118! 104,136! 118,126! 132,136! 160,100! 120,60!", GREEN)
             + pen.patch("84,84! 100,106! 112,100! 120,114! 130,104! 150,110! 140,60!", YELLOW)
             + pen.strokes("88,130 56,139", "100,138 80,147"))
    wing = pen.shape("128,80 100,88 3 4! 5 100,151 132,130 143,100", SKY, bands)
    beak = (pen.shape("16! 210,62! 208,76 195,78!", ORANGE)
            + pen.shape("200,34! 18 224,50 17! 212,63 16! 193,46", GOLD))
    return tail + crest + body + wing + beak + eye(176, 49, 8) + blush(172, 66, 6) + twinkle(218, 128) + twinkle(50, 70)


def _elephant(pen):
    grey = "#9db4f0"
    tail = pen.strokes("76,184 50,184 6", width=4) + pen.shape("6! 36,168 44,182! 30,186", VIOLET)
    cloth = pen.patch("60,120! 68,172 96,184 124,170 130,120!", PINK) + spots(YELLOW, (78, 166, 3), (96, 174, 3))
    toes = spots(WHITE, (94, 214, 5), (106, 216, 5), (146, 216, 5), (158, 214, 5))
    body = pen.shape("4 5 7 82,214 8 120,212! 9 10! 160,197 11 12 130,120", grey,
                     cloth + toes + pen.strokes("120,212 122,190", "120,212 110,196 96,194"))
    wrinkles = pen.strokes("186,160 180,170", "198,148 206,156", "206,138 215,144")
    head = pen.shape("20 19 18 17 16 193,148! 212,132 224,114! 15! 222,144 14 13 172,176 12 128,154 98,124 1", grey,
                     wrinkles)
    ear = pen.shape("116,74! 1 2 40,114 3 72,140 4 112,124!", grey, pen.patch("106,86 80,85 56,98 57,127 84,113", ROSE))
    face = eye(144, 98, 9) + eye(187, 94, 8) + blush(134, 122, 10) + pen.strokes("146,136 156,144 167,141", width=2.6)
    spray = "".join(charm(DROP, SKY, *drop) for drop in ((228, 92, 18, 175), (246, 100, 15, 215), (238, 68, 14, 190)))
    return tail + body + head + ear + face + blossom(156, 52, 18, PINK) + spray


def _squirrel(pen):
    fur = "#f08a3c"
    curl = (pen.patch("160,190 190,140 196,92 178,66 166,84 172,120 150,150", "#ffd9a0")
            + pen.strokes("208,84 212,108 208,128", "198,146 186,166"))
    tail = pen.shape("18! 17 16 15 14 13 12 11 130,170", "#d9652b", curl)
    feet = pen.shape("124,200! 9 120,222 8 80,224 86,206", fur) + pen.shape("160,196! 166,222 10 128,226 136,204", fur)
    body = pen.shape("5! 66,176 7 100,208 9 158,202 168,162 156,118 18 110,96", fur,
                     pen.patch("60,140 104,146 118,180 104,214 60,200", CREAM) + pen.strokes("156,166 134,172 128,198"))
    ears = (pen.shape("54,66! 52,30! 78,56!", fur)
            + pen.shape("2! 86,30 1! 20 19! 100,72", fur, pen.patch("94,54! 102,26! 118,38 112,60!", ROSE)))
    head = pen.shape("2 3 4 5 98,144 126,118 128,88 19", fur, flat(oval(66, 134, 44, 24), CREAM))
    face = (eye(54, 96, 7.5) + eye(94, 98, 8.5) + blush(106, 118) + spots("#5b2a2a", (68, 112, 5))
            + pen.strokes("56,123 62,127 68,121", "68,117 68,121 75,128 83,123"))
    acorn = (pen.shape("40,164! 6 58,198! 76,184 76,162!", GOLD)
             + pen.shape("34,168! 42,152 72,150 82,166!", WOOD, rays((58, 130), 14)))
    paw = pen.shape("112,158! 90,164 72,172 80,184 112,176!", fur)
    return tail + feet + body + ears + head + face + acorn + paw + charm(HEART, PINK, 26, 46, 20, -20)


def _swan(pen):
    water = pen.shape("30,186! 5 100,190 160,180 178,186 7! 160,214 6 70,214", SKY,
                      pen.strokes("140,206 156,204 170,198", paint=WHITE, width=3))
    beak = pen.shape("152,32! 138,46 128,64! 146,60 13!", ORANGE)
    body = pen.shape("4! 48,174 5 108,204 142,192 8! 9 10 11 178,22 12 146,40 13! 184,68 14 184,116 15 16 66,150",
                     "#fdeef8", pen.strokes("208,84 202,114 184,136", paint=ROSE, width=5))
    feathers = pen.strokes("19 88,110 86,150", "104,46 84,82 78,120", "17 100,134 94,156", "122,106 104,114")
    wing = pen.shape("88,180 70,160 3 2 1! 103,46! 20! 116,62 19! 122,90 18! 130,122 17! 122,144 16! 106,172", ROSE,
                     feathers + pen.patch("60,130! 76,124 84,140! 98,138 96,156! 110,170 80,190", WHITE))
    crown = pen.shape("168,19! 168,0! 178,9! 188,0! 190,13! 203,10! 190,31!", YELLOW)
    return water + beak + body + wing + crown + eye(168, 40, 5.5) + blush(180, 52, 6) + blossom(212, 184, 17, PINK)


def _seahorse(pen):
    fin = pen.shape("140,124! 14 13 183,158 12 11 130,160!", PINK, rays((124, 146), 14))
    mane = pen.shape("140,26! 152,2! 166,12! 186,4! 190,22! 210,26! 200,46! 214,62! 198,76! 208,96! 15! 160,80!", GOLD)
    belly = (pen.patch("136,92! 118,116 122,150 114,186 90,214! 60,150 70,90", YELLOW)
             + pen.strokes("86,108 118,116", "84,128 118,131", "96,149 122,148", "102,166 120,166", "102,184 114,186")
             + spots("#c8f5f0", (160, 100, 5), (174, 90, 3.5), (140, 118, 4), (134, 146, 3.5), (112, 212, 3.5)))
    body = pen.shape("1! 20 19 18 17 16 15 14 11 10 9 8 52,180 7 76,180 70,194 6 103,186 5 4 3! 116,74 2 62,60!", TEAL,
                     belly)
    bubbles = spots("#c4efff", (44, 38, 7), (32, 20, 4.5), (46, 84, 4), (196, 206, 8), (212, 186, 4.5))
    return fin + mane + body + eye(148, 50, 9) + blush(162, 70) + pen.strokes("120,60 130,68 141,68") + bubbles


TATTOOS = family("kAnimalDots", _parrot, _elephant, _squirrel, _swan, _seahorse)
