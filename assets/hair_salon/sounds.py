"""The hair salon's tools. All but the drop are loops."""

from baker.sounds import Sound
from synth.core import close_loop, mix, run
from synth.filters import flutter, noise, reverb
from synth.foley import bubble, bubbles, rubbing, spray, stroke, teeth
from synth.instruments import chime
from synth.master import Loudness, master, master_loop


def misting():
    puffs = mix((0.02, spray(0.45, 5000)), (0.52, 0.8 * spray(0.42, 4400)))
    return master_loop(close_loop(puffs, 1))


def rinsing():
    water = noise(3, 2400, 2.4) * flutter(3, 25, 0.3)
    return master_loop(water + close_loop(0.9 * bubbles(3, 170, 700, 2600), 3))


def combing():
    ticks = mix((0.05, teeth(0.45, 2200, 1500, 20)), (0.65, 0.8 * teeth(0.45, 2000, 1300, 18)))
    return master_loop(rubbing(1.2, 2, 1500, 2800) + 0.8 * close_loop(ticks, 1.2))


def shampoo_drop():
    drops = mix(0.25 * stroke(0.16, (500, 900)), (0.12, bubble("D5", 0.15)), (0.3, 0.45 * bubble("A5", 0.1)))
    return master(reverb(drops, 0.2, 0.4), Loudness.ACTION)


def painting_hair():
    glitter = run(chime, "E6 G6 A6 C7 A6 G6", 0.4, 0.7)
    return master_loop(rubbing(2.4, 6, 800, 1800, grain=0.3) + 0.25 * close_loop(glitter, 2.4))


def assets():
    yield Sound("Kemfo_spray.mp3", misting)
    yield Sound("shower_new_1.mp3", rinsing)
    yield Sound("brush_comb_hair1.mp3", combing)
    yield Sound("Kemfo_drop.mp3", shampoo_drop)
    yield Sound("JQ_color_paint.mp3", painting_hair)
