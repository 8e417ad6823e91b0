"""Filters, noise and reverb. All work on the spectrum and treat a sound as a circle, so a loop stays closed."""

import numpy as np

from synth.core import SAMPLE_RATE, count, decay, glide, hertz

_HISS_LIMIT = 7500  # noise above this is harsh on a tablet's speaker


def low_pass(corner, order=2):
    return lambda frequency: 1 / np.sqrt(1 + (frequency / corner) ** (2 * order))


def high_pass(corner, order=2):
    return lambda frequency: 1 / np.sqrt(1 + (corner / frequency) ** (2 * order))


def band_pass(centre, octaves):
    return lambda frequency: np.exp(-2 * (np.log2(frequency / hertz(centre)) / octaves) ** 2)


def filtered(sound, *responses):
    frequency = np.maximum(np.fft.rfftfreq(len(sound), 1 / SAMPLE_RATE), 1)
    spectrum = np.fft.rfft(sound)
    for response in responses:
        spectrum *= response(frequency)
    return np.fft.irfft(spectrum, len(sound))


def noise(seconds, centre, octaves=1.5, seed=0):
    """A band of noise about as loud as a full sine. Equal arguments give equal noise."""
    white = np.random.default_rng([seed, round(hertz(centre))]).standard_normal(count(seconds))
    band = filtered(white, band_pass(centre, octaves), low_pass(_HISS_LIMIT, 3), lambda frequency: frequency ** -0.5)
    return 0.5 * band / band.std()


def swept_noise(seconds, centres, octaves=1.0, seed=0):
    """Noise whose band slides through `centres`, by fading from one fixed band to the next."""
    position = 3 * np.log2(glide(seconds, *centres))  # in thirds of an octave
    bands = range(int(position.min()), int(position.max()) + 2)
    return sum(noise(seconds, 2 ** (band / 3), octaves, seed) * np.sqrt(np.maximum(1 - abs(position - band), 0))
               for band in bands)


def flutter(seconds, rate, depth, seed=0):
    """A gain about 1 that wanders at random, some `rate` times a second."""
    return np.exp(depth * np.tanh(noise(seconds, rate, 2, seed)))


def reverb_loop(sound, wet, seconds, seed=0):
    """A loop in a soft room, whose echo runs on over the seam."""
    room = noise(seconds, 1200, 4, seed) * decay(seconds, attack=0.02)
    echo = np.fft.irfft(np.fft.rfft(sound) * np.fft.rfft(room, len(sound)), len(sound))
    return sound + echo * wet * sound.std() / echo.std()


def reverb(sound, wet=0.25, seconds=0.8):
    """`sound` in a soft room, lengthened by the echo."""
    return reverb_loop(np.pad(sound, (0, count(seconds))), wet, seconds)
