"""What flies from the tools. The game never restarts these, so they are endless."""

from baker import Emitter, Particles
from baker.particles import ENDLESS
from kit.palette import SKY, WHITE, darker, lighter

from .features import HAIR

LEFT, DOWN = 180, 270


def assets():
    yield Particles("Trimerrrrhair.plist", ENDLESS, Emitter(
        "particle_clipping.png", (darker(HAIR, 0.7), lighter(HAIR, 0.3), lighter(HAIR, 0.55)), rate=55, life=(0.5, 0.9),
        area=(40, 12), direction=DOWN, spread=200, speed=(40, 150), gravity=(0, -620), size=(24, 40), spin=320))
    yield Particles("BeardSpray.plist", ENDLESS, Emitter(
        "particle_dot.png", (WHITE, "#eaf6ff"), rate=80, life=(0.25, 0.4), direction=LEFT + 10, spread=30,
        speed=(170, 280), drag=2, size=(7, 12), growth=2.6))
    yield Particles("spraynew.plist", ENDLESS, Emitter(
        "particle_drop.png", (SKY, lighter(SKY, 0.5)), rate=70, life=(0.3, 0.5), direction=LEFT, spread=36,
        speed=(200, 340), gravity=(0, -380), size=(10, 18), aligned=True), Emitter(
        "particle_puff.png", (lighter(SKY, 0.6),), rate=24, life=(0.3, 0.5), direction=LEFT, spread=28,
        speed=(140, 220), size=(16, 24), growth=3, opacity=0.55))
    yield Particles("acdryertool.plist", ENDLESS, Emitter(
        "particle_streak.png", (WHITE, "#ffe9c4"), rate=34, life=(0.22, 0.38), area=(30, 56), direction=LEFT,
        spread=18, speed=(240, 380), size=(44, 76), opacity=0.85, aligned=True))
