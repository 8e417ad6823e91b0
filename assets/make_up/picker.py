"""The category icons, the panel and the thumbnails."""

from baker import piece
from baker.particles import Emitter, Particles
from kit import controls, face
from kit.draw import both_sides, clipped, flat, place
from kit.ornaments import lipstick
from kit.palette import GOLD, INK, PINK, TEAL, WHITE
from kit.paths import rounded

from . import cosmetics, looks
from .model import SKIN

PANEL_X = 935
ABOVE_BADGE = -19  # the middle of the part of a tile that a price badge leaves free


def _eye(colour, pattern, lashes):
    """The right-hand eye alone, about its own middle."""
    pair = face.eye_whites(SKIN) + face.irises(colour, pattern)
    return place(clipped(pair, rounded(0, -60, 160, 120)), -face.EYE_X) + lashes


def _pair_of_eyes(iris, lashes):
    return both_sides(place(_eye(*iris, lashes), 50))


def _closed_eye(lashes):
    return place(place(lashes, 0, -9), 0, 9, (1, -0.5))


def _blush(shadow, cheek):
    lid = looks.eye_shadow(shadow) + _closed_eye(looks.LASHES[0])
    return place(lid, -38, 5, 0.46) + place(cheek, 25, 0, 0.72)


def _lying(tool, scale=0.6):
    """In the lower half of a tile, where a price badge hides it."""
    return place(tool, -51 * scale, 14.5, scale, 90)


# File name, the x at which the game shows the family, what it is put on with, and its items about the origin.
THUMBNAILS = [
    ("Eyebrow_thumb{}n.png", 932, _lying(cosmetics.pencil()), [place(brow, -7, 9, 1.1) for brow in looks.BROWS]),
    ("lips_Thumb{}n.png", 930, _lying(lipstick(), 0.5), [place(lips, 0, -3, 0.8) for lips in looks.LIPS]),
    ("Lass_thumb{}n.png", 939, _lying(cosmetics.mascara()),
     [place(_pair_of_eyes(looks.IRISES[0], lashes), 0, 6, 0.52) for lashes in looks.LASHES]),
    ("Eye_ball_Thumb{}n.png", 939, _lying(cosmetics.lens_case(), 0.56),
     [place(_pair_of_eyes(iris, flat(looks.LINER, INK)), 0, 2, 0.62) for iris in looks.IRISES]),
    ("MAkeup_Thumb{}n.png", 930, _lying(cosmetics.brush(), 0.58), [_blush(*blush) for blush in looks.BLUSHES]),
]

ICONS = [
    place(looks.BROWS[1], -4, -12, 0.74) + place(_eye(*looks.IRISES[0], looks.LASHES[0]), -1, 17, 0.4),
    place(lipstick(), -24, 22, 0.58, 10) + place(looks.LIPS[1], 9, 12, 0.6, -8),
    place(place(looks.LASHES[1], scale=(1, -1)), -5, -22, 0.6) + place(cosmetics.mascara(), -30, 27, 0.62, 88),
    place(_eye(TEAL, looks.IRISES[0][1], looks.LASHES[0]), -3, 4, 0.74),
    place(cosmetics.compact(), -4, 30, 0.64) + place(cosmetics.brush(), 20, 33, 0.52, 14),
]


def assets():
    for number, icon in enumerate(ICONS, 1):
        yield piece(f"icon_button_{number}.png", controls.plate(130) + icon, (130, 130))
    for name, x, tool, items in THUMBNAILS:
        for number, item in enumerate(items, 1):
            art = clipped(place(item, 0, ABOVE_BADGE), rounded(-66, -40, 132, 79, 15))
            card = controls.tile(140, 86, "#ffe2cc") + art
            yield piece(name.format(number), place(card, PANEL_X - x) + tool, (150, 88))
    yield piece("PAnel1n.png", place(controls.panel(170, 504), 0, 3), (170, 512))
    yield piece("NXT1n.png", controls.page_arrow(76, 52), (90, 70))
    yield Particles(
        "eyebrowpart.plist", 0.84,
        Emitter("particle_sparkle.png", (WHITE, "#ffe98a"), burst=12, rate=26, area=(280, 30), spread=100,
                speed=(60, 130), size=(16, 34), growth=0.4, spin=90),
        Emitter("particle_star.png", (GOLD, INK, PINK), burst=6, rate=10, area=(260, 20), spread=120, speed=(110, 190),
                gravity=(0, -120), size=(10, 18), spin=180))
