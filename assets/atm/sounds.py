"""The cash machine."""

from baker.sounds import Sound
from synth.core import mix, run
from synth.foley import click, whoosh
from synth.instruments import chord, horn, kalimba, woodblock
from synth.master import Loudness, master
from synth.voice import exclaim

# The voice climbs as the count runs down.
COUNTDOWN = [(4, "Four!", (4, 1)), (3, "Three!", (5, 2)), (2, "Two!", (7, 4)), (1, "One!", (10, 4))]


def big_button():
    press = mix(woodblock("G4", 0.07), 0.6 * click(1600, 0.02))
    return master(mix(press, (0.06, 0.4 * run(horn, "C5 G5", 0.1, 0.12))), Loudness.ACTION)


def card_arrives():
    return master(mix(whoosh(0.55, 600, 1700, 1200), (0.35, 0.5 * chord(kalimba, "E5 A5", 0.4))), Loudness.TAP)


def assets():
    yield Sound("machine_button.mp3", big_button)
    yield Sound("tool_plate_come_go.mp3", card_arrives)
    for number, word, tune in COUNTDOWN:
        yield Sound(f"{number}.mp3", exclaim, word, (tune,))
