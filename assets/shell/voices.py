"""The words of praise. Each vowel has its height in semitones, or slides (from, to)."""

from baker.sounds import Sound
from synth.voice import exclaim

PRAISE = {
    "amazing.mp3": ("Amazing!", (0, (5, 10), (3, -2))),
    "awesome.mp3": ("Awesome!", ((5, 10), (2, -2))),
    "perfect.mp3": ("Perfect!", ((7, 10), (3, -1))),
    "fantastic.mp3": ("Fantastic!", ((2, 1), (7, 10), (2, -1))),
    "great.mp3": ("Great!", ((9, 1),), 0.85),
    "welldone.mp3": ("Well done!", ((2, 5), (10, 0)), 0.9),
    "wonderful.mp3": ("Wonderful!", ((5, 10), (6, 4), (2, -2))),
    "you_are_very_telented.mp3": ("You are very talented!", ((2, 4), 2, (5, 8), (6, 4), (7, 9), (4, 2), (0, -2)), 1),
    "you_have_got_skills.mp3": ("You have got skills!", ((3, 6), (4, 3), (2, 3), (10, 1))),
    "excellent.mp3": ("Excellent!", ((7, 10), (6, 4), (1, -2))),
}


def assets():
    for name, line in PRAISE.items():
        yield Sound(name, exclaim, *line)
