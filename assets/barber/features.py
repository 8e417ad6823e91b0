"""The customer without hair or beard, drawn about the point between his eyes."""

from kit import face, motifs
from kit.draw import both_sides, clipped, flat, glint, glow, gradient, line, place, solid
from kit.fabrics import upright_stripes
from kit.locks import hair
from kit.palette import BLUE, RED, TEAL, WHITE, darker, lighter
from kit.paths import oval, symmetric

SKIN, HAIR, CLAY = "#f7c59c", "#7d4424", "#8fdcae"
SKIN_LINE, SKIN_SHADOW = face.skin_line(SKIN), face.skin_shadow(SKIN)
HEAD = symmetric("M0-194C104-194 156-130 154-20C154 40 146 92 130 130C118 156 76 190 48 206Q28 215 0 215")
EARLOBE = (163, 58)
EYE_SCALE = 0.9


def _nose():
    wings = "M-21 50C-36 56-34 76-19 76Q-10 86 0 86T19 76C34 76 36 56 21 50"
    return (flat("M10-6C10 20 16 38 24 52L12 66C10 40 6 20 10-6Z", SKIN_SHADOW, 0.7)
            + flat(wings + "Z", gradient((0, SKIN, 0), (1, SKIN_SHADOW))) + line(wings, SKIN_LINE, 3.5)
            + flat(oval(-5, 59, 8, 5), WHITE, 0.55))


def mouth():
    inside = flat("M-52-20H52V8Q0 20-52 8Z", WHITE) + flat(oval(0, 37, 25, 14), "#f2778a")
    smile = solid("M-47-10Q0 4 47-10C38 42-38 42-47-10Z", SKIN, 3.2, fill="#8a2a44", inside=inside, edge="#a4523f")
    return place(smile + both_sides(line("M43-15Q51-13 53-6", SKIN_LINE, 3)), 0, 124)


def lips_in_beard():
    """The mouth and the skin round it, to lie on a beard."""
    bare = symmetric("M0 96L56 102C66 140 40 169 0 169")
    return solid(bare, SKIN, 3, fill=gradient(SKIN_SHADOW, SKIN), edge=darker(HAIR, 0.55)) + mouth()


def head():
    chin = line("M-15 166Q0 171 15 166", SKIN_LINE, 3, 0.6) + glow(0, 190, 30, 14, WHITE, 0.3)
    eyes = face.eyes(BLUE, SKIN, long_lashes=False) + face.on_both_eyes(line("M-28-27Q4-44 36-26", SKIN_LINE, 2.5, 0.6))
    return (place(face.ears(SKIN), scale=(1.03, 1)) + face.head(SKIN, HEAD) + face.cheeks("#ff8a7a", 0.4)
            + place(eyes, scale=EYE_SCALE) + _nose() + mouth() + chin)


def eyelids():
    lid = flat("M-49 13C-42-42 28-50 53-4 40 38-24 42-49 13Z", SKIN)
    lash = flat("M-45 8C-20 24 24 20 50-4 30 30-22 32-45 8Z", "#34192b")
    return place(face.on_both_eyes(lid + lash), scale=EYE_SCALE)


def brows():
    return both_sides(hair("M29-55Q24-63 31-70C52-82 78-83 93-76Q108-66 116-50C90-66 60-64 29-55Z", HAIR, depth=3))


def shoulders():
    """His neck and the striped cape."""
    neck = solid(symmetric("M0 120L76 120C74 190 76 230 88 262L0 300"), SKIN, 3.5, fill=SKIN, edge=SKIN_LINE,
                 inside=flat(oval(0, 170, 110, 72), SKIN_SHADOW))
    cape = symmetric("M0 270L86 240C130 270 214 276 254 312C286 342 300 390 308 440L0 440")
    stripes = flat(cape, upright_stripes(WHITE, 4, 26, opacity=0.35))
    creases = "M110 290Q170 350 178 440H160Q158 360 110 290ZM222 330Q250 380 252 440H238Q242 380 222 330Z"
    folds = both_sides(flat(creases, darker(TEAL, 0.3), 0.35))
    collar = solid(symmetric("M0 262Q54 260 82 226Q96 232 98 254Q62 294 0 294"), "#e9eef8", depth=4,
                   inside=line("M-92 242Q-58 278 0 278T92 242", RED, 4))
    return neck + solid(cape, TEAL, 3.5, inside=stripes + folds, depth=12) + collar


def grime():
    """Smudges and tired eyes."""
    smudge = "M-34-6C-30-22-10-14 0-20 14-26 36-16 32-2 42 10 20 20 6 15-8 24-22 14-30 14-42 10-40 0-34-6Z"
    mud = (flat(smudge, "#8b6a45", 0.55) + place(flat(smudge, "#6f5033", 0.4), 3, 1, 0.55, 170)
           + flat(oval(44, -14, 4) + oval(-44, 16, 3) + oval(36, 22, 2.5), "#6f5033", 0.6))
    patches = [(-84, 54, 0.8, 14), (92, 50, 0.7, 160), (70, -102, 0.55, 6), (-36, -104, 0.9, 186), (2, 44, 0.45, 70)]
    bags = both_sides(flat("M28 20Q66 46 104 12 98 48 62 46 40 44 28 20Z", "#8a6a9a", 0.4))
    return (clipped(glow(0, -10, 220, 190, "#9a8460", 0.16), HEAD) + bags
            + "".join(place(mud, *patch) for patch in patches))


def clay_mask():
    holes = oval(-66, -2, 50, 35) + oval(66, -2, 50, 35)
    outer = symmetric("M0-126C50-130 100-118 112-88C134-56 138-10 130 34C122 70 80 92 40 84Q20 92 0 90")
    strokes = both_sides(glint("M58 56Q88 62 110 42M70 70Q92 72 104 62M20-104Q52-112 80-100", 4, 0.55))
    return (f'<g fill-rule="evenodd">{flat(outer + holes, gradient(lighter(CLAY), CLAY))}</g>'
            + line(outer + holes, darker(CLAY, 0.25), 3) + strokes + glint("M-3 10V50", 6, 0.5)
            + line("M-21 50C-36 56-34 76-19 76Q-10 86 0 86T19 76C34 76 36 56 21 50", darker(CLAY, 0.3), 3.5)
            + motifs.sparkle(-92, 52, 10))
