"""The buttons of the menus, the coins and the celebrations."""

from baker.sounds import Sound
from synth.core import mix, run
from synth.filters import reverb
from synth.foley import applause, bubble, click, metal
from synth.instruments import bell, boop, chime, chord, marimba, pad, pluck, sparkle, woodblock
from synth.master import Loudness, master
from synth.voice import speak


def choose():
    return master(reverb(mix(run(marimba, "G5 C6", 0.07), (0.07, 0.3 * chime("G6", 0.3))), 0.15, 0.4), Loudness.ACTION)


def button():
    return master(mix(boop(0.09, "C5", "G5", "G5"), 0.4 * marimba("G5", 0.18)), Loudness.TAP)


def start_playing():
    harp = run(pluck, "C5 E5 G5 A5 C6 E6", 0.045, 0.8)
    return master(reverb(mix(harp, (0.27, bell("G6")), (0.3, 0.5 * sparkle(0.5, 8, seed=1)))), Loudness.REWARD)


def plain_click():
    return master(mix(woodblock("A5", 0.12), 0.3 * click()), Loudness.TAP)


def tap():
    return master(mix(marimba("E5", 0.22), 0.4 * bubble("E5")), Loudness.TAP)


def coin():
    """Short, because coins follow each other every 0.15 s."""
    clink = mix(0.25 * metal("G7", 0.05), 0.6 * chime("G6", 0.12), (0.04, chime("C7", 0.32)))
    return master(clink, Loudness.TAP)


def step_done():
    """High and quick, to stay clear of the praise that is spoken over it."""
    return master(reverb(mix(run(bell, "G5 C6 E6 G6", 0.07), (0.28, 0.4 * sparkle(0.4, 6, seed=2)))), Loudness.REWARD)


def celebration():
    harp = run(pluck, "C4 G4 C5 D5 E5 G5 A5 C6 D6 E6", 0.04, 0.9)
    glow = mix(chord(bell, "C6 E6 G6 C7", 1.6), 0.5 * chord(pad, "C5 E5 G5", 1.4), 0.7 * sparkle(1.3, 20, seed=3))
    return master(reverb(mix(0.7 * harp, (0.4, glow)), 0.3, 1.1), Loudness.FANFARE)


def cheering_children():
    children = [  # start, words, tune, pace, youth
        (0.00, "Yay!", ((7, 11),), 0.4, 1.2),
        (0.05, "Hooray!", (2, (9, 5)), 0.5, 1.12),
        (0.11, "Yay!", ((12, 7),), 0.33, 1.3),
        (0.18, "Yeah!", ((4, 8),), 0.36, 1.08),
        (0.45, "Woo hoo!", ((7, 12), (14, 9)), 0.6, 1.24),
        (0.70, "Yay!", ((10, 4),), 0.35, 1.17),
        (0.95, "Hooray!", (5, (12, 7)), 0.55, 1.27),
    ]
    shouts = mix(*((start, speak(*line)) for start, *line in children))
    return master(reverb(mix(shouts, 0.5 * applause(2.8, 12, seed=1)), 0.4), Loudness.FANFARE)


def assets():
    yield Sound("bottom_icon_click.mp3", choose)
    yield Sound("button_touch.mp3", button)
    yield Sound("particals sound 2_FINAL.mp3", start_playing)
    yield Sound("genral_click.mp3", plain_click)
    yield Sound("tapbutton.mp3", tap)
    yield Sound("QX_Coin Collect.mp3", coin)
    yield Sound("tool_complete.mp3", step_done)
    yield Sound("VQ_Full_Screen.mp3", celebration)
    yield Sound("cheer.mp3", cheering_children)
