"""Cleaning and mending the shop."""

from baker.sounds import Sound
from synth.core import close_loop, fade, glide, mix, oscillator, run, scatter, swell, wave
from synth.filters import flutter, reverb
from synth.foley import bubble, bubbles, click, crackle, metal, motor, rubbing, stroke, whoosh
from synth.instruments import bell, boop, chime, chord, drum, marimba, woodblock
from synth.master import Loudness, master, master_loop


def switched_on():
    return master(fade(oscillator(glide(0.16, "A5"), (1, 0, 0.12)), 0.008, 0.04), Loudness.TAP)


def wooden_knock():
    return master(mix(woodblock("C5", 0.14), 0.5 * drum("G3", 0.08)), Loudness.TAP)


def star_earned():
    return master(reverb(mix(run(bell, "C6 G6", 0.1), (0.2, chord(chime, "C7 E7", 0.8)))), Loudness.REWARD)


def glue_squeezed():
    ooze = oscillator(glide(0.5, 190, 330, 250) * flutter(0.5, 22, 0.18), (1, 0.6, 0.3, 0.12)) * swell(0.5)
    return master(mix(0.4 * ooze, 0.4 * stroke(0.5, (600, 1300), grain=1.2), (0.46, bubble("G4", 0.1))), Loudness.TOOL)


def marbles():
    glass = scatter(lambda chance: woodblock(chance.uniform(1900, 3600), 0.04), 1.5, 46, seed=1)
    return master(fade(mix(glass, 0.12 * stroke(1.5, (500, 400), grain=1)), 0.01, 0.7), Loudness.ACTION)


def lands_in_bin():
    bounces = ((start, strength * metal("E4", 0.45)) for start, strength in ((0, 1), (0.14, 0.45), (0.23, 0.2)))
    return master(mix(drum("G3"), 0.5 * click(1500, 0.03), *bounces), Loudness.ACTION)


def fits_in_place():
    return master(reverb(mix(bubble("E4", 0.09), (0.05, run(marimba, "A5 E6", 0.08))), 0.15, 0.4), Loudness.ACTION)


def wall_cleaner():
    suds = rubbing(2, 4, 500, 1300) + 0.5 * close_loop(bubbles(2, 26, 350, 1000, seed=5), 2)
    return master_loop(suds + 0.3 * motor(2, "G2", (0.5, 1, 0.6, 0.5, 0.2, 0.2), 0.02) * (1 + 0.3 * wave(2, 8)))


def tool_leaves():
    return master(mix(0.7 * whoosh(0.4, 1800, 450), 0.5 * boop(0.35, "E5", "G5", "G4")), Loudness.TOOL)


def tool_arrives():
    return master(mix(0.7 * whoosh(0.35, 450, 1800), 0.5 * boop(0.3, "G4", "G5"), (0.27, 0.8 * marimba("G5"))),
                  Loudness.ACTION)


def paper_rips():
    fibres = mix(stroke(0.6, (1300, 1900, 3600), grain=1.5), 1.2 * crackle(0.55, 60, 2400, seed=1))
    return master(fade(fibres, 0.03, 0.08), Loudness.ACTION)


def tossed():
    arc = oscillator(glide(0.48, "C5", "A5", "C6", "A5", "E5"), (1, 0.1)) * swell(0.48, 0.35)
    return master(mix(whoosh(0.25, 700, 2400, peak=0.3), 0.5 * arc), Loudness.TOOL)


def tap_turns():
    ratchet = run(woodblock, "G4 A4 G4 A4 C5 A4 C5 D5 C5 D5 E5 G5", 0.08, 0.06)
    return master(mix(ratchet, 0.1 * stroke(1, (400, 800), grain=1.2)), Loudness.ACTION)


def dusting():
    return master_loop(rubbing(1.5, 4, 1000, 2300, grain=0.8))


def assets():
    yield Sound("beep.mp3", switched_on)
    yield Sound("button_touch_Wood.mp3", wooden_knock)
    yield Sound("character give star.mp3", star_earned)
    yield Sound("Glue_Small.mp3", glue_squeezed)
    yield Sound("Marbles1.mp3", marbles)
    yield Sound("metaldrop.mp3", lands_in_bin)
    yield Sound("open_the_popup.mp3", fits_in_place)
    yield Sound("P031_wash_machine.mp3", wall_cleaner)
    yield Sound("Pachhu_gayu.mp3", tool_leaves)
    yield Sound("tool_aayu.mp3", tool_arrives)
    yield Sound("paper-rip.mp3", paper_rips)
    yield Sound("throw.mp3", tossed)
    yield Sound("Wood_Rotate.mp3", tap_turns)
    yield Sound("ZJ_towel_rub.mp3", dusting)
