"""The noises of things: air, water, cloth, paper, blades, motors and hands."""

import numpy as np

from synth.core import close_loop, count, decay, fade, glide, hertz, mix, oscillator, ring, scatter, swell, wave
from synth.filters import flutter, noise, swept_noise


def click(centre=2500, seconds=0.015, seed=0):
    return noise(seconds, centre, 1.5, seed) * decay(seconds, attack=0.0005)


def whoosh(seconds, *centres, peak=0.45):
    return swept_noise(seconds, centres) * swell(seconds, peak)


def stroke(seconds, centres, grain=0.6, seed=0):
    """One pass of a cloth, brush or pencil. `grain` is how rough the surface is."""
    return swept_noise(seconds, centres, 1.4, seed) * flutter(seconds, 70, grain, seed) * swell(seconds, 0.4)


def rubbing(seconds, strokes, low, high, grain=0.6):
    """A loop of an even number of strokes to and fro, whose noise moves between `low` and `high`."""
    step = seconds / strokes
    to, fro = (low, high, 0.85 * high), (0.8 * high, 0.9 * high, low)
    return close_loop(mix(*((index * step, (0.7 if index % 2 else 1) * stroke(1.2 * step, fro if index % 2 else to,
                                                                              grain, index))
                            for index in range(strokes))), seconds)


def spray(seconds, centre):
    """A nozzle that opens sharply and tails off."""
    jet = noise(seconds, centre, 1.2) + 0.25 * noise(seconds, centre / 3)
    return fade(jet * flutter(seconds, 30, 0.15), 0.015, 0.55 * seconds)


def bubble(pitch, seconds=0.06):
    """A bubble's note rises as it nears the surface."""
    return oscillator(glide(seconds, pitch, 1.25 * hertz(pitch), 2 * hertz(pitch))) * decay(seconds)


def bubbles(seconds, number, low, high, seed=0):
    return scatter(lambda chance: bubble(low * (high / low) ** chance.random(), chance.uniform(0.03, 0.08)),
                   seconds, number, seed)


def crackle(seconds, number, centre, seed=0):
    """Tiny irregular clicks: foam, paper, grit."""
    return scatter(lambda chance: click(centre * chance.uniform(0.6, 1.5), 0.008, chance.integers(999)),
                   seconds, number, seed)


def teeth(seconds, first, last, number):
    """A comb or ratchet: even ticks whose pitch runs from `first` to `last`."""
    pitches, strengths = np.geomspace(first, last, number), np.hanning(number + 2)[1:]
    return mix(*((index * seconds / number, strengths[index] * ring(pitch, 0.02, [(1, 1, 1), (1.7, 0.4, 0.6)], 0.0005))
                 for index, pitch in enumerate(pitches)))


def metal(pitch, seconds):
    return ring(pitch, seconds, [(1, 1, 1), (1.5, 0.55, 0.8), (2.32, 0.45, 0.6), (3.17, 0.3, 0.4), (4.4, 0.15, 0.3)],
                attack=0.0006)


def snip(pitch, seed=0):
    """Blades slide together and meet."""
    blades = swept_noise(0.1, (2200, 5200), 0.8, seed) * flutter(0.1, 160, 0.7, seed) * swell(0.1, 0.8)
    return mix(0.5 * blades, (0.085, 0.5 * metal(pitch, 0.07)), (0.085, click(1400, 0.03, seed)))


def motor(seconds, pitch, harmonics, waver=0.004):
    """A loop of hum, tuned to the nearest frequency that fits a whole number of cycles."""
    frequency = round(hertz(pitch) * seconds) / seconds
    return oscillator(frequency * (1 + waver * wave(seconds, 3 / seconds)), harmonics)


def applause(seconds, people, seed=0):
    """Each person claps at a pace and with a tone of their own; all tire towards the end."""
    chance, claps = np.random.default_rng(seed), []
    for _ in range(people):
        pace, tone, nearness = chance.uniform(0.19, 0.3), chance.uniform(900, 2200), chance.uniform(0.35, 1)
        for start in np.arange(chance.uniform(0.02, 0.3), seconds, pace):
            claps.append((start + chance.uniform(-0.015, 0.015), nearness * click(tone, 0.05, chance.integers(999))))
    return fade(mix(*claps)[:count(seconds)], 0.1, seconds / 2)
