"""Praise bursts, the sparkle on the garbage, the washer's spray and the gumballs on their way."""

from baker import Emitter, Particles
from baker.particles import ENDLESS
from kit import effects
from kit.palette import GREEN, YELLOW

from .pillar import BALLS


def gumballs(name, ball):
    rolling = {"direction": 0, "spread": 0, "size": (24, 28), "spin": 300, "fade": 0.06}
    # The stream's source stops half way along the pipe: some balls fill the pipe about it, the others run to its end.
    yield Particles(f"{name}Ball_Particle.plist", ENDLESS,
                    Emitter(ball, rate=20, area=(680, 4), speed=(130, 150), life=(0.8, 0.9), **rolling),
                    Emitter(ball, rate=5, area=(20, 4), speed=(290, 310), life=(1.5, 1.5), **rolling))
    yield Particles(f"{name}Ball_Particle1.plist", ENDLESS,
                    Emitter(ball, rate=9, direction=-15, spread=50, speed=(20, 130), gravity=(0, -620), life=(0.7, 0.9),
                            size=(26, 30), spin=200, fade=0.1))


def assets():
    for number, name in enumerate(BALLS, 1):
        yield from gumballs(name, f"Ball{number}qvt.png")
    yield Particles("Gen_Par.plist", 0.1, effects.stars(colours=effects.PARTY, burst=34, speed=(220, 560),
                                                        size=(26, 48)),
                    effects.twinkles(burst=30, area=(380, 160), size=(34, 70)))
    yield Particles("newParticles_4.plist", 0.1, effects.hearts(speed=(160, 300)), effects.twinkles(speed=(120, 340)))
    yield Particles("indication_particle.plist", 0.9,
                    effects.twinkles(burst=3, rate=9, area=(150, 110), speed=(10, 40), size=(50, 84)))
    yield Particles("Leaves_Park.plist", 0.1,
                    effects.petals(colours=(GREEN, "#8fdc5a", YELLOW), burst=22, spread=90, speed=(320, 620), drag=1,
                                   gravity=(0, -620), size=(36, 56)))
    yield Particles("Varakh_Particle.plist", ENDLESS, effects.bubbles(burst=0, rate=26, area=(70, 70)),
                    effects.shower(rate=36, spread=360, speed=(160, 280)))
