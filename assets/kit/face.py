"""The parts of a friendly face, all drawn in place about the point between the eyes.

The head is 310 wide and reaches from y -194 (crown) to 198 (chin). Scale the whole to suit the figure.
"""

from .draw import both_sides, clipped, flat, glint, glow, line, place, radial, solid
from .palette import FAIR, INK, PINK, TEAL, WHITE, darker, lighter, mix
from .paths import oval, symmetric

HEAD = symmetric("M0-194C104-194 156-122 154-14C152 68 124 116 72 162Q32 198 0 198")
EYE = "M-44 10C-36-30 22-42 46-4 36 30-20 36-44 10Z"  # the one on the right of the picture, about its own centre
EYE_X, BROW_Y, MOUTH_Y = 72, -62, 124
EARLOBE = (156, 66)


def skin_line(skin):
    return mix(darker(skin, 0.32), "#a8503c", 0.3)


def skin_shadow(skin):
    return mix(darker(skin, 0.12), "#d9785a", 0.16)


def on_both_eyes(art):
    """`art`, drawn about the centre of the right-hand eye, on both."""
    return both_sides(place(art, EYE_X))


def head(skin=FAIR, shape=HEAD):
    paint = radial((0.55, skin), (1, mix(skin, skin_shadow(skin), 0.75)), centre=(0.5, 0.42), radius=0.62)
    return solid(shape, skin, 3.5, fill=paint, edge=skin_line(skin))


def ears(skin=FAIR):
    ear = solid("M146-2C178-26 192 24 168 58Q156 72 140 68Z", skin, 3.5, fill=mix(skin, skin_shadow(skin), 0.5),
                edge=skin_line(skin))
    return both_sides(ear + line("M158 12Q172 10 164 38", skin_line(skin), 3, 0.7))


def eye_whites(skin=FAIR):
    return on_both_eyes(flat(EYE, WHITE) + line("M-26 24C0 33 32 25 44 3", darker(skin_line(skin), 0.12), 2.5))


def irises(colour=TEAL, pattern=""):
    """`pattern` is drawn on each iris (radius 27 about the origin), under the pupil."""
    paint = radial(lighter(colour, 0.5), (0.6, colour), (1, darker(colour, 0.55)), centre=(0.5, 0.75), radius=0.75)
    iris = solid(oval(0, 0, 27), colour, 2.5, fill=paint, inside=pattern, edge=darker(colour, 0.7))
    lid_shadow = line("M-44 10C-36-30 22-42 46-4", "#4b2440", 18, 0.16)
    eye = clipped(place(iris + flat(oval(0, -1, 12.5), "#1d1626"), -2) + lid_shadow, EYE)
    lights = "".join(flat(oval(x - 9, -11, 7.5) + oval(x + 10, 11, 3.5), WHITE) for x in (-EYE_X + 2, EYE_X - 2))
    return on_both_eyes(eye) + lights


def lashes(colour=INK, long=True):
    if not long:
        return on_both_eyes(flat("M-46 12C-38-36 24-46 50-4L45 0C22-35-32-26-46 12Z", colour))
    lid = "M-46 12C-38-36 22-46 46-12Q56-12 63-22 61-8 53-4L62-3Q54 4 45 0C22-35-32-26-46 12Z"
    return on_both_eyes(flat(lid, colour) + line("M22-27Q31-32 33-42M35-20Q46-23 50-34", colour, 4))


def eyes(colour=TEAL, skin=FAIR, long_lashes=True):
    return eye_whites(skin) + irises(colour) + lashes(long=long_lashes)


def closed_eyes(skin=FAIR, long_lashes=True):
    """Lids that cover `eyes` for a blink."""
    cover = flat("M-50 12C-46-36 4-50 38-46L56-38 67-22 66 2C44 40-24 44-50 12Z", skin)
    fringe = line("M14 21 18 33M30 15 38 26M42 7 54 14", INK, 4) if long_lashes else ""
    return on_both_eyes(cover + flat("M-45 8C-20 24 24 20 50-4 30 30-22 32-45 8Z", INK) + fringe)


def brows(colour="#6d3420"):
    return on_both_eyes(place(flat("M-39-3C-16-19 26-16 51 8 24-6-10-7-36 5Q-42 4-39-3Z", colour), 0, BROW_Y))


def nose(skin=FAIR):
    return line("M-15 74Q-8 76-5 79 0 82 5 79 8 76 15 74", skin_line(skin), 3.5) + flat(oval(-2, 62, 6, 4), WHITE, 0.5)


def cheeks(colour="#ff7d96", opacity=0.55):
    return both_sides(glow(90, 70, 48, 34, colour, opacity))


def lips(colour="#f0508a"):
    mouth = (flat("M-46-4C-28-8-16-20 0-12 16-20 28-8 46-4 30 30-30 30-46-4Z", colour)
             + flat("M-43-3Q0 5 43-3 0 22-43-3Z", WHITE)
             + line("M-50-7Q-47-2-43-3 0 5 43-3 47-2 50-7", darker(colour, 0.55), 2.5)
             + line("M-11 16Q0 18 11 16", WHITE, 3, 0.6))
    return place(mouth, 0, MOUTH_Y)


def smile(colour="#f0508a"):
    """A wide, open smile with lipstick, about its own middle."""
    outer = flat(symmetric("M0-8Q12-16 24-11L47-11C38 20 22 33 0 33"), colour)
    teeth = flat("M-50-20H50V0Q0 18-50 0Z", WHITE) + flat(oval(0, 24, 16, 8), "#f2778a")
    mouth = solid("M-44-9Q0 4 44-9C28 30-28 30-44-9Z", PINK, 2, fill="#8a2a44", inside=teeth)
    dimples = both_sides(line("M43-9Q50-10 52-16", darker(PINK, 0.4), 2.5))
    return outer + mouth + dimples + glint("M-9 27Q0 29 9 27", 3)


def grin(skin=FAIR):
    """An open smile without lipstick."""
    inside = flat("M-50-20H50V6Q0 14-50 6Z", WHITE) + flat(oval(0, 36, 26, 15), "#f2778a")
    mouth = solid("M-46-8Q0 4 46-8C38 42-38 42-46-8Z", skin, 3.5, fill="#8a2a44", inside=inside,
                  edge=darker(skin_line(skin), 0.25))
    return place(mouth, 0, MOUTH_Y - 4)


def face(skin=FAIR, iris=TEAL, brow="#6d3420", mouth=None, long_lashes=True):
    """A whole head without hair."""
    return (ears(skin) + head(skin) + cheeks() + eyes(iris, skin, long_lashes) + brows(brow) + nose(skin)
            + (mouth or lips()))
