"""The pattern book and the tools of the tattoo studio."""

from baker.sounds import Sound
from synth.core import mix, run
from synth.filters import reverb
from synth.foley import click, crackle, stroke, whoosh
from synth.instruments import bell, pluck, sparkle, woodblock
from synth.master import Loudness, master


def page_turns():
    return master(mix(stroke(0.4, (1200, 3400, 1800), grain=1), 0.7 * crackle(0.3, 14, 3200), (0.35, click(700, 0.09))),
                  Loudness.ACTION)


def step_done():
    return master(reverb(mix(run(bell, "E6 D6 G6 C7", 0.08, 0.7), (0.25, 0.5 * sparkle(0.5, 9, seed=7)))),
                  Loudness.REWARD)


def picked_up():
    return master(mix(run(pluck, "D5 G5", 0.055, 0.3), 0.3 * click(1800)), Loudness.TAP)


def put_down():
    return master(mix(run(pluck, "G5 D5", 0.09, 0.3), (0.2, 0.7 * woodblock("G4"))), Loudness.TAP)


def tool_arrives():
    return master(mix(0.6 * whoosh(0.45, 500, 2200, peak=0.4), (0.16, run(pluck, "G4 D5 G5", 0.08))), Loudness.ACTION)


def assets():
    yield Sound("p7s_paper1.mp3", page_turns)
    yield Sound("ParticleSound.mp3", step_done)
    yield Sound("pick_up_tool.mp3", picked_up)
    yield Sound("tool_back_to_place.mp3", put_down)
    yield Sound("tool_come.mp3", tool_arrives)
