"""Beads and charms."""

from baker.sounds import Sound
from synth.core import mix, run
from synth.filters import reverb
from synth.foley import crackle, whoosh
from synth.instruments import chime, chord, woodblock
from synth.master import Loudness, master


def slides_in():
    return master(mix(0.4 * whoosh(0.25, 800, 2800, peak=0.7), (0.15, run(chime, "D6 G6", 0.06, 0.35))), Loudness.TAP)


def bead_set():
    return master(reverb(mix(woodblock("E6", 0.05), (0.05, chord(chime, "C6 G6", 0.5))), 0.15, 0.4), Loudness.ACTION)


def bead_removed():
    shards = run(chime, "E7 C7 A6 E6", 0.045, 0.15)
    return master(mix(crackle(0.06, 6, 2400), 0.6 * woodblock("D5"), (0.04, 0.35 * shards)), Loudness.ACTION)


def assets():
    yield Sound("Entry_SFX_1.mp3", slides_in)
    yield Sound("ZJ_Put_Sound.mp3", bead_set)
    yield Sound("ZK_Crack.mp3", bead_removed)
