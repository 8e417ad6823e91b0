#!/usr/bin/python3
"""Measures the baked sounds as a listener would hear them, and prints a line for each sound at fault.

Run as `bake.py check`, or as check.py [folder of baked files] [--all]. With --all, it prints every sound's figures.
"""

import importlib
import inspect
import re
import subprocess
import sys
import tempfile
import wave
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from statistics import median

import numpy as np

SOURCES = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(SOURCES))
sys.dont_write_bytecode = True

from baker.sounds import SAMPLE_RATE, Sound  # noqa: E402

PEAK_LIMIT = -1  # dB below full scale
# dB below full scale, for the first and last sample of a sound that plays once. The encoder rings a little ahead of
# a sharp attack, but that is hidden by the attack itself, which follows within a millisecond.
START_LIMIT, END_LIMIT = -40, -50
STEP_LIMIT = 8  # how far a jump between two samples may pass the usual slope about it
STEP_FLOOR = 0.005  # jumps smaller than this are not heard as clicks
DC_LIMIT = 0.002
EVENNESS = 4  # dB that a sound may stray from the median of its kind
LATE = 0.05  # seconds before a sound may first be heard
HEARD = -40  # dB below a sound's peak, where it is first heard
SILENT = -40  # dB below a sound's loudest moment, where it is taken to be silent
SPAN = 0.2  # seconds over which the ear sums what it hears
SILENT_SHARE = 0.5  # of a sound's time
# A voice is cut off if it is still this near its loudest just before the last 20 ms, over which the master fades it.
CUT_OFF, FADE = -20, 0.02


def decibels(value):
    return 20 * np.log10(np.maximum(value, 1e-10))


def kinds():
    """By file name, each sound's kind of loudness and whether it loops, as its source says."""
    found = {}
    for path in sorted(SOURCES.glob("*/*.py")):
        if path.parent.name != "baker" and "Sound(" in path.read_text():
            for asset in importlib.import_module(f"{path.parent.name}.{path.stem}").assets():
                if isinstance(asset, Sound):
                    text = inspect.getsource(asset.compose)
                    loudness = re.search(r"Loudness\.(\w+)", text)
                    found[asset.name] = (loudness[1] if loudness else "TOOL", "master_loop(" in text)
    return found


def decoded(path):
    """Floats in -1..1, a row for each channel, decoded as the game does: without the encoder's padding."""
    with tempfile.NamedTemporaryFile(suffix=".wav") as file:
        subprocess.run(["lame", "--quiet", "--decode", str(path), file.name], check=True)
        with wave.open(file.name) as recording:
            frames = np.frombuffer(recording.readframes(recording.getnframes()), "<i2")
            return frames.reshape(-1, recording.getnchannels()).T / 32768


def _moving_mean(values, length, loop):
    padded = np.pad(values, (length // 2, length - length // 2), "wrap" if loop else "constant")
    sums = np.concatenate(([0], np.cumsum(padded)))
    return (sums[length:] - sums[:-length])[:len(values)] / length


def _biquad_gain(frequencies, shelf):
    """The magnitude of the two filters with which the broadcast loudness measure weights what the ear hears."""
    centre, quality, boost = (1681.97, 0.70718, 4.0) if shelf else (38.1355, 0.50033, 0)
    w, z = 2 * np.pi * centre / SAMPLE_RATE, np.exp(-2j * np.pi * frequencies / SAMPLE_RATE)
    alpha, a, cos = np.sin(w) / (2 * quality), 10 ** (boost / 40), np.cos(w)
    if shelf:
        b = a * np.array([a + 1 + (a - 1) * cos + 2 * a ** 0.5 * alpha, -2 * (a - 1 + (a + 1) * cos),
                          a + 1 + (a - 1) * cos - 2 * a ** 0.5 * alpha])
        d = np.array([a + 1 - (a - 1) * cos + 2 * a ** 0.5 * alpha, 2 * (a - 1 - (a + 1) * cos),
                      a + 1 - (a - 1) * cos - 2 * a ** 0.5 * alpha])
    else:
        b, d = np.array([1 + cos, -2 - 2 * cos, 1 + cos]) / 2, np.array([1 + alpha, -2 * cos, 1 - alpha])
    return abs(np.polyval(b[::-1], z) / np.polyval(d[::-1], z))


def loudness(channels, loop):
    """The loudest 400 ms, weighted as the broadcast loudness measure weights it, in dB."""
    length = max(channels.shape[1], round(0.4 * SAMPLE_RATE))
    spectra = np.fft.rfft(channels, length)
    frequencies = np.fft.rfftfreq(length, 1 / SAMPLE_RATE)
    weighted = np.fft.irfft(spectra * _biquad_gain(frequencies, True) * _biquad_gain(frequencies, False), length)
    power = _moving_mean((weighted ** 2).sum(axis=0), round(0.4 * SAMPLE_RATE), loop)
    return 10 * np.log10(power.max() + 1e-20) - 0.691


def faults(samples, kind, loop):
    """What a listener would notice, with its figure."""
    found, mono = [], samples.mean(axis=0)
    peak = abs(samples).max()
    if peak == 0:
        return ["all silent"]
    if decibels(peak) > PEAK_LIMIT:
        found.append(f"peak {decibels(peak):.1f} dBFS")
    first, last = decibels(abs(samples[:, [0, -1]]).max(axis=0))
    if not loop and (first > START_LIMIT or last > END_LIMIT):
        found.append(f"ends on a step: first {samples[:, 0].max():+.4f}, last {samples[:, -1].max():+.4f}")
    for channel in samples:
        jumps = np.diff(channel, append=channel[:1]) if loop else np.diff(channel)
        usual = np.sqrt(_moving_mean(jumps ** 2, round(0.01 * SAMPLE_RATE), loop))
        steps = np.flatnonzero((abs(jumps) > STEP_LIMIT * usual) & (abs(jumps) > STEP_FLOOR))
        if steps.size:
            found.append(f"a step of {abs(jumps[steps]).max():.3f} at {steps[0] / SAMPLE_RATE:.3f} s")
            break
        if loop:
            bends = np.diff(np.concatenate((channel[-2:], channel[:2])), 2)
            usual = np.sqrt(np.mean(np.diff(channel, 2)[:round(0.01 * SAMPLE_RATE)] ** 2))
            if abs(bends).max() > STEP_LIMIT * usual and abs(bends).max() > STEP_FLOOR:
                found.append(f"the seam bends by {abs(bends).max():.3f}")
                break
    offset = abs(samples.mean(axis=1)).max()
    if offset > DC_LIMIT:
        found.append(f"DC offset {offset:.4f}")
    level = decibels(np.sqrt(_moving_mean(mono ** 2, round(SPAN * SAMPLE_RATE), loop)))
    if np.mean(level < level.max() + SILENT) > SILENT_SHARE:
        found.append(f"{np.mean(level < level.max() + SILENT):.0%} silent")
    level = decibels(np.sqrt(_moving_mean(mono ** 2, round(0.01 * SAMPLE_RATE), loop)))
    start = np.flatnonzero(abs(mono) > peak * 10 ** (HEARD / 20))[0] / SAMPLE_RATE
    if not loop and start > LATE:
        found.append(f"heard only after {start * 1000:.0f} ms")
    tail = level[-round((FADE + 0.005) * SAMPLE_RATE)] - level.max()
    if kind == "VOICE" and tail > CUT_OFF:
        found.append(f"cut off: {tail:.0f} dB from its loudest as it fades out")
    return found


def main(folder, everything):
    expected = kinds()
    paths = sorted(path for path in folder.iterdir() if path.suffix in (".mp3", ".ogg", ".wav"))
    with ThreadPoolExecutor() as pool:
        sounds = dict(zip((path.name for path in paths), pool.map(decoded, paths)))
    report = {name: [] if name in expected else ["made by no source"] for name in sounds}
    report.update({name: ["not baked"] for name in expected.keys() - sounds.keys()})
    heard = {name: loudness(samples, expected[name][1]) for name, samples in sounds.items() if name in expected}
    for name, samples in sounds.items():
        if name in expected:
            kind, loop = expected[name]
            report[name] += faults(samples, kind, loop)
            usual = median(heard[other] for other in heard if expected[other][0] == kind)
            if abs(heard[name] - usual) > EVENNESS:
                report[name].append(f"{heard[name] - usual:+.1f} dB from the median of {kind.lower()} sounds")
    for name, found in sorted(report.items()):
        if found or everything:
            kind, loop = expected.get(name, ("?", False))
            figures = f"{kind.lower()}{' loop' if loop else ''}, {sounds[name].shape[1] / SAMPLE_RATE:.2f} s, " \
                      f"{decibels(abs(sounds[name]).max()):.1f} dBFS peak, {heard.get(name, 0):.1f} dB loud" \
                      if name in sounds else ""
            print(f"{name}: {'; '.join(found) or 'fine'} ({figures})")
    return 1 if any(report.values()) else 0


if __name__ == "__main__":
    arguments = [argument for argument in sys.argv[1:] if argument != "--all"]
    sys.exit(main(Path(arguments[0]) if arguments else SOURCES.parent / "build" / "assets", "--all" in sys.argv))
