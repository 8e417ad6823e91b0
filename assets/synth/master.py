"""The last step of every sound: it is levelled by how loud it seems, and its peaks are held down.

The game plays the music at a tenth of the effects' volume. So the music is mastered as loud as it will go, and the
effects far lower: the tune is still heard under them, and several can overlap without clipping.
"""

from enum import IntEnum

import numpy as np

from synth.core import count, fade, gain
from synth.filters import filtered, high_pass

_EFFECT_CEILING = gain(-11)
_MUSIC_CEILING = gain(-1.3)
_INAUDIBLE = gain(-50)  # relative to a sound's own peak
_HEARING_SPAN = 0.2  # the ear sums a sound over about this long


class Loudness(IntEnum):
    """How loud the loudest moment of each kind of sound is, in weighted decibels below full scale."""

    MUSIC = -8
    VOICE = -21
    FANFARE = -23
    REWARD = -25
    ACTION = -27
    TAP = -28
    TOOL = -29


def _moving_average(values, length):
    """Centred, and circular so that it suits loops."""
    sums = np.cumsum(np.pad(values, (length // 2 + 1, (length - 1) // 2), "wrap"))
    return (sums[length:] - sums[:-length]) / length


def _loudest_moment(channels):
    """The ear is less keen on bass, and about 4 dB keener above 2 kHz."""
    weights = high_pass(80), lambda frequency: 1 + 0.58 * high_pass(1700)(frequency)
    power = np.mean([filtered(channel, *weights) ** 2 for channel in channels], axis=0)
    span = count(_HEARING_SPAN)
    return np.sqrt(_moving_average(np.pad(power, (0, span)), span).max())


def _limited(channels, ceiling):
    """Turns the sound down smoothly for some milliseconds about each peak that would pass the ceiling."""
    allowed, reach = ceiling / np.maximum(abs(channels).max(axis=0), ceiling), 1
    while reach < count(0.004):
        allowed = np.minimum(allowed, np.minimum(np.roll(allowed, reach), np.roll(allowed, -reach)))
        reach *= 2
    return channels * _moving_average(_moving_average(allowed, reach - 1), reach - 1)


def master_loop(sound, loudness=Loudness.TOOL):
    """Levels a closed loop, one channel or two columns, and keeps its length."""
    channels = np.atleast_2d(sound.T)
    channels = channels - channels.mean(axis=1, keepdims=True)
    ceiling = _MUSIC_CEILING if loudness is Loudness.MUSIC else _EFFECT_CEILING
    return _limited(channels * gain(loudness) / _loudest_moment(channels), ceiling).T.squeeze()


def master(sound, loudness, within=None):
    """Levels a sound that plays once. It ends where it has died away, or is faded out `within` that many seconds."""
    end = np.flatnonzero(abs(sound) > _INAUDIBLE * abs(sound).max())[-1]
    if within:
        end = min(end, count(within))
    levelled = master_loop(np.pad(sound[:end], (0, count(_HEARING_SPAN))), loudness)
    return fade(levelled[:end], 0.0005, 0.02)
