"""The customer in her cape, in the face's own units, and the way hair is laid over her."""

from baker import cut
from kit import face, motifs
from kit.draw import both_sides, clipped, flat, glow, line, masked, place, solid, tiles
from kit.palette import PINK, VIOLET, WHITE, darker, lighter
from kit.paths import oval, rounded, symmetric

SKIN, LIPS, CAPE_COLOUR = "#efb98c", "#ee6f88", "#9a74e6"
EYES, SCALE = (515, 342), 0.85  # where the face's own units lie on the canvas

HEAD = symmetric("M0-194C104-194 156-122 154-14C153 64 138 108 90 150Q44 186 0 186")
EAR = "M146-2C178-26 192 24 168 58Q156 72 140 68Z"
NECK = symmetric("M0 150L45 150C43 190 44 214 54 240L0 260")
COLLAR = symmetric("M0 228Q36 228 52 210Q66 214 68 238Q44 262 0 262")
CAPE = symmetric("M0 240L62 232C96 256 160 258 196 292C240 336 262 440 282 540L0 540")


def on_canvas(art):
    return place(art, *EYES, SCALE)


def behind_her(art):
    """Hair is one picture in front of the girl, so what hangs behind her has her shape cut out of it."""
    shape = "".join(flat(part, "#000") + line(part, "#000", 2.6) for part in (HEAD, EAR, NECK, COLLAR, CAPE))
    box = -340, -360, 680, 920
    return masked(art, flat(rounded(*box), WHITE) + both_sides(shape), box)


def shadow_on_face(d):
    return clipped(place(flat(d, "#a8503c", 0.24), 0, 10), HEAD)


def _cape():
    blossom = "".join(flat(oval(x, y, 5), WHITE, 0.4) for x, y in ((0, -6), (6, -2), (4, 5), (-4, 5), (-6, -2)))
    pattern = tiles(place(blossom, 18, 18) + place(blossom, 58, 58, 0.8) + flat(oval(58, 18, 2.5), WHITE, 0.5), 80, 80)
    folds = both_sides(flat("M150 330Q196 420 200 540H176Q180 420 150 330Z", darker(CAPE_COLOUR), 0.35)
                       + flat("M70 350Q96 440 92 540H76Q84 440 70 350Z", darker(CAPE_COLOUR), 0.25))
    scallops = "".join(solid(oval(x, y, 22), WHITE, 2.5, edge="#b9a8d6") + flat(oval(x * 1.05, y + 8, 3.5), CAPE_COLOUR)
                       for x, y in ((84, 262), (56, 280), (20, 288)))
    return (solid(CAPE, CAPE_COLOUR, 3.5, depth=12, inside=flat(CAPE, pattern) + folds) + both_sides(scallops)
            + solid(symmetric("M0 240L62 232L88 250Q60 286 0 290"), WHITE, 0))


def _smile():
    lips = symmetric("M0-7Q9-13 20-11Q40-10 55-19C48 18 24 36 0 36")
    opening = symmetric("M0 0Q30 0 52-16C42 12 22 25 0 25")
    inside = flat("M-56-20H56V-4Q0 26-56-4Z", WHITE) + flat(oval(0, 28, 22, 11), "#f58a9a")
    dimples = both_sides(line("M51-24Q59-22 61-14", face.skin_line(SKIN), 2.6, 0.8))
    return (flat(lips, LIPS) + solid(opening, LIPS, 1.8, fill="#8a2a44", inside=inside, edge=darker(LIPS, 0.35))
            + line("M-10 30Q0 32 10 30", WHITE, 2.4, 0.55) + dimples)


def portrait():
    edge = face.skin_line(SKIN)
    neck = solid(NECK, SKIN, 3.2, fill=SKIN, edge=edge,
                 inside=flat("M-60 150H60V180Q0 230-60 180Z", face.skin_shadow(SKIN)))
    collar = solid(COLLAR, lighter(VIOLET, 0.1), depth=4) + place(motifs.bow(PINK), 0, 266, 0.62)
    freckles = both_sides(flat(oval(62, 56, 2.2) + oval(76, 63, 2.2) + oval(88, 55, 2.2), edge, 0.55))
    crease = face.on_both_eyes(line("M-34-20C-18-42 18-46 40-26", edge, 1.8, 0.55))
    light = glow(-10, -84, 70, 34, WHITE, 0.22) + glow(-1, 36, 6, 28, WHITE, 0.35) + glow(0, 165, 22, 9, WHITE, 0.25)
    return (_cape() + neck + collar + face.ears(SKIN) + both_sides(place(motifs.pearl(), 161, 58, 0.16))
            + face.head(SKIN, HEAD) + light + face.cheeks(opacity=0.5) + freckles + crease
            + face.eyes("#3f9e5a", SKIN) + place(face.brows("#5a3020"), 0, -4) + place(face.nose(SKIN), 0, -8)
            + place(_smile(), 0, 112))


def assets():
    for name, art in (("hair", portrait()), ("blink", face.closed_eyes(SKIN))):
        yield cut(f"HairSalonCharecter_{name}.png", on_canvas(art), (512, 346), (500, 700))
