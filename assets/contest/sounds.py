"""The winner's fanfare."""

from baker.sounds import Sound
from synth.core import mix, run
from synth.filters import reverb
from synth.instruments import chord, drum, horn, sparkle
from synth.master import Loudness, master
from synth.voice import speak


def winner():
    call = mix(run(horn, "G4 C5 E5", 0.13, 0.13), (0.39, horn("G5", 0.24)), (0.65, horn("E5", 0.12)))
    finish = mix(chord(horn, "E5 G5 C6", 0.9), 0.8 * drum("C3", 0.4), 0.5 * sparkle(0.9, 12, seed=5))
    shout = speak("Yes!", ((12, 5),), 0.8)
    return master(reverb(mix(call, (0.78, finish), (1.55, 1.6 * shout))), Loudness.FANFARE)


def assets():
    yield Sound("winner_yes.mp3", winner)
