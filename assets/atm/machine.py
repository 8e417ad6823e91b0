"""The bank's hall and the cash machine, drawn in place, with the faces of its screen."""

from baker import backdrop, cut
from kit import furnishings, motifs
from kit.draw import both_sides, flat, glint, glow, gradient, line, place, solid, text
from kit.motifs import gold
from kit.palette import BLUE, GREEN, ORANGE, PINK, PLUM, RED, SKY, VIOLET, WHITE, YELLOW, darker, lighter
from kit.paths import oval, rounded, symmetric
from kit.salon_tools import steel
from kit.sheet import Sheet

from .money import banknote, card, piggy_bank

BANK = Sheet(__file__, "bank.svg")
CASE = "#62b4ee"
AXIS = 504
SCREEN_CENTRE, SLOT, BUTTON = (446, 257), (618, 378), (610, 432)
SCREEN = rounded(-110, -80, 220, 160, 16)
RAYS = motifs.sunburst(12, 158.4, 44.5, WHITE, 0.3)
# The digit that each file shows, whatever its name says, and its colour.
COUNTDOWN = {"4_ATM": (4, VIOLET), "2ATM": (3, PINK), "3ATM": (2, ORANGE), "4ATM": (1, GREEN)}


def _palm():
    fronds = ((-29.76, 120), (27.28, 130), (-16.12, 180), (13.64, 190), (-1.24, 240))
    return furnishings.potted_plant(BANK["planter"], 84, "#9adb9c", (0.85, 1.1), fronds, stem="#6fba7c")


def _hall():
    columns = both_sides(place(BANK["column"], AXIS - 238), AXIS)
    drape = furnishings.curtain(94, 382, "#fbbfd2", tie=0.6, waist=0.26, hem=0.43, tie_back="band", edge="#dd94ae")
    curtains = place(both_sides(place(drape, -120, 84)) + BANK["valance"], 890)
    savings = BANK["safe"] + place(BANK["sack"], -16, -146) + place(BANK["sack"], 34, -146, 0.62, 6)
    return ("".join(BANK[part] for part in ("hall", "cornice", "alcove", "carpet", "window")) + curtains + columns
            + place(BANK["clock"], -20) + place(_palm(), 196, 696, 0.92) + place(savings, 84, 728))


def _table():
    return BANK["table"] + both_sides(place(BANK["tassel"], 734, 705, angle=8), 864)


def _cabinet():
    body = solid(symmetric("M0 104L170 104Q214 104 214 150L214 690Q214 712 192 712L0 712"), CASE, 3.5, depth=14)
    plinth = solid(rounded(-226, 694, 452, 34, 14), BLUE, depth=6)
    fascia = solid(rounded(-190, 150, 380, 340, 26), "#dcebfb", fill=gradient(WHITE, "#dcebfb"), edge=darker(CASE))
    sign = solid("M-222 134C-230 60-120 78 0 72 120 78 230 60 222 134Q0 148-222 134Z", PINK, depth=7)
    bulbs = both_sides("".join(glow(x, 110, 15) + solid(oval(x, 110, 6.5), YELLOW, 2) for x in (128, 160, 192)))
    crest = ("".join(place(banknote(), side * 66, 110, 0.56, side * 8) for side in (-1, 1))
             + place(motifs.coin(), 0, 108, 0.62))
    return flat(oval(0, 726, 256, 18), PLUM, 0.14) + body + fascia + plinth + sign + bulbs + crest


def _screen():
    welcome = solid(SCREEN, SKY, 2, fill=gradient("#e4f9ff", lighter(SKY, 0.2)), inside=RAYS)
    return (solid(rounded(-120, -90, 240, 180, 24), PLUM, depth=4) + welcome + place(piggy_bank(), 0, 10, 1.05)
            + motifs.sparkle(-80, -46, 13) + motifs.sparkle(82, 40, 11))


def _keypad():
    keys = ""
    for index, sign in enumerate("123456789"):
        x, y = 340 + index % 3 * 52, 364 + index // 3 * 38
        keys += steel(rounded(x, y, 45, 31, 8), 2) + text(sign, x + 22, y + 23, 20, "#5f6b8c")
    return keys + "".join(solid(rounded(500, 364 + row * 38, 52, 31, 8), lighter(colour, 0.4), 2, depth=3)
                          for row, colour in enumerate((RED, YELLOW, SKY)))


def _card_reader():
    """About the slot's mouth, under a plate that shows what goes in."""
    plate = solid(rounded(-40, -206, 100, 160, 16), "#fff0c4", 2.5) + place(card(), 10, -148, 0.42, 90)
    arrow = solid("M2-98H18V-80H30L10-58-10-80H2Z", ORANGE, 2.5)
    return (plate + arrow + glow(0, 0, 76, 34, "#b6ffb0") + gold(rounded(-56, -19, 112, 34, 13), depth=3)
            + solid(rounded(-45, -7, 90, 9, 4), PLUM, 1.5, fill="#24102e"))


def _dispenser():
    shelf = steel("M-196 492H196L222 520V530Q222 538 212 538H-212Q-222 538-222 530V520Z", depth=4)
    mouth = gold(rounded(-116, 566, 232, 50, 18), depth=4) + flat(rounded(-100, 582, 200, 16, 8), "#24102e")
    vents = both_sides(line("M146 576H184M146 592H184M146 608H184", darker(CASE, 0.22), 5))
    trim = "".join(place(motifs.star(lighter(YELLOW, 0.2)), x, 654, size)
                   for x, size in ((-110, 0.22), (-58, 0.3), (0, 0.42), (58, 0.3), (110, 0.22)))
    return shelf + line("M-218 520H218", WHITE, 2.5) + mouth + vents + trim


def _button():
    dome = solid(oval(0, 0, 27), GREEN, depth=5) + glint("M-17-8Q-13-18-3-19")
    return gold(oval(0, 0, 33), 2.5) + dome + place(flat(motifs.SPARKLE, WHITE), scale=0.32)


def _countdown(digit, colour):
    return (solid(SCREEN, colour, 2, inside=RAYS) + solid(oval(0, 0, 64), colour, 4, fill=WHITE)
            + text(str(digit), 0, 38, 108, colour, colour, 5, font="Quicksand"))


def assets():
    machine = (place(_cabinet() + _dispenser(), AXIS) + place(_screen(), *SCREEN_CENTRE) + _keypad()
               + place(_card_reader(), *SLOT))
    yield backdrop("BG_ATM.png", _hall() + machine + _table())
    yield cut("Button_ATM.png", place(_button(), *BUTTON), (610, 336), (76, 72))
    for name, face in COUNTDOWN.items():
        yield cut(f"{name}.png", place(_countdown(*face), *SCREEN_CENTRE), (446, 511), (224, 164))
