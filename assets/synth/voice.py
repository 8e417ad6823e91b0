"""A cheerful young voice: flite speaks on one note, and each period of its speech is then respaced to follow a tune."""

import subprocess
import tempfile
import wave as wave_file

import numpy as np

from synth.core import SAMPLE_RATE, count, fade
from synth.filters import band_pass, filtered, high_pass, low_pass, reverb
from synth.master import Loudness, master

_MONOTONE = 200  # the note that flite is asked for
_HOME_NOTE = 220  # tunes count their semitones from here
_VOWEL_INITIALS = "aeiou"


def _flite(text, pace):
    """The samples, their rate, and the (start, end) of each vowel in seconds."""
    settings = {"int_f0_target_mean": _MONOTONE, "int_f0_target_stddev": 0, "duration_stretch": 1 / pace}
    options = [word for name, value in settings.items() for word in ("--setf", f"{name}={value}")]
    with tempfile.NamedTemporaryFile(suffix=".wav") as file:
        listing = subprocess.run(["flite", "-voice", "slt", *options, "-psdur", "-t", text, "-o", file.name],
                                 check=True, capture_output=True, text=True).stdout
        with wave_file.open(file.name) as speech:
            samples, rate = np.frombuffer(speech.readframes(speech.getnframes()), "<i2") / 32768, speech.getframerate()
    phones, ends = zip(*(entry.split(":") for entry in listing.split()))
    spans = zip(phones[1:], map(float, ends), map(float, ends[1:]))
    since_last_phone = np.arange(len(samples)) / rate - float(ends[-2])
    samples *= np.interp(since_last_phone, (-0.01, 0.05), (1, 0))  # flite hums on into the closing pause
    return samples, rate, [(start, end) for phone, start, end in spans if phone[0] in _VOWEL_INITIALS]


def _pulses(speech, period):
    """Where each period of the speech is strongest."""
    energy = filtered(speech ** 2, low_pass(1.5 * SAMPLE_RATE / period, 3))
    slack, pulses = period // 8, [2 * period]
    while pulses[-1] + 4 * period < len(speech):
        first = pulses[-1] + period - slack
        pulses.append(first + int(np.argmax(energy[first:first + 2 * slack + 1])))
    return np.array(pulses)


def _retuned(speech, period, frequency_at):
    """Overlaps and adds single periods at a new spacing, which changes the pitch and keeps the vowels."""
    pulses, window = _pulses(speech, period), np.hanning(2 * period)
    tuned, position = np.zeros(len(speech)), float(pulses[0])
    while position < pulses[-1]:
        source, target = pulses[np.argmin(abs(pulses - position))], round(position)
        tuned[target - period:target + period] += speech[source - period:source + period] * window
        position += SAMPLE_RATE / frequency_at(position / SAMPLE_RATE)
    # Hissed consonants have no periods and would buzz, so they pass unchanged.
    hum, whole = (filtered(part ** 2, low_pass(40)) for part in (filtered(speech, low_pass(1200, 4)), speech))
    voiced = filtered(np.clip(hum / (abs(whole) + 1e-9) * 3 - 0.3, 0, 1), low_pass(30))
    return voiced * tuned + (1 - voiced) * speech


def speak(text, tune, pace=0.95, youth=1.0):
    """`tune` has an entry for each vowel: its height in semitones, or (from, to). `youth` shrinks the throat."""
    samples, rate, vowels = _flite(text, pace / youth)
    if len(vowels) != len(tune):
        raise ValueError(f'"{text}" has {len(vowels)} vowels, but its tune has {len(tune)}')
    length = count(len(samples) / rate / youth)
    speech = np.fft.irfft(np.fft.rfft(samples), length) * length / len(samples)
    moments = np.ravel(vowels) / youth + np.tile((0.015, -0.015), len(vowels))
    heights = np.ravel([np.broadcast_to(entry, 2) for entry in tune])

    def frequency_at(moment):
        nearby = np.interp(moment + np.linspace(-0.03, 0.03, 5), moments, heights)
        return _HOME_NOTE * 2 ** (nearby.mean() / 12)

    speech = _retuned(speech, round(SAMPLE_RATE / (_MONOTONE * youth)), frequency_at)
    speech = filtered(speech, high_pass(260), lambda frequency: 1 + 1.5 * band_pass(3500, 2)(frequency))
    heard = np.flatnonzero(abs(speech) > 0.015 * abs(speech).max())
    return fade(speech[max(heard[0] - count(0.02), 0):heard[-1] + count(0.03)], 0.015, 0.04) / abs(speech).max()


def exclaim(text, tune, pace=0.95):
    """A finished spoken line."""
    return master(reverb(speak(text, tune, pace), 0.08, 0.3), Loudness.VOICE)
