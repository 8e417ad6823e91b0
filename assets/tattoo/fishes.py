"""The five fish tattoos."""

from kit.draw import flat, line, tiles
from kit.palette import BLUE, CREAM, GOLD, GREEN, INK, ORANGE, PINK, RED, ROSE, SKY, TEAL, VIOLET, WHITE, YELLOW
from kit.paths import oval, rounded

from .ink import blush, eye, family, inked, rays, spots

BUBBLE = "#c4efff"


def _fins(pen, colour, centre, *routes):
    return "".join(pen.shape(route, colour, rays(centre, 9)) for route in routes)


def _scales(angle):
    arcs = line("M0 0A9 9 0 0 0 18 0M-9 9A9 9 0 0 0 9 9A9 9 0 0 0 27 9", INK, 1.4, 0.55)
    return flat(rounded(0, 0, 260, 240), tiles(arcs, 18, 18, angle))


def _eye(x, y, radius=13):
    return inked(oval(x, y, radius), WHITE, width=2.2) + eye(x, y, radius * 0.62)


def _rainbow_fish(pen):
    fins = _fins(pen, PINK, (170, 120), "186,74! 2 3! 4 5! 6! 140,110!", "13! 168,186 14! 15 16! 176,130",
                 "19! 18 17! 212,156 16! 196,120")
    tail = _fins(pen, VIOLET, (96, 136), "6! 42,114 7! 8 9! 44,192 10! 78,190 11! 92,140")
    bands = "".join(pen.strokes(f"{x - 14},50 {x - 20},110 {x + 4},180", paint=colour, width=24)
                    for x, colour in ((108, SKY), (132, GREEN), (156, YELLOW)))
    head = pen.patch("168,50! 156,100 184,160! 240,130 230,60", CREAM)
    body = pen.shape("6! 108,82 156,62 1 20 19 16 13 12 11!", TEAL, bands + _scales(70) + head)
    return (fins + tail + body + _fins(pen, PINK, (160, 122), "156,122! 126,116 118,138 138,146") + _eye(186, 90)
            + blush(184, 116) + pen.strokes("215,104 206,110 197,107", width=2.6)
            + spots(BUBBLE, (238, 76, 7), (230, 52, 5), (244, 34, 4)))


def _goldfish(pen):
    fins = _fins(pen, RED, (84, 124), "19! 18 17! 16! 100,90", "3! 4 5! 6! 100,160", "6! 7! 8! 140,140")
    tail = _fins(pen, ORANGE, (140, 112), "15! 14 13! 12 11 10! 9 8! 146,110")
    body = pen.shape("1 2 3 106,190 6 8! 15! 16 88,57 19 20", GOLD,
                     _scales(-96) + pen.patch("66,50! 92,116 72,200! 10,170 10,80", YELLOW))
    return (fins + tail + body + _fins(pen, RED, (92, 138), "96,138! 122,122 134,144 118,162") + _eye(56, 110, 15)
            + blush(62, 142, 9) + pen.strokes("26,146 38,154 49,150", width=2.6)
            + spots(BUBBLE, (14, 76, 7), (24, 52, 5), (14, 34, 4)))


def _clownfish(pen):
    fins = _fins(pen, GOLD, (110, 130), "19! 18 17! 140,38 16! 110,80", "7! 8! 9! 150,180")
    tail = _fins(pen, GOLD, (184, 116), "15! 214,68 14! 238,86 13! 248,124 12! 228,144 11! 190,110")
    stripes = (pen.shape("72,40! 98,110 96,170 92,230! 116,230! 124,160 116,96 100,40!", WHITE)
               + pen.shape("150,40! 160,110 160,200! 184,190! 182,120 176,50!", WHITE))
    mouth = pen.shape("2! 24,172 4! 64,166!", "#8a2a44", flat(oval(42, 184, 14, 9), ROSE))
    body = pen.shape("2! 1 20 19 108,54 16 15! 11! 10 9 7 6 5 4! 48,180 3! 30,166", ORANGE, stripes)
    return (fins + tail + mouth + body + _fins(pen, GOLD, (112, 150), "116,150! 140,130 154,150 140,172")
            + _eye(56, 116, 16) + blush(74, 150, 9) + spots(BUBBLE, (18, 66, 7), (34, 44, 5)))


def _spotted_tang(pen):
    fins = _fins(pen, YELLOW, (100, 130), "20! 19 18 17! 16! 120,90", "4! 5 6 7! 110,160", "7! 8 9 10! 150,150")
    tail = _fins(pen, YELLOW, (170, 118), "15! 14! 13 12! 11! 180,118")
    dapples = spots(WHITE, (116, 84, 7), (144, 92, 6), (168, 108, 5), (128, 110, 5), (156, 132, 6), (178, 128, 3.5))
    body = pen.shape("2 1 20 114,58 16 15! 11! 10 7 4 3", BLUE,
                     pen.patch("10,150! 90,160 200,144! 150,210 60,210", SKY) + dapples
                     + pen.strokes("86,76 98,116 88,156"))
    return (fins + tail + body + _fins(pen, YELLOW, (98, 138), "102,138! 126,126 138,144 122,160") + _eye(66, 114, 14)
            + blush(70, 142) + pen.strokes("24,150 40,156 52,150", width=2.6)
            + spots(BUBBLE, (16, 100, 6), (24, 74, 4)))


def _angelfish(pen):
    fins = _fins(pen, VIOLET, (84, 124), "19! 18 17! 136,44 16! 110,100", "4! 5 6! 126,210 7! 100,150")
    tail = _fins(pen, VIOLET, (168, 116), "15! 198,62 14! 13 12 11 10! 194,172 9! 176,116")
    stripes = "".join(pen.patch(f"{x},50! {x + 12},120 {x},200! {x + 14},200! {x + 26},120 {x + 14},50!", WHITE)
                      for x in (84, 114, 144))
    body = pen.shape("1! 20 19 104,65 16 15! 9! 8 7 92,186 4 3! 2!", PINK, stripes)
    return (fins + tail + body + _eye(72, 108) + blush(76, 140)
            + spots(BUBBLE, (18, 112, 6), (24, 86, 4.5), (14, 66, 3.5)))


TATTOOS = family("kFishDots", _rainbow_fish, _goldfish, _clownfish, _spotted_tang, _angelfish)
