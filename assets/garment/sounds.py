"""The dressmaker's pencil."""

from baker.sounds import Sound
from synth.foley import rubbing
from synth.master import master_loop


def pencil():
    return master_loop(rubbing(1.6, 8, 2000, 3600, grain=1.1) + 0.3 * rubbing(1.6, 8, 500, 700, grain=1.1))


def assets():
    yield Sound("Pencil.mp3", pencil)
