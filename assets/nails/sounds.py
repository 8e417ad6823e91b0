"""The nail studio's tools, and its own takes of three words of praise."""

from baker.sounds import Sound
from synth.core import close_loop, fade, mix
from synth.filters import flutter, noise, reverb
from synth.foley import bubbles, click, metal, rubbing
from synth.instruments import boop, chime, kalimba, sparkle, woodblock
from synth.master import Loudness, master, master_loop
from synth.voice import exclaim


def filing():
    return master_loop(rubbing(1.2, 8, 2600, 4200, grain=0.9))


def dabbing_dry():
    return master_loop(rubbing(1.8, 6, 700, 1500, grain=0.5))


def spreading_mask():
    return master_loop(rubbing(2, 4, 380, 950, grain=0.3) + 0.6 * close_loop(bubbles(2, 10, 300, 520, seed=3), 2))


def hand_shower():
    water = noise(2.5, 3400, 1.8) * flutter(2.5, 40, 0.3)
    return master_loop(0.7 * water + close_loop(bubbles(2.5, 80, 500, 1700, seed=4), 2.5))


def small_brush():
    return master(fade(rubbing(1.15, 4, 1600, 3000, grain=0.5), 0.05, 0.12), Loudness.TOOL)


def clipper():
    snap = mix(click(3000, 0.025), 0.7 * metal("A6", 0.1), 0.5 * woodblock("A5", 0.04))
    return master(mix(0.3 * click(1800), (0.035, snap)), Loudness.ACTION)


def icon_appears():
    return master(mix(boop(0.11, "G4", "D5", "E5"), (0.05, 0.4 * kalimba("E6", 0.2))), Loudness.TAP)


def glitter():
    return master(reverb(mix(chime("A6"), sparkle(0.45, 8, seed=6)), 0.25, 0.5), Loudness.ACTION)


def assets():
    yield Sound("Kemfo_broom1.mp3", filing)
    yield Sound("XJ_cotton_rub.mp3", dabbing_dry)
    yield Sound("cream_Zovri.mp3", spreading_mask)
    yield Sound("shower.mp3", hand_shower)
    yield Sound("broom2.mp3", small_brush)
    yield Sound("nail_clippercopy.mp3", clipper)
    yield Sound("button_press.mp3", icon_appears)
    yield Sound("mini_particles.mp3", glitter)
    yield Sound("amezing.mp3", exclaim, "Amazing!", (2, (7, 12), (5, 0)), 0.85)
    yield Sound("excellent_app 3.mp3", exclaim, "Excellent!", ((9, 11), (7, 5), (4, 0)), 0.9)
    yield Sound("you_are_very telented copy.mp3", exclaim, "You are very talented!",
                ((4, 7), 4, (3, 5), (4, 3), (8, 11), (5, 3), (1, -1)), 1)
