"""The skeleton of the girl at the mirror, who wears every item in a slot of its own."""

from baker.skeletons import Animation, Bone, Skeleton, Slot
from kit import face, motifs
from kit.draw import both_sides, clipped, flat, glow, line, place, radial, solid
from kit.palette import FAIR, PINK, TEAL, WHITE, darker, lighter
from kit.paths import oval, symmetric

from . import hair, looks

SKIN, SHADE = FAIR, "#f2b596"
ORIGIN = (525, 773)
EYES, SCALE = (539, 348), 1.12  # where the face's own units lie on the canvas
CHEEK, MOUTH_Y = (90, 72), 120
HEAD = symmetric("M0-194C104-194 156-122 154-14C153 62 136 110 86 154Q40 192 0 192")


def _at(x, y):
    return EYES[0] + x * SCALE, EYES[1] + y * SCALE


def _slot(name, bone, art, alpha=1):
    return Slot(name, bone, place(art, *EYES, SCALE), alpha)


def _family(first, stem, bone, items):
    """Only the first item is worn to begin with."""
    return [_slot(first if number == 1 else f"{stem}{number}", bone, art, int(number == 1))
            for number, art in enumerate(items, 1)]


def _body():
    chest = symmetric("M0 150L46 150C44 200 44 226 70 240Q110 256 150 264L150 350L0 350")
    shade = flat("M-60 150H60V190Q0 244-60 190Z", SHADE)
    collarbones = both_sides(line("M16 262Q40 252 66 256", face.skin_line(SKIN), 2, 0.5))
    dots = "".join(flat(oval(x + y % 40, y, 3), WHITE, 0.5) for x in range(-240, 240, 40) for y in range(270, 400, 20))
    cloth = lighter(TEAL, 0.08)
    bodice = symmetric("M0 306C44 306 80 280 92 246Q130 252 164 266L160 396L0 396")
    sleeve = solid("M146 260C196 254 228 300 226 352Q224 380 208 396H152Q168 330 146 260Z", cloth, depth=9,
                   inside=dots + line("M160 272Q190 296 192 340", darker(cloth), 2.5, 0.6))
    frill = "".join(solid(oval(x, y, 15), WHITE, 2, edge="#b9a8d6")
                    for x, y in ((100, 258), (89, 278), (72, 296), (50, 309), (25, 316)))
    neckline = symmetric("M0 300C42 300 74 276 86 244L100 247C88 286 48 314 0 314")
    beads = "".join(place(motifs.pearl(), x, 268 - (x / 54) ** 2 * 38, 0.13) for x in (52, 44, 34, 23, 12))
    return (solid(chest, SKIN, 3.2, fill=SKIN, inside=shade + collarbones, edge=face.skin_line(SKIN))
            + solid(bodice, cloth, depth=8, inside=dots) + both_sides(sleeve + frill)
            + solid(neckline, WHITE, 2, edge="#b9a8d6") + place(motifs.bow(PINK), 0, 322, 0.5)
            + both_sides(beads) + place(motifs.heart(), 0, 274, 0.22))


def _head():
    modelling = (hair.fringe_shadow() + glow(-10, -84, 70, 34, WHITE, 0.3) + glow(0, 169, 22, 9, WHITE, 0.35)
                 + face.cheeks(opacity=0.22)
                 + glow(0, 85, 18, 6, SHADE) + glow(0, 66, 22, 16, "#ff9c8f", 0.3)
                 + glow(0, 154, 24, 6, SHADE) + glow(-1, 36, 6, 28, WHITE, 0.45))
    paint = radial((0.6, SKIN), (1, "#fbc4a6"), centre=(0.5, 0.45), radius=0.6)
    skin = solid(HEAD, SKIN, 3.2, fill=paint, edge=face.skin_line(SKIN))
    crease = face.on_both_eyes(line("M-34-20C-18-42 18-46 40-26", face.skin_line(SKIN), 1.8, 0.55))
    return face.ears(SKIN) + skin + clipped(modelling, HEAD) + crease + face.nose(SKIN)


def _earring(side):
    drop = line("M0 0V16", motifs.GOLD_EDGE, 2.5) + place(solid(motifs.DROP, PINK, 7, depth=9), 0, 32, 0.36)
    return place(drop + motifs.sparkle(-3, 36, 5) + motifs.gold(oval(0, 0, 6), 2), side * 158, 62)


def _blushes():
    return [_slot(f"Blus{number}", "head", face.on_both_eyes(looks.eye_shadow(shadow))
                  + clipped(both_sides(place(cheek, *CHEEK)), HEAD), 0)
            for number, (shadow, cheek) in enumerate(looks.BLUSHES, 1)]


SIDES = {"left": -1, "right": 1}
BONES = [
    Bone("body", ORIGIN),
    Bone("head", _at(0, 190), "body"),
    Bone("eyes", _at(0, 9), "head"),
    Bone("lashes", _at(0, 9), "head"),
    Bone("brows", _at(0, face.BROW_Y), "head"),
    Bone("mouth", _at(0, MOUTH_Y), "head"),
    *(Bone(f"{name}_hair", _at(side * 140, -60), "head") for name, side in SIDES.items()),
    *(Bone(f"{name}_earring", _at(side * 158, 62), "head") for name, side in SIDES.items()),
]


def _slots():
    yield _slot("nape", "head", hair.nape())
    yield from (_slot(f"{name}_waves", f"{name}_hair", hair.waves(side)) for name, side in SIDES.items())
    yield _slot("body", "body", _body())
    yield from (_slot(f"{name}_curl", f"{name}_hair", hair.curl(side)) for name, side in SIDES.items())
    yield _slot("head", "head", _head())
    yield from _blushes()
    yield _slot("eye_whites", "eyes", face.eye_whites(SKIN))
    yield from _family("eye_ball", "Ball", "eyes", map(looks.iris, range(10)))
    yield from (Slot(f"Blink_Shadow{number}", "head", "", 0) for number in range(1, 11))
    yield from _family("eye_brow", "eye_brow", "brows",
                       (face.on_both_eyes(place(brow, 0, face.BROW_Y - 5)) for brow in looks.BROWS))
    yield from _family("Lass1", "Lass", "lashes", map(face.on_both_eyes, looks.LASHES))
    yield from _family("normal", "lip", "mouth", (place(lips, 0, MOUTH_Y) for lips in looks.LIPS))
    yield _slot("fringe", "head", hair.fringe() + hair.flowers())
    yield from (_slot(f"{name}_earring", f"{name}_earring", _earring(side)) for name, side in SIDES.items())


def _blinks(shut):
    """The eyes flatten to nothing while the lashes turn over, so whichever pair is worn closes with them."""
    keys = [key for start in (1.7, 4.6) for key in ((start, 1, 1), (start + 0.09, 1, shut), (start + 0.16, 1, shut),
                                                    (start + 0.28, 1, 1))]
    return [(0, 1, 1), *keys, (6, 1, 1)]


def _sway(degrees):
    return [(0, 0), (1.5, degrees), (4.5, -degrees), (6, 0)]


IDLE = Animation(
    "normal", 6,
    rotate={"head": _sway(1.6), **{f"{name}_hair": _sway(-1.4) for name in SIDES},
            **{f"{name}_earring": _sway(-9) for name in SIDES}},
    move={"body": [(0, 0, 0), (1.5, 0, 3), (3, 0, 0), (4.5, 0, 3), (6, 0, 0)],
          "brows": [(0, 0, 0), (2.6, 0, 0), (3, 0, 4), (3.8, 0, 4), (4.2, 0, 0), (6, 0, 0)]},
    scale={"eyes": _blinks(0), "lashes": _blinks(-0.5),
           "mouth": [(0, 1, 1), (2.6, 1, 1), (3, 1.07, 1.03), (3.8, 1.07, 1.03), (4.2, 1, 1), (6, 1, 1)]})


def assets():
    yield Skeleton("make-up", ORIGIN, BONES, _slots(), [IDLE])
