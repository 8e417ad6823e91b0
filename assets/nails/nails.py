"""The nails in every state and shape. Each is drawn once, at close-up size about its centre, and put on the fingers."""

import random
from dataclasses import dataclass

from baker import cut, game_table, piece
from kit import controls, motifs
from kit.draw import clipped, flat, glint, gradient, line, mirrored, place, solid
from kit.hand import ALMOND_NAIL, FINGERS, NAIL_BED, NAIL_TABLES, nail_shine
from kit.palette import WHITE
from kit.paths import oval, star, symmetric

from .hands import AXIS, CLOSE_UP, close_up_finger

NATURAL, IVORY, NAIL_EDGE = "#f9b3b4", "#fff8ee", "#cf7f7c"
ON_HANDS = (502, 340)  # where the game puts a layer of all ten nails


@dataclass
class Shape:
    number: int
    outline: str
    shine_squeeze: float = 0.9  # the vertical scale that the game gives its shine

    @property
    def texture_set(self):
        """The number in most of its file names."""
        return game_table(NAIL_TABLES, "kTextureSets")[self.number - 1]

    @property
    def shine_at(self):
        return game_table(NAIL_TABLES, "kShinePoints")[self.number - 1]


SHAPES = [  # round, square, almond, ballerina, lipstick
    Shape(1, symmetric(NAIL_BED + "C75 10 76-30 73-66C68-124 38-152 0-152")),
    Shape(2, symmetric(NAIL_BED + "L74-130Q74-152 52-152L0-152")),
    Shape(3, ALMOND_NAIL, 1),
    Shape(4, symmetric(NAIL_BED + "C75-20 58-100 42-158Q40-166 30-166L0-166")),
    Shape(5, NAIL_BED + "L70-158Q69-176 54-167L-60-112Q-72-106-72-92L-74 50C-72 122-46 160 0 160Z"),
]
ROUND, ALMOND = SHAPES[0], SHAPES[2]
OVERGROWN = (NAIL_BED + "C76-40 80-130 66-196L40-214 22-190-4-222-30-204-52-212C-78-150-76-40-74 50"
             "C-72 122-46 160 0 160Z")
CLIPPED = NAIL_BED + "L74-112 52-146 30-130 10-152-14-132-38-150-54-124-74-116V50C-72 122-46 160 0 160Z"
FILED = symmetric(NAIL_BED + "L74-70C72-120 44-138 0-138")


def natural(outline, edge=3, tip=IVORY, marks=""):
    inside = (flat("M-90-30Q-60-84 0-84T90-30V-240H-90Z", tip) + flat(oval(0, 158, 44, 46), "#ffe0dc", 0.85)
              + place(line(outline, NAIL_EDGE, 20, 0.18), -5) + marks)
    return solid(outline, NATURAL, edge, fill=gradient("#ffc9c4", NATURAL), inside=inside, edge=NAIL_EDGE)


def overgrown():
    grime = line("M-62-62Q0-122 62-62", "#9a7448", 20, 0.6) + line("M22-190 12-140M-30-204-34-160", "#b08d55", 7)
    return natural(OVERGROWN, 8, "#f0dca4", grime)


def clipped_nail():
    return natural(CLIPPED, 8, "#f8ecca", line("M-30 60-24-30M6 80V-10M36 50 32-40", NAIL_EDGE, 6, 0.35))


def polish(shape, edge=3, inside=""):
    """Pale grey, for the game to tint."""
    sides = gradient("#dedede", (0.3, WHITE), (0.62, WHITE), "#c8c8c8", end=(1, 0))
    return solid(shape.outline, WHITE, edge, fill=sides, inside=inside, edge="#969696")


def glitter(count, grain):
    """Silver flecks over the box of a nail."""
    chance = random.Random(1)
    art = ""
    for index in range(count):
        x, y, size = chance.uniform(-76, 76), chance.uniform(-172, 160), grain * chance.uniform(0.6, 1.5)
        if index % 28 == 0:
            art += motifs.sparkle(x, y, size * 4)
        else:
            tone = chance.choice((WHITE, WHITE, "#e6ecff", "#fff3c4", "#b9b4d6"))
            art += flat(star(x, y, size, 3, 1), tone, round(chance.uniform(0.55, 1), 2))
    return art


def on_all_nails(name, art, at=ON_HANDS):
    left, right = ("".join(finger.at_nail(nail) for finger in FINGERS) for nail in (art, mirrored(art)))
    return cut(name, left + mirrored(right, AXIS), at, (610, 550))


def in_close_up(name, art, at):
    height = 2 * (abs(at[1] - (768 - CLOSE_UP[1])) + 180)
    return cut(name, place(art, *CLOSE_UP), at, (172, height))


def fingertip_on_card(nail, side):
    """A thumbnail: the end of a finger that comes in from below."""
    finger = place(close_up_finger() + nail, 0, side * 0.02, (side * 0.0029, side * 0.0024))
    return controls.tile_showing(finger, side, side, "#e9dcff")


def _single_nails():
    points = game_table(NAIL_TABLES, "kNailPoints")
    states = {"NailCutter": overgrown(), "Nailfiller": clipped_nail(), "Filler_S": natural(FILED, 7) + nail_shine(1.4)}
    for index, (x, y) in enumerate(points):
        for state, art in states.items():
            # The game flips those of the right hand, where the light should still come from the left.
            nail, at = (art, (x, y)) if index < 5 else (mirrored(art), (2 * AXIS - x, y))
            yield cut(f"Nail_{index + 1}_{state}.png", FINGERS[index % 5].at_nail(nail), at, (56, 92))
    clipping = solid("M-13 6-11-6-6-4-1-9 4-4 8-8 13-4 14 6Q0-1-13 6Z", "#f0dca4", 1.5)
    yield piece("0_nail_cut_part.png", clipping, (32, 22))


def _shape_layers(shape):
    own, in_set, outline = shape.number, shape.texture_set, shape.outline
    bare = natural(outline, 7) + nail_shine(1.4)
    yield on_all_nails(f"NailShape_Use_{own}_Zovri.png", bare, (503, 344))
    yield on_all_nails(f"NailShape_Use_{own}_GrayScaleNail.png", polish(shape, 8, nail_shine(1.4)))
    coarse_glitter = clipped(glitter(85, 5.5), outline) + nail_shine(1.2)
    yield on_all_nails(f"NailShape_Use_{in_set}_Glitter.png", coarse_glitter, (502, 339))

    yield in_close_up(f"Nail_{in_set}.png", natural(outline), (512, 379))
    yield in_close_up(f"NailShape_Use{in_set}.png", polish(shape), (517, 298))
    yield in_close_up(f"Nail{in_set}_glitter_Finger__Zovri.png", clipped(glitter(460, 1.9), outline), (514, 374))
    lift = shape.shine_at[1] - (768 - CLOSE_UP[1])
    gloss = clipped(nail_shine() + glint("M52 96Q60 60 58 20", 4, 0.4), outline)
    stretched = place(place(gloss, 0, lift), 0, -lift, (1, 1 / shape.shine_squeeze))
    yield in_close_up(f"NAilShine_{in_set}.png", stretched, shape.shine_at)

    sample = solid(outline, "#f0508a", 8, depth=12) + nail_shine(1.3)
    yield piece(f"NailShape_Thumb_{own}_Zovri.png", fingertip_on_card(sample, 100), (100, 100))


def assets():
    yield from _single_nails()
    for shape in SHAPES:
        yield from _shape_layers(shape)
    yield on_all_nails("BaseNail_Use_Zovri.png", overgrown())
    yield on_all_nails("NailCut_Nail_Zovri.png", clipped_nail(), (501, 352))
    yield on_all_nails("S_NailShape_Use_1_Zovri.png", natural(FILED, 7), (503, 344))
