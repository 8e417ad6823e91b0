"""The particle files that several scenes play. All of them end by themselves."""

from baker import Particles
from kit.effects import (BLUES, PARTY, PINKS, bubbles, confetti, crumbs, falling_stars, flash, hearts, petals, rays,
                         stars, streamers, twinkles)

MOMENT = 0.3  # seconds
BOTH_EYES, FACE, STAGE = (230, 30), (190, 170), (1280, 420)
FIREWORK = dict(life=(1.1, 1.8), speed=(200, 900), drag=2.2, gravity=(0, -220))

# name: duration, emitters
FILES = {
    "sparkles": (MOMENT, flash(), rays(), stars(colours=PARTY), twinkles(rate=30)),
    "clean": (0.5, bubbles(area=FACE, rate=20), twinkles(area=(260, 240), speed=(10, 70), rate=36, size=(26, 56))),
    "lipsnewpart": (MOMENT, hearts(area=(90, 20)), twinkles(burst=10, area=(90, 20), speed=(30, 150))),
    "eyesidepart": (MOMENT, twinkles(area=BOTH_EYES, speed=(20, 110), rate=30, size=(16, 36)),
                    stars(colours=("#c9a8ff", *BLUES), burst=10, area=BOTH_EYES, speed=(80, 190), size=(12, 22))),
    "facenewpart": (MOMENT, petals(area=(120, 100)), twinkles(area=FACE, speed=(20, 120), rate=30)),
    "activitySelection": (MOMENT, stars(colours=PARTY, size=(14, 26), speed=(120, 300)), twinkles(rate=24)),
    "Vorquelin": (0.7, flash(), rays(), stars(burst=20, rate=16), crumbs(), twinkles(rate=24)),
    "Blue_": (MOMENT, flash(), stars(colours=BLUES, burst=18), bubbles(burst=8), twinkles(colours=BLUES)),
    "ToolComplete": (MOMENT, flash(), rays(), stars(burst=18), twinkles()),
    "toolEndParticle1": (MOMENT, hearts(burst=16, speed=(140, 340)), crumbs(colours=PINKS), twinkles()),
    "toolEndParticle2": (MOMENT, rays(colours=PARTY), petals(colours=PARTY), crumbs(), twinkles()),
    "paperparticle": (3.5, confetti(), streamers(), falling_stars()),
    "View_End": (2, stars(colours=PARTY, burst=50, area=(500, 100), **FIREWORK),
                 confetti(burst=70, rate=30, area=STAGE, spread=360), streamers(burst=16, area=STAGE, spread=360),
                 twinkles(area=STAGE, rate=40, speed=(0, 40), size=(30, 64))),
}


def assets():
    for name, (duration, *emitters) in FILES.items():
        yield Particles(f"{name}.plist", duration, *emitters)
