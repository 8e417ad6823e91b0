"""Recipes for particle emitters. Any field of `Emitter` may be changed by keyword: `stars(burst=30, area=(200, 80))`.

Bursts are over in about a second. Streams have a rate, and last for their file's duration.
"""

from functools import partial

from baker import Emitter

from .palette import GOLD, GREEN, ORANGE, PINK, ROSE, SKY, VIOLET, WHITE, YELLOW, lighter

PARTY = (lighter(PINK, 0.15), YELLOW, SKY, lighter(VIOLET, 0.25), lighter(GREEN, 0.25), ORANGE)
GOLDS = (YELLOW, GOLD, "#fff2a8")
PINKS = (PINK, ROSE, "#ff6f9f")
BLUES = (SKY, "#4f9df5", "#c4efff")
SHINE = (WHITE, "#fff2a8", "#ffd9f0")


def _recipe(picture, **fields):
    return partial(Emitter, picture=f"particle_{picture}.png", **fields)


# --- Bursts

flash = _recipe("puff", colours=("#fff8d9",), burst=1, life=(0.35, 0.35), speed=(0, 0), size=(70, 70), growth=3,
                opacity=0.7, fade=0.9)
twinkles = _recipe("sparkle", colours=SHINE, burst=18, life=(0.5, 1.0), speed=(40, 260), drag=2.5, size=(20, 44),
                   growth=0.3)
stars = _recipe("star", colours=GOLDS, burst=14, life=(0.7, 1.1), speed=(160, 380), drag=2.4, gravity=(0, -160),
                size=(18, 36), growth=0.6, spin=240)
rays = _recipe("streak", colours=SHINE, burst=14, life=(0.3, 0.5), speed=(380, 520), drag=3, size=(36, 60), growth=0.4,
               aligned=True)
hearts = _recipe("heart", colours=PINKS, burst=12, life=(0.8, 1.3), speed=(90, 240), drag=2.2, gravity=(0, 130),
                 size=(16, 30), growth=1.2)
petals = _recipe("petal", colours=(ROSE, "#ffd0e2", WHITE), burst=16, life=(0.9, 1.4), speed=(140, 320), drag=2.6,
                 gravity=(0, -150), size=(16, 28), spin=200)
bubbles = _recipe("bubble", colours=(WHITE, "#c4efff", "#ffd9f0"), burst=16, life=(0.8, 1.4), speed=(40, 170), drag=1.6,
                  gravity=(0, 90), size=(18, 46), growth=1.3, fade=0.15)
crumbs = _recipe("dot", colours=PARTY, burst=18, life=(0.5, 0.9), speed=(120, 340), drag=2, gravity=(0, -320),
                 size=(6, 12), growth=0.5)

# --- Streams

shower = _recipe("drop", colours=BLUES, rate=70, life=(0.4, 0.6), direction=270, spread=26, speed=(260, 380),
                 gravity=(0, -600), size=(10, 18), aligned=True)
mist = _recipe("puff", rate=50, life=(0.35, 0.6), direction=180, spread=30, speed=(180, 320), drag=2, size=(14, 26),
               growth=3, opacity=0.6, fade=0.7)
breeze = _recipe("streak", rate=26, life=(0.3, 0.5), area=(10, 50), direction=180, spread=18, speed=(320, 460),
                 size=(40, 70), opacity=0.75, aligned=True)
clippings = _recipe("clipping", colours=("#6d3420", "#8a4a2a"), rate=30, life=(0.6, 1.0), area=(30, 16), direction=270,
                    spread=150, speed=(30, 120), gravity=(0, -520), size=(12, 24), spin=300)

# Born along the screen's top edge when the file stands at its middle.
_FALLING = dict(colours=PARTY, life=(2.8, 3.8), area=(1024, 10), direction=270, spread=70, speed=(110, 240), drag=0.6,
                gravity=(0, -130), fade=0.2)
confetti = _recipe("confetti", rate=44, size=(12, 22), spin=360, **_FALLING)
streamers = _recipe("streamer", rate=9, size=(30, 46), spin=180, **_FALLING)
falling_stars = _recipe("star", rate=7, size=(16, 26), spin=160, **_FALLING)
