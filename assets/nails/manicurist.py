"""The manicurist, who sits across the table. She is drawn in the units of the kit's face, then put in her place."""

from baker import Animation, Bone, Skeleton, Slot
from kit import face, motifs
from kit.draw import both_sides, flat, line, place, solid
from kit.palette import BROWN, PINK, TEAL, WHITE, YELLOW, darker
from kit.paths import oval, symmetric, tapered

SKIN, HAIR = "#d99c6c", "#3d2436"
EYES_AT, SIZE = (507, 109), 0.245
ORIGIN = (503, 400)
STRETCH, SLOWING = 2, 0.1  # the game shows her at half height and a tenth of the speed


def _seated(art):
    x, y = _point(0, 0)
    return place(art, x, y, (SIZE, SIZE * STRETCH))


def _point(x, y):
    return EYES_AT[0] + x * SIZE, ORIGIN[1] + (EYES_AT[1] + y * SIZE - ORIGIN[1]) * STRETCH


def _back_hair():
    bob = symmetric("M0-236C150-236 214-130 208-10C204 70 244 120 226 190C210 250 130 262 70 240L0 240")
    waves = both_sides(line("M186 40C184 100 214 140 194 200M150 130Q170 180 140 226", "#6b4560", 7))
    return solid(bob, HAIR, 7, fill=HAIR, inside=waves)


def _body():
    neck = solid("M-50 150V250L-80 290 0 400 80 290 50 250V150Z", SKIN, 6, fill=SKIN, edge=face.skin_line(SKIN),
                 inside=flat(oval(0, 170, 80, 66), face.skin_shadow(SKIN)))
    tunic = solid(symmetric("M0 340Q50 320 66 246C120 266 230 262 256 350L290 600L0 600"), TEAL, 7, depth=14)
    collar = both_sides(solid("M0 340Q50 316 62 240L108 258C116 350 50 384 0 340Z", WHITE, 6, edge="#8fb9c4"))
    return neck + tunic + collar + motifs.gold(oval(0, 384, 11), 4)


def _head():
    fringe = ("M-168 10C-196-140-110-232 0-232S196-140 168 10C150-60 104-92 56-150 10-96-110-104-168 10Z")
    lights = (flat(tapered([(-130, -110), (-70, -176), (10, -196)], [0, 20, 0]), "#8a5c7c")
              + line("M40-170C-10-124-90-124-140-56M76-160Q130-120 154-56", "#6b4560", 6))
    earrings = both_sides(place(motifs.pearl(), *face.EARLOBE, 0.3))
    return (face.face(SKIN, darker(BROWN, 0.2), HAIR) + earrings + solid(fringe, HAIR, 7, fill=HAIR, inside=lights)
            + place(motifs.flower(PINK, YELLOW, 6), 136, -140, 1.3))


def _keys(*keys):
    return [(seconds * SLOWING, *values) for seconds, *values in keys]


def assets():
    bones = [Bone("body", _point(0, 560)), Bone("head", _point(0, 200), "body")]
    slots = [
        Slot("back hair", "head", _seated(_back_hair())),
        Slot("body", "body", _seated(_body())),
        Slot("head", "head", _seated(_head())),
        Slot("eyelids", "head", _seated(face.closed_eyes(SKIN)), shown=False),
    ]
    normal = Animation(
        "normal", 8 * SLOWING,
        move={"body": _keys((0, 0, 0), (2, 1.5, 4), (4, 0, 0), (6, -1.5, 4), (8, 0, 0)),
              "head": _keys((0, 0, 0), (2, 1.5, 1), (6, -1.5, 1), (8, 0, 0))},
        show={"eyelids": _keys((0, False), (2.6, True), (2.75, False), (6.4, True), (6.55, False))})
    yield Skeleton("photo_shoot", ORIGIN, bones, slots, [normal])
