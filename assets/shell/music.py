"""The game's tune, in C major: a skipping verse played twice, a singing bridge, the verse again and a lullaby turn."""

from functools import lru_cache
from typing import NamedTuple

import numpy as np

from baker.sounds import SAMPLE_RATE, Sound
from synth.core import close_loop, hertz, mix
from synth.filters import reverb_loop
from synth.instruments import bass, bell, chord, drum, flute, marimba, pad, pluck, shaker, woodblock
from synth.master import Loudness, master_loop

BEAT = 24000 / SAMPLE_RATE  # about 110 a minute; a round number of samples keeps the long transforms quick
SWING = 0.57  # the share of a beat that its first eighth takes
EIGHTHS_PER_BAR = 8

# The bass's root and fifth, and the notes that are strummed.
CHORDS = {
    "C": ("C3", "G2", "G3 C4 E4 G4"),
    "C7": ("C3", "E3", "Bb3 C4 E4 G4"),
    "Dm": ("D3", "A2", "A3 D4 F4 A4"),
    "Em": ("E3", "B2", "G3 B3 E4 G4"),
    "F": ("F2", "C3", "A3 C4 F4 A4"),
    "G": ("G2", "D3", "G3 B3 D4 G4"),
    "G7": ("G2", "B2", "G3 B3 D4 F4"),
    "Am": ("A2", "E3", "A3 C4 E4 A4"),
}

# A bar is its chord (or one for each half) and its eight eighths: "-" holds a note and "." rests.
OPENING = [
    ("C", "E5 G5 G5 E5 C6 - - G5"),
    ("Am", "A5 - G5 E5 C5 - . ."),
    ("F", "C5 F5 F5 C5 A5 - - F5"),
    ("G", "G5 - E5 C5 D5 - . ."),
    ("C", "E5 G5 G5 E5 C6 - - G5"),
    ("Am", "A5 B5 C6 A5 E5 - - G5"),
]
QUESTION = OPENING + [
    ("Dm", "F5 - A5 F5 D5 - E5 F5"),
    ("G G7", "G5 - D5 - . . C5 D5"),
]
ANSWER = OPENING + [
    ("F G7", "A5 - F5 A5 G5 - B4 D5"),
    ("C", "C5 - - - . . . ."),
]
BRIDGE = [
    ("F", "A4 - C5 - F5 - - E5"),
    ("G", "D5 - - - G5 - F5 -"),
    ("Em", "E5 - - D5 B4 - D5 -"),
    ("Am C7", "C5 - - - E5 - G5 -"),
    ("F", "A5 - - G5 F5 - A5 -"),
    ("C Am", "G5 - E5 - C5 - E5 -"),
    ("Dm", "F5 - - E5 D5 - A5 -"),
    ("G G7", "G5 - - - - - . ."),
]
LULLABY = [
    ("Am", "E6 - C6 - A5 - C6 -"),
    ("Em", "B5 - G5 - E5 - - -"),
    ("F", "A5 - C6 - F6 - E6 -"),
    ("G G7", "D6 - B5 - G5 - F5 D5"),
]


class Section(NamedTuple):
    bars: list
    leads: tuple
    strummed: bool
    drums: bool


FORM = [
    Section(QUESTION, ("marimba",), strummed=True, drums=False),
    Section(ANSWER, ("marimba", "high bell"), strummed=True, drums=True),
    Section(BRIDGE, ("flute",), strummed=False, drums=True),
    Section(ANSWER, ("marimba", "flute", "high bell"), strummed=True, drums=True),
    Section(LULLABY, ("bell",), strummed=False, drums=False),
]

LEADS = {
    "marimba": lambda pitch, seconds: marimba(pitch, 0.8 + seconds),
    "flute": lambda pitch, seconds: flute(pitch, seconds + 0.05),
    "bell": lambda pitch, seconds: bell(pitch, 1.8),
    "high bell": lambda pitch, seconds: bell(2 * hertz(pitch), 1.1),
}

# Each player's strength, and place from left (-1) to right (1).
PLAYERS = {
    "marimba": (1.0, -0.1),
    "flute": (0.5, 0.15),
    "bell": (0.68, 0.2),
    "high bell": (0.16, 0.5),
    "strings": (0.3, -0.45),
    "pad": (0.2, 0.35),
    "bass": (0.6, 0),
    "drum": (0.35, 0),
    "block": (0.16, -0.6),
    "shaker": (0.13, 0.6),
}

STRUMS = {0: 0.6, 2: 1, 3: 0.5, 5: 0.65, 6: 0.9}  # eighth: strength
ARPEGGIO = (0, 1, 2, 3, 1, 2, 3, 2)
STRING_DELAY = 0.011


def moment(eighth):
    """Seconds from the start of a bar."""
    return (eighth // 2 + SWING * (eighth % 2)) * BEAT


@lru_cache(maxsize=None)
def played(instrument, *arguments):
    return instrument(*arguments)


def melody(section, line):
    steps = line.split()
    if len(steps) != EIGHTHS_PER_BAR:
        raise ValueError(f'"{line}" does not fill a bar')
    for eighth, pitch in enumerate(steps):
        if pitch not in "-.":
            end = next((later for later in range(eighth + 1, len(steps)) if steps[later] != "-"), len(steps))
            strength = (0.8 if eighth % 2 else 1) * len(section.leads) ** -0.25
            for lead in section.leads:
                yield lead, eighth, strength * played(LEADS[lead], pitch, moment(end) - moment(eighth))


def strum(pitches, upwards):
    strings = pitches.split()[::-1 if upwards else 1]
    return mix(*((index * STRING_DELAY, pluck(pitch, 0.7)) for index, pitch in enumerate(strings))) / 1.6


def harmony(section, symbols):
    first, second = CHORDS[symbols.split()[0]], CHORDS[symbols.split()[-1]]
    for eighth in range(EIGHTHS_PER_BAR):
        pitches = (first if eighth < 4 else second)[2]
        if not section.strummed:
            yield "strings", eighth, 1.2 * played(pluck, pitches.split()[ARPEGGIO[eighth]], 1.4)
        elif eighth in STRUMS:
            yield "strings", eighth, STRUMS[eighth] * played(strum, pitches, eighth % 2)
    if first is second:
        yield "pad", 0, played(chord, pad, first[2], 4.5 * BEAT)
    else:
        yield "pad", 0, played(chord, pad, first[2], 2.4 * BEAT)
        yield "pad", 4, played(chord, pad, second[2], 2.4 * BEAT)
    yield "bass", 0, played(bass, first[0], 1.5 * BEAT)
    yield "bass", 4, 0.85 * played(bass, second[1 if first is second else 0], 1.7 * BEAT)
    if section.drums:
        yield "bass", 3, 0.55 * played(bass, first[0], 0.4 * BEAT)


def percussion(section):
    if section.strummed or section.drums:
        for eighth in range(EIGHTHS_PER_BAR):
            yield "shaker", eighth, (1 if eighth % 2 else 0.6) * played(shaker, eighth)
    if section.drums:
        for eighth in (0, 4):
            yield "drum", eighth, played(drum, "C2")
            yield "block", eighth + 2, played(woodblock, "C6" if eighth else "G5")


def music():
    bars = [(section, *bar) for section in FORM for bar in section.bars]
    bar_length = moment(EIGHTHS_PER_BAR)
    notes = [(player, index * bar_length + moment(eighth), sound)
             for index, (section, symbols, line) in enumerate(bars)
             for player, eighth, sound in (*melody(section, line), *harmony(section, symbols), *percussion(section))]
    channels = []
    for seed, side in enumerate((-1, 1)):
        share = {player: strength * np.sqrt(1 + side * place) for player, (strength, place) in PLAYERS.items()}
        dry = mix(*((start, share[player] * sound) for player, start, sound in notes))
        channels.append(reverb_loop(close_loop(dry, len(bars) * bar_length), 0.22, 1.5, seed))
    return master_loop(np.column_stack(channels), Loudness.MUSIC)


def assets():
    yield Sound("new_bg_toch.mp3", music)
