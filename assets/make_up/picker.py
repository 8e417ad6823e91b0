"""The category icons, the panel and the thumbnails."""

from baker import piece
from baker.particles import Emitter, Particles
from kit import controls, face
from kit.draw import both_sides, clipped, flat, place
from kit.palette import GOLD, INK, PINK, TEAL, WHITE
from kit.paths import rounded

from . import cosmetics, looks
from .model import SKIN

PANEL_X = 935


def _eye(colour, pattern, lashes):
    """The right-hand eye alone, about its own middle."""
    pair = face.eye_whites(SKIN) + face.irises(colour, pattern)
    return place(clipped(pair, rounded(0, -60, 160, 120)), -face.EYE_X) + lashes


def _pair_of_eyes(number):
    """Close together and high on the tile, where a price badge leaves them clear."""
    eye = place(_eye(*looks.IRISES[number], flat(looks.LINER, INK)), 33, -13, 0.66)
    return both_sides(eye)


def _closed_eye(lashes):
    return place(place(lashes, 0, -9), 0, 9, (1, -0.5))


def _blush(shadow, cheek):
    lid = looks.eye_shadow(shadow) + _closed_eye(looks.LASHES[0])
    return place(lid, -38, -3, 0.42) + place(cheek, 25, -9, 0.95)


# File name, the x at which the game shows the family, and its items as they lie on their tiles.
THUMBNAILS = [
    ("Eyebrow_thumb{}n.png", 932, [place(brow, -7, -3, 1.12) for brow in looks.BROWS]),
    ("lips_Thumb{}n.png", 930, [place(lips, 0, -11, 1.04) for lips in looks.LIPS]),
    ("Lass_thumb{}n.png", 939, [place(_eye(*looks.IRISES[0], lashes), -7, 9, 0.8) for lashes in looks.LASHES]),
    ("Eye_ball_Thumb{}n.png", 939, [_pair_of_eyes(number) for number in range(10)]),
    ("MAkeup_Thumb{}n.png", 930, [_blush(*blush) for blush in looks.BLUSHES]),
]

ICONS = [
    place(looks.BROWS[1], -4, -12, 0.74) + place(_eye(*looks.IRISES[0], looks.LASHES[0]), -1, 17, 0.4),
    place(cosmetics.lipstick(), -24, 22, 0.58, 10) + place(looks.LIPS[1], 9, 12, 0.6, -8),
    place(place(looks.LASHES[1], scale=(1, -1)), -5, -22, 0.6) + place(cosmetics.mascara(), -30, 27, 0.62, 88),
    place(_eye(TEAL, looks.IRISES[0][1], looks.LASHES[0]), -3, 4, 0.74),
    place(cosmetics.compact(), -4, 30, 0.64) + place(cosmetics.brush(), 20, 33, 0.52, 14),
]


def assets():
    for number, icon in enumerate(ICONS, 1):
        yield piece(f"icon_button_{number}.png", controls.plate(130) + icon, (130, 130))
    for name, x, items in THUMBNAILS:
        for number, item in enumerate(items, 1):
            card = controls.tile(140, 84, "#ffe2cc") + clipped(item, rounded(-66, -38, 132, 76, 15))
            yield piece(name.format(number), place(card, PANEL_X - x), (150, 88))
    yield piece("PAnel1n.png", place(controls.panel(170, 504), 0, 3), (170, 512))
    yield piece("NXT1n.png", controls.page_arrow(76, 52), (90, 70))
    yield Particles(
        "eyebrowpart.plist", 0.84,
        Emitter("particle_sparkle.png", (WHITE, "#ffe98a"), burst=12, rate=26, area=(280, 30), spread=100,
                speed=(60, 130), size=(16, 34), growth=0.4, spin=90),
        Emitter("particle_star.png", (GOLD, INK, PINK), burst=6, rate=10, area=(260, 20), spread=120, speed=(110, 190),
                gravity=(0, -120), size=(10, 18), spin=180))
