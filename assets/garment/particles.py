"""The trail of a pattern or a sticker on its way to the garment."""

from baker import Particles
from kit.effects import PARTY, stars, twinkles


def assets():
    yield Particles("doneParticles.plist", 0.7, twinkles(burst=6, rate=50, speed=(10, 70), life=(0.3, 0.6)),
                    stars(burst=0, rate=30, colours=PARTY, speed=(20, 110), size=(12, 22), life=(0.3, 0.6)))
