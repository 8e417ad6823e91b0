"""The customer's skeleton, and the thumbnails and lather that must match it."""

from baker import Animation, Bone, Skeleton, Slot, cut, piece
from kit.controls import tile_showing
from kit.draw import both_sides, fit, mirrored, place

from . import beards, earrings, features, haircuts

BETWEEN_EYES = (515, 356)
THUMBNAIL = (132, 86)

BEARD_SLOTS = ["beard_style_01", "Beard_style_02", "Beard_Style_03", "Beard_Style_04", "beard_Style_05",
               "beard_Style_06", "beard_Style_07", "beard_Style_08", "beard_Style_09"]
# By haircut, the slots that are drawn behind the head: name, bone, art.
BEHIND_HEAD = {
    6: [("hair_06_01", "head", haircuts.long_back()), ("hair_06_02", "left_lock", mirrored(haircuts.long_locks())),
        ("hair_06_03", "right_lock", haircuts.long_locks())],
    8: [("hair_08_01", "head", haircuts.top_knot())],
}
# Where the game puts each patch (y up), where its lather is drawn (y down), and its slant.
FOAM_PATCHES = [((624.7, 204.0), (618, 562), -20), ((429.1, 204.0), (424, 562), 20), ((530.9, 108.0), (522, 652), 0)]

IDLE = Animation(
    "Normal_animation", 6,
    rotate={"head": [(0, 0), (1.5, 0.9), (4.5, -0.9), (6, 0)],
            "left_lock": [(0, 0), (2, 1.5), (5, -1), (6, 0)],
            "right_lock": [(0, 0), (2, 1), (5, -1.5), (6, 0)]},
    move={"body": [(0, 0, 0), (1.5, 0, 3), (3, 0, 0), (4.5, 0, 3), (6, 0, 0)],
          "brows": [(0, 0, 0), (3.4, 0, 0), (3.7, 0, 6), (4.4, 0, 6), (4.8, 0, 0), (6, 0, 0)]},
    show={"eyelids": [(0, False), (2, True), (2.13, False), (5.3, True), (5.43, False)]})


def _bone(name, x, y, parent):
    return Bone(name, (BETWEEN_EYES[0] + x, BETWEEN_EYES[1] + y), parent)


def _slot(name, art, bone="head", **options):
    return Slot(name, bone, place(art, *BETWEEN_EYES), **options)


def _slots():
    yield _slot("Hair_Back_side_09", haircuts.mane())
    for parts in BEHIND_HEAD.values():
        yield from (_slot(name, art, bone, alpha=0) for name, bone, art in parts)
    yield _slot("shoulders", features.shoulders(), "body")
    yield _slot("head", features.head())
    yield _slot("eyelids", features.eyelids(), shown=False)
    yield from (Slot(mood, "head", "", alpha=0) for mood in ("angery", "Happy", "Sed"))
    yield _slot("skin_dark_part", features.grime())
    yield _slot("Black_mask", features.clay_mask(), alpha=0)
    yield _slot("brows", features.brows(), "brows")
    yield _slot("scissor_beard_hair", beards.overgrown_ends())
    yield _slot("Beard_style_00", beards.groomed())
    yield _slot("bead_wash_and_dryer", beards.wet(), alpha=0)
    yield _slot("statner_beard", beards.fluffy(), alpha=0)
    yield _slot("Trimmer_hair", beards.whiskers())
    yield _slot("comb_hair", beards.tangles())
    yield from (_slot(name, art, alpha=0) for name, art in zip(BEARD_SLOTS, beards.STYLES))
    for number, art in enumerate(haircuts.STYLES, 1):
        yield _slot(f"hair_0{number}", art, alpha=int(number == 1))
    for number, art in enumerate(earrings.STYLES, 1):
        yield _slot(f"0{number}_earring", both_sides(place(art, *features.EARLOBE, 1.15)), alpha=0)


def portrait(haircut=1, beard=""):
    """His head in one piece."""
    behind = "".join(art for _, _, art in BEHIND_HEAD.get(haircut, []))
    return behind + features.head() + features.brows() + beard + haircuts.STYLES[haircut - 1]


def _thumbnail(name, art):
    return piece(name, tile_showing(art, *THUMBNAIL, "#d9f3f0", 16), THUMBNAIL)


def assets():
    bones = [_bone("body", 0, 412, "root"), _bone("head", 0, 200, "body"), _bone("brows", 0, -60, "head"),
             _bone("left_lock", -168, -60, "head"), _bone("right_lock", 168, -60, "head")]
    yield Skeleton("Beard_men_animation", (0, 1.2), bones, _slots(), [IDLE])

    for number, beard in enumerate(beards.STYLES, 1):
        yield _thumbnail(f"BVL_thumb_beard_0{number}.png", place(portrait(beard=beard), 0, -40, 0.235))
    for number in range(1, len(haircuts.STYLES) + 1):
        yield _thumbnail(f"BVL_thumb_hair_0{number}.png", place(portrait(number), 0, 29, 0.22))
    for number, earring in enumerate(earrings.STYLES, 1):
        yield _thumbnail(f"BVL_thumb_earring_0{number}.png", both_sides(place(fit(earring, 46, 66), 28)))

    for number, (at, centre, angle) in enumerate(FOAM_PATCHES, 1):
        yield cut(f"BVL_foam_0{number}.png", place(beards.foam(number), *centre, 1, angle), at, (204, 184))
