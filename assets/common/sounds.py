"""Sounds that several activities share: panels, tools coming and going, picks and pop-ups."""

from baker.sounds import Sound
from synth.core import close_loop, fade, glide, mix, oscillator, run, swell, wave
from synth.filters import noise, reverb
from synth.foley import applause, bubble, bubbles, click, crackle, motor, rubbing, snip, spray, stroke, teeth, whoosh
from synth.instruments import bell, boop, chime, flute, kalimba, marimba, pluck, sparkle, woodblock
from synth.master import Loudness, master, master_loop
from synth.voice import exclaim


def rush():
    return master(whoosh(0.42, 400, 1900, 700), Loudness.TOOL)


def panel_slides_in():
    return master(mix(whoosh(0.4, 350, 1500, peak=0.65), (0.26, 0.7 * run(kalimba, "C5 G5", 0.08))), Loudness.ACTION)


def tools_fly_off():
    whistle = oscillator(glide(0.4, "G5", "A5", "C5")) * swell(0.4, 0.3)
    return master(mix(whoosh(0.45, 2000, 1200, 350, peak=0.3), 0.3 * whistle), Loudness.TOOL)


def tool_returns():
    return master(mix(run(marimba, "G5 E5", 0.1), 0.25 * whoosh(0.3, 1500, 600)), Loudness.TAP)


def tool_bounces_back():
    return master(mix(boop(0.16, "A5", "D5"), (0.17, 0.6 * boop(0.1, "E5", "C5", "C5"))), Loudness.TAP)


def tool_settles():
    return master(mix(0.4 * whoosh(0.3, 1700, 500), (0.12, run(kalimba, "A5 G5 E5", 0.08, 0.3))), Loudness.TAP)


def hair_dryer():
    air = noise(2, 750, 2.4) + 0.3 * noise(2, 2600)
    return master_loop(air * (1 + 0.08 * wave(2, 1)) + 0.16 * motor(2, "G3", (0.6, 1, 0.2, 0.45, 0, 0.15)))


def rubbing_cream():
    """The tattoo studio restarts it every 3.24 s and the shop loops it, so it is silent at the seam."""
    squelches = close_loop(bubbles(3.1, 22, 260, 620, seed=1), 3.24)
    return master_loop(fade(rubbing(3.24, 8, 450, 1200, grain=0.4) + 0.45 * squelches, 0.04, 0.08))


def lathering():
    foam = mix(0.8 * bubbles(2, 40, 600, 1900, seed=2), 0.4 * crackle(2, 70, 4000))
    return master_loop(0.6 * rubbing(2, 6, 900, 2000) + close_loop(foam, 2))


def trigger_spray():
    squirt = mix(0.8 * woodblock("E5", 0.04), (0.02, spray(0.3, 4200)))
    return master(mix(squirt, (0.4, 0.85 * squirt)), Loudness.TOOL, within=0.84)


def cutting():
    snips = ((0.04 + 0.3 * index, snip(pitch, index)) for index, pitch in enumerate(("E7", "D7", "E7", "C7")))
    return master_loop(close_loop(mix(*snips), 1.2))


def offer_opens():
    growing = mix(boop(0.2, "C4", "G4", "C5"), (0.16, 0.6 * run(bell, "E6 G6", 0.09, 0.6)))
    return master(reverb(growing, 0.15, 0.5), Loudness.ACTION)


def popup_opens():
    return master(reverb(mix(bubble("G4", 0.1), (0.04, run(kalimba, "E5 G5 C6", 0.05))), 0.15, 0.4), Loudness.ACTION)


def popup_closes():
    return master(mix(run(kalimba, "C6 G5 E5", 0.05, 0.25), (0.14, 0.8 * boop(0.1, "C5", "G4"))), Loudness.TAP)


def pick():
    return master(mix(kalimba("A5", 0.22), 0.6 * bubble("A4")), Loudness.TAP)


def round_tap():
    return master(mix(marimba("D5", 0.12), (0.035, marimba("A5", 0.2))), Loudness.TAP)


def light_touch():
    return master(mix(bubble("G5", 0.1), 0.4 * kalimba("C6", 0.15)), Loudness.TAP)


def turn_page():
    return master(mix(run(woodblock, "G5 D6", 0.06), 0.2 * whoosh(0.16, 1200, 3000)), Loudness.TAP)


def thumbnail_appears():
    return master(mix(boop(0.08, "E5", "C6"), (0.05, 0.7 * bell("C6", 0.2))), Loudness.TAP, within=0.25)


def twinkle():
    return master(reverb(run(chime, "E6 A6 G6 D7", 0.055), 0.2, 0.5), Loudness.ACTION)


def item_put_on():
    flourish = mix(run(pluck, "G5 A5 C6 E6", 0.035), 0.15 * whoosh(0.4, 2500, 6000), (0.14, 0.6 * bell("A6", 0.7)))
    return master(reverb(flourish, 0.2, 0.6), Loudness.REWARD)


def dot_reached():
    return master(mix(bubble("C5", 0.05), (0.015, marimba("C6", 0.17))), Loudness.TAP)


def magic_wand():
    return master(reverb(mix(run(chime, "C6 D6 E6 G6 A6 C7 D7 E7", 0.04), (0.33, sparkle(0.7, 11, seed=4))), 0.35),
                  Loudness.REWARD)


def shutter():
    opening = mix(click(3200, 0.03), 0.5 * woodblock("D6", 0.04))
    closing = mix(click(1900, 0.05), 0.6 * woodblock("G5", 0.05))
    return master(mix(opening, (0.09, closing), (0.18, 0.25 * teeth(0.22, 1300, 1900, 18))), Loudness.ACTION)


def card_drawn_in():
    rollers = fade(motor(0.6, "C3", (0.4, 1, 0.6, 0.5, 0.2, 0.2)) * (1 + 0.4 * wave(0.6, 24)), 0.05, 0.1)
    return master(mix(0.5 * stroke(0.2, (1500, 2800)), (0.12, 0.3 * rollers), (0.7, woodblock("G4")),
                      (0.8, 0.5 * run(flute, "G5 C6", 0.13, 0.16))), Loudness.ACTION)


def counting_notes():
    flicks = mix(*((0.02 + index / 12, click(2300 + 500 * (index % 2), 0.06, index)) for index in range(12)))
    return master_loop(close_loop(flicks, 1) + 0.04 * motor(1, "G3", (1, 0.6, 0.3)))


def clapping():
    return master(reverb(applause(2.6, 14, seed=2), 0.35, 0.6), Loudness.REWARD)


def assets():
    yield Sound("woosh.mp3", rush)
    yield Sound("panel_come.mp3", panel_slides_in)
    yield Sound("tool_fly_back.mp3", tools_fly_off)
    yield Sound("return_tool.mp3", tool_returns)
    yield Sound("tool_back.mp3", tool_bounces_back)
    yield Sound("general_tools_back_to_place.mp3", tool_settles)
    yield Sound("dryer.mp3", hair_dryer)
    yield Sound("rubbing_cream.mp3", rubbing_cream)
    yield Sound("rubbing_soap.mp3", lathering)
    yield Sound("cleaningSpray.mp3", trigger_spray)
    yield Sound("A_Scissor_Loop.mp3", cutting)
    yield Sound("pop_up_open.mp3", offer_opens)
    yield Sound("popup_open.mp3", popup_opens)
    yield Sound("popup_close.mp3", popup_closes)
    yield Sound("button_touch123k.mp3", pick)
    yield Sound("button_tap_new.mp3", round_tap)
    yield Sound("touch_.mp3", light_touch)
    yield Sound("arrow_tap.mp3", turn_page)
    yield Sound("Entry_SFX.mp3", thumbnail_appears)
    yield Sound("starTouch.mp3", twinkle)
    yield Sound("coloring_selected.mp3", item_put_on)
    yield Sound("Button_Drop_Sound.mp3", dot_reached)
    yield Sound("magical_stars.mp3", magic_wand)
    yield Sound("camera_capture.mp3", shutter)
    yield Sound("atmCardInsert.mp3", card_drawn_in)
    yield Sound("cashCount.mp3", counting_notes)
    yield Sound("Claping.mp3", clapping)
    yield Sound("beautiful.mp3", exclaim, "Beautiful!", ((6, 11), (6, 4), (2, -2)))
