"""The barber's tools. Those that repeat end before the game starts them again."""

from baker.sounds import Sound
from synth.core import mix, run
from synth.filters import flutter, noise
from synth.foley import bubbles, motor, snip, spray, stroke, teeth
from synth.instruments import bell, woodblock
from synth.master import Loudness, master, master_loop


def trimmer():
    buzz = motor(1.5, "C3", (0.5, 1, 0.7, 0.6, 0.35, 0.35, 0.15, 0.2, 0.1, 0.1, 0.05, 0.06))
    return master_loop(buzz + 0.25 * noise(1.5, 3200) * (1 + motor(1.5, "C3", (0.8,))))


def comb():
    return master(mix(teeth(0.38, 1300, 2300, 22), 0.16 * stroke(0.42, (1800, 3000))), Loudness.TOOL, within=0.47)


def scissors():
    return master(mix(snip("G7"), (0.17, 0.2 * stroke(0.1, (4200, 2600)))), Loudness.TOOL, within=0.29)


def foam_can():
    froth = spray(0.88, 2400) * flutter(0.88, 45, 0.7)
    return master(mix(froth, (0.1, 0.5 * bubbles(0.7, 22, 900, 2200))), Loudness.TOOL, within=0.94)


def straightener():
    return master(mix(0.8 * woodblock("A5", 0.04), stroke(0.38, (3400, 1700), grain=0.3)), Loudness.TOOL, within=0.39)


def waiting_clock():
    """Ticks through the wait, and rings just before the game stops it at 6 s."""
    ticking = run(woodblock, "C6 G5 " * 8, 1 / 3)
    return master(mix(ticking, (5.3, 0.5 * bell("C7", 0.7))), Loudness.ACTION, within=6)


def assets():
    yield Sound("trimmer_sd.mp3", trimmer)
    yield Sound("comb.mp3", comb)
    yield Sound("scissor2.mp3", scissors)
    yield Sound("deodorant-spray-1.mp3", foam_can)
    yield Sound("Kemfo_brush_brushing_hair.mp3", straightener)
    yield Sound("clocksound.mp3", waiting_clock)
