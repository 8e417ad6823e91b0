"""Pitches, oscillators, envelopes and the laying of sounds on a time line."""

import numpy as np

from baker.sounds import SAMPLE_RATE

_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_HIGHEST_PARTIAL = 12000


def hertz(pitch):
    """The frequency of a note name such as "C5" or "Bb3". A number is a frequency already."""
    if not isinstance(pitch, str):
        return pitch
    semitone = _SEMITONES[pitch[0]] + {"": 0, "#": 1, "b": -1}[pitch[1:-1]] + 12 * int(pitch[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def gain(decibels):
    return 10 ** (decibels / 20)


def count(seconds):
    return round(seconds * SAMPLE_RATE)


def times(seconds):
    return np.arange(count(seconds)) / SAMPLE_RATE


def curve(seconds, *values):
    """Straight lines through `values`, which are spread evenly over the time."""
    return np.interp(np.linspace(0, 1, count(seconds)), np.linspace(0, 1, len(values)), values)


def glide(seconds, *pitches):
    """A frequency that slides through `pitches`."""
    return np.exp(curve(seconds, *(np.log(hertz(pitch)) for pitch in pitches)))


def wave(seconds, rate):
    """A slow sine in -1..1, for vibrato and tremolo."""
    return np.sin(2 * np.pi * rate * times(seconds))


def oscillator(frequency, harmonics=(1,)):
    """A tone that follows `frequency`, which has a value for each sample. `harmonics` are the partials' strengths."""
    phase = 2 * np.pi * (np.cumsum(frequency) - frequency[0]) / SAMPLE_RATE
    return sum(strength * np.sin(number * phase) for number, strength in enumerate(harmonics, 1)
               if strength and number * frequency.max() < _HIGHEST_PARTIAL)


def ring(pitch, seconds, modes, attack=0.002):
    """A struck body. Each mode is (frequency ratio, strength, share of `seconds` that it rings for)."""
    frequency, sound = hertz(pitch), np.zeros(count(seconds))
    for ratio, strength, share in modes:
        if ratio * frequency < _HIGHEST_PARTIAL:
            mode = wave(seconds * share, ratio * frequency) * decay(seconds * share, attack)
            sound[:len(mode)] += strength * mode
    return sound


def fade(sound, rise, fall):
    """`sound` with both ends eased to silence."""
    faded = np.array(sound, dtype=float)
    for end, seconds in ((faded, rise), (faded[::-1], fall)):
        length = min(count(seconds), len(faded))
        end[:length] *= np.sin(np.linspace(0, np.pi / 2, length)) ** 2
    return faded


def decay(seconds, attack=0.002):
    """The envelope of a blow: a quick rise, then a fall of about 50 dB that ends in silence."""
    return fade(np.exp(-5.5 * times(seconds) / seconds), attack, seconds / 5)


def swell(seconds, peak=0.5):
    """A smooth hill whose top comes after the share `peak` of the time."""
    return fade(np.ones(count(seconds)), seconds * peak, seconds * (1 - peak))


def mix(*parts):
    """The sum of `parts`, each a sound that starts at once or a pair (start, sound)."""
    placed = [(count(part[0]), part[1]) if isinstance(part, tuple) else (0, part) for part in parts]
    total = np.zeros(max(start + len(sound) for start, sound in placed))
    for start, sound in placed:
        total[start:start + len(sound)] += sound
    return total


def run(instrument, pitches, step, *arguments):
    """The notes named in `pitches`, one every `step`."""
    return mix(*((index * step, instrument(pitch, *arguments)) for index, pitch in enumerate(pitches.split())))


def scatter(grain, seconds, number, seed):
    """`number` sounds from `grain(chance)`, of random strength, spread irregularly but without clumps."""
    chance = np.random.default_rng(seed)
    return mix(*(((index + chance.random()) * seconds / number, chance.uniform(0.3, 1) * grain(chance))
                 for index in range(number)))


def close_loop(sound, seconds):
    """Exactly `seconds` of sound, with whatever rings on after the end wrapped round to the start."""
    length = count(seconds)
    return np.pad(sound, (0, -len(sound) % length)).reshape(-1, length).sum(axis=0)
