"""One skeleton for both contestants: the tailor's model, and her rival, whose slots cover hers when they are shown."""

from dataclasses import replace

from baker import Skeleton, Slot
from kit import face, figure, motifs
from kit.draw import both_sides, clipped, flat, place
from kit.figure import on_head, pair
from kit.locks import combing, hair, lock
from kit.palette import BLUE, FAIR, VIOLET, WHITE, darker
from kit.paths import oval
from kit.tailoring import day_clothes

from . import model

SKIN, HAIR = FAIR, "#f0b23e"
PONYTAIL = ("M40-206C60-320 230-316 268-176C292-84 246-10 268 76C284 140 306 196 262 268C262 240 254 222 242 210"
            "C246 270 216 316 164 334C190 290 178 250 158 204C126 130 150 40 140-60Z")
SWEPT_FRINGE = "M58-214C-20-262-150-214-178-84C-186-40-174-6-152 22C-148-20-136-50-112-72C-50-76 30-100 66-150Z"
TUCKED_SIDE = "M50-220C124-220 186-140 178-50C176-22 166 0 152 20C148-50 112-110 54-146Z"


def _ponytail():
    flow = [[(70, -230), (190, -270), (258, -140), (246, 20), (278, 180)],
            [(90, -190), (150, -190), (176, -80), (166, 100), (186, 300)]]
    nape = hair(oval(0, 10, 158, 130), darker(HAIR, 0.25))
    return nape + hair(PONYTAIL, HAIR, combing(flow, 4, HAIR))


def _hair():
    shadow = clipped(place(flat(SWEPT_FRINGE, face.skin_shadow(SKIN), 0.7), 0, 11), figure.HEAD)
    sweep = [[(50, -212), (-70, -210), (-156, -110), (-160, 0)], [(56, -160), (0, -116), (-80, -92), (-146, -40)]]
    tuck = [[(64, -210), (150, -150), (166, -20)], [(62, -160), (124, -106), (154, -20)]]
    wisps = both_sides(lock([(158, -60), (146, 0), (148, 56), (132, 108)], 22, HAIR))
    stud = place(motifs.pearl(WHITE), *face.EARLOBE, 0.26)
    return (shadow + hair(TUCKED_SIDE, HAIR, combing(tuck, 2, HAIR)) + hair(SWEPT_FRINGE, HAIR, combing(sweep, 4, HAIR))
            + wisps + both_sides(stud) + place(motifs.bow(VIOLET), 104, -210, 1.25, 28))


def _freckles():
    return both_sides("".join(flat(oval(*at, 3.4), face.skin_line(SKIN), 0.6) for at in ((58, 60), (78, 68), (96, 56))))


def _rival():
    """Her slots, by the name of the model's slot that they follow."""
    return {
        "hair_back": [Slot("ponytail", "hair", on_head(_ponytail()))],
        "right_leg": pair("left_leg", "right_leg", "leg", figure.leg(SKIN)),
        "right_hand": pair("left_arm", "right_arm", "arm", figure.upper_arm(SKIN)),
        "body": [Slot("body", "torso", figure.torso(SKIN) + day_clothes())],
        "right_hand_3": [*pair("left_forearm", "right_forearm", "forearm", figure.forearm(SKIN)),
                         *pair("left_hand", "right_hand", "hand", figure.hand(SKIN))],
        "hair": [*figure.face_slots(SKIN, BLUE, darker(HAIR, 0.45)),
                 Slot("hair", "head", on_head(_freckles() + _hair()))],
    }


def _slots():
    rival = _rival()
    for slot in model.slots():
        yield slot
        yield from (replace(cover, name=f"rival_{cover.name}", alpha=0) for cover in rival.get(slot.name, ()))


def _wave(name, duration):
    """The figure's greeting, from rest and back to rest, because the contest plays it once between two others."""
    def from_rest(keys, *rest):
        return [(0, *rest), *((duration * 0.16 + time * 0.68, *value) for time, *value in keys), (duration, *rest)]

    wave = figure.greeting(name, duration)
    for bone in ("left_arm", "left_forearm", "left_hand"):
        wave.rotate[bone] = from_rest(wave.rotate[bone], 0)
    wave.scale["left_hand"] = from_rest(wave.scale["left_hand"], 1, 1)
    return wave


def assets():
    # The contest plays these at 0.3 of their speed.
    animations = [figure.idle("normal"), _wave("hy", 0.9), figure.delight("dress")]
    for animation in animations:  # the rival blinks earlier, so that the two never shut their eyes together
        animation.show["rival_eye_blink"] = [(time * 0.6, shut) for time, shut in animation.show["eye_blink"]]
    yield Skeleton("dress_design_c", (0, 0), figure.BONES, _slots(), animations)
