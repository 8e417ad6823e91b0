"""Pitched instruments, each called as `instrument(pitch, seconds)`, and light percussion.

The music is in C major. Effects keep to its pentatonic notes (C, D, E, G, A), which suit every chord of it.
"""

import numpy as np

from synth.core import curve, decay, fade, glide, hertz, mix, oscillator, ring, scatter, wave
from synth.filters import noise

HIGH_NOTES = "C6 D6 E6 G6 A6 C7 D7 E7 G7".split()


def bell(pitch, seconds=0.9):
    return ring(pitch, seconds, [(1, 1, 1), (2, 0.25, 0.6), (3, 0.1, 0.35), (4.2, 0.06, 0.15), (5.4, 0.03, 0.08)])


def chime(pitch, seconds=0.5):
    """A small glassy bar. Its twin mode beats against the first, which makes it shimmer."""
    return ring(pitch, seconds, [(1, 0.75, 1), (1.004, 0.25, 1), (2.76, 0.12, 0.3)], attack=0.001)


def marimba(pitch, seconds=0.35):
    return ring(pitch, seconds, [(1, 1, 1), (2, 0.08, 0.5), (4, 0.3, 0.3), (9.9, 0.05, 0.08)])


def kalimba(pitch, seconds=0.4):
    return ring(pitch, seconds, [(1, 1, 1), (2, 0.18, 0.6), (3, 0.08, 0.4), (5.9, 0.15, 0.1)])


def pluck(pitch, seconds=0.6):
    """A soft string plucked a fifth of the way along; its upper partials die first."""
    modes = [(n, np.sin(n * np.pi / 5) / n ** 1.4 / 0.6, n ** -0.6) for n in range(1, 10)]
    return ring(pitch, seconds, modes, attack=0.003)


def bass(pitch, seconds):
    """Rich in low harmonics, so that a small speaker still carries its line."""
    tone = oscillator(glide(seconds, pitch), (1, 0.6, 0.3, 0.12, 0.05))
    return fade(tone * np.exp(curve(seconds, 0, -1.4)), 0.008, 0.08) * 0.7


def flute(pitch, seconds):
    vibrato = 1 + 0.005 * wave(seconds, 5.2) * curve(seconds, 0, 0.7, 1)
    tone = oscillator(hertz(pitch) * vibrato, (1, 0.22, 0.1, 0.03)) + 0.03 * noise(seconds, 2 * hertz(pitch))
    return fade(tone * curve(seconds, 0.9, 1, 0.75), 0.04, 0.1)


def horn(pitch, seconds):
    """A toy trumpet, which brightens as it is blown."""
    frequency = hertz(pitch) * (1 + 0.004 * wave(seconds, 6))
    blow = fade(curve(seconds, 1, 0.85, 0.7), 0.03, seconds / 3)
    return 0.6 * (blow * oscillator(frequency, (1, 0.5)) + blow ** 2 * oscillator(frequency, (0, 0, 0.4, 0.22, 0.1)))


def pad(pitch, seconds):
    voices = sum(oscillator(glide(seconds, hertz(pitch) * detune), (1, 0.3, 0.12)) * strength
                 for detune, strength in ((0.997, 0.25), (1, 0.5), (1.004, 0.25)))
    return fade(voices, seconds / 4, seconds / 3)


def boop(seconds, *pitches):
    """A round, rubbery note that slides through `pitches`."""
    return oscillator(glide(seconds, *pitches), (1, 0.15, 0.04)) * np.sqrt(fade(decay(seconds, 0.006), 0.004, 0.02))


def woodblock(pitch, seconds=0.09):
    return ring(pitch, seconds, [(1, 1, 1), (1.58, 0.4, 0.6), (2.57, 0.3, 0.4), (4.1, 0.12, 0.25)], attack=0.0006)


def drum(pitch=110, seconds=0.16):
    """A soft thud."""
    return oscillator(glide(seconds, 1.7 * hertz(pitch), pitch, pitch, pitch), (1, 0.3, 0.1)) * decay(seconds)


def shaker(seed=0):
    return noise(0.09, 6000, 1, seed) * decay(0.09, attack=0.014)


def sparkle(seconds, number, seed=0):
    """A shower of high chimes that dies away."""
    shower = scatter(lambda chance: chime(HIGH_NOTES[chance.integers(3, 9)], 0.35), seconds, number, seed)
    return shower * np.linspace(1, 0.25, len(shower))


def chord(instrument, pitches, seconds):
    notes = pitches.split()
    return mix(*(instrument(pitch, seconds) for pitch in notes)) / np.sqrt(len(notes))
