"""The four children who come for ice cream. Each is drawn about the point between the eyes, at the size of kit.face."""

from collections import namedtuple

from baker import cut, piece
from kit import fabrics, face, motifs
from kit.draw import both_sides, clipped, flat, glint, line, place, rod, solid
from kit.palette import (BLUE, CREAM, DEEP, FAIR, GREEN, INK, ORANGE, PEACH, PINK, RED, TAN, TEAL, VIOLET, WHITE,
                         YELLOW, darker, lighter)
from kit.paths import oval, polar, rounded, symmetric

from .arms import LINE, SHOULDER, arm_on_hip, bare_arm, holding, open_hand, puffed_sleeve, short_sleeve, sleeved_arm

SCALE, EYE_LEVEL = 0.47, 246  # on the canvas
HEAD = symmetric("M0-194C108-194 158-120 157-10C160 90 104 166 0 168")
TORSO = symmetric("M0 196L48 190C70 202 100 204 114 226C130 262 112 330 114 400L128 620L0 620")
EYE_BAND = rounded(-146, -48, 292, 104, 30)

# The layers, from the back: the raised `arm`, `behind`, `body`, the face, `hair`. `lean` is in degrees.
Child = namedtuple("Child", "skin iris brow long_lashes mouth arm behind body hair lean")


def neck(skin, neckline="Q0 262-50 196"):
    return solid(f"M-42 130H42Q40 180 50 196{neckline}Q-40 180-42 130Z", skin, LINE, fill=face.skin_shadow(skin),
                 edge=face.skin_line(skin))


def shoulders(skin, sleeve):
    return arm_on_hip(skin, face.skin_line(skin)) + both_sides(sleeve)


def small_smile(skin):
    return line("M-38 120Q0 154 38 120M-44 122-34 114M44 122 34 114", darker(face.skin_line(skin), 0.3), 6)


def curls(x, y, radius, count):
    rim = [polar(radius, 360 * index / count, (x, y)) for index in range(count + 1)]
    bulge = radius * 3.6 / count
    return ("M{:.1f} {:.1f}".format(*rim[0]) + "".join(f"A{bulge} {bulge} 0 0 1 {x:.1f} {y:.1f}" for x, y in rim[1:])
            + "Z")


def boy_in_cap():
    skin, hair = PEACH, "#7a4222"
    stripes = flat(rounded(-150, 190, 300, 440), fabrics.stripes(BLUE, 24, 54))
    body = (shoulders(skin, short_sleeve(BLUE, RED))
            + solid(TORSO, BLUE, LINE, fill=WHITE, inside=stripes, depth=12) + neck(skin)
            + rod("M-52 196Q0 264 52 196", RED, 12, 4))
    fringe = solid("M-156 14C-180-40-176-100-150-130H150C176-100 180-40 156 14Q142-20 136-66 116-70 100-92 84-72 50-70"
                   " 60-84 56-96 20-66-24-72-8-84-6-98-50-70-96-76-86-86-84-96-110-72-136-66-142-20-156 14Z", hair,
                   LINE, depth=7)
    seams = line("M0-250Q-84-214-92-120M0-250Q84-214 92-120", darker(RED), 4)
    cap = (solid(oval(0, -250, 18, 12), YELLOW, LINE)
           + solid("M-166-104C-166-210-84-250 0-250S166-210 166-104Q0-150-166-104Z", RED, LINE, inside=seams, depth=12)
           + solid("M-168-106C-100-164 60-166 166-112 120-96 40-122-40-112S-190-70-214-84Q-200-98-168-106Z", YELLOW,
                   LINE, depth=6)
           + place(motifs.star(WHITE), 0, -196, 0.66))
    return Child(skin, "#3f8fd8", hair, False, face.grin(skin), bare_arm(skin, open_hand(skin)), "", body,
                 fringe + cap, 4)


def girl_with_balloon():
    skin, hair = DEEP, "#3d2230"
    coils = line("M112-210q14-22 36-10M160-226q24-4 30 18M178-170q22 4 18 28", lighter(hair, 0.25), 6)
    puff = solid(curls(146, -176, 76, 11), hair, LINE, fill=lighter(hair, 0.08), inside=coils, depth=9)
    dots = flat(TORSO, fabrics.dots(WHITE, 14, 56))
    collar = both_sides(solid("M0 230Q34 220 50 190 84 196 88 216C76 268 14 276 0 230Z", WHITE, LINE, edge="#d9a23a"))
    balloon = (line("M-4 30Q10 10 0-10V-70Q-6-170 4-266", WHITE, 4) + solid("M-9-254 4-276 17-254Z", PINK, 4)
               + place(motifs.heart(PINK), 6, -344, 1.55, 4))
    body = (shoulders(skin, puffed_sleeve(YELLOW, WHITE)) + solid(TORSO, YELLOW, LINE, inside=dots, depth=12)
            + neck(skin) + collar)
    top = solid(symmetric("M0-208C116-208 176-130 158 0C146-40 140-84 100-108C60-124 20-122 0-142"), hair, LINE,
                fill=lighter(hair, 0.08), depth=7)
    shine = both_sides(line("M30-170Q80-166 116-132M0-204V-146", lighter(hair, 0.25), 5))
    bows = both_sides(place(motifs.bow(TEAL), 112, -160, 0.9, 38) + motifs.gold(oval(160, 72, 10)))
    return Child(skin, "#a5642c", INK, True, face.grin(skin), bare_arm(skin, holding(skin, balloon)),
                 both_sides(puff), body, top + shine + bows, -3)


def glasses():
    lens = flat(oval(74, 4, 60, 56), WHITE, 0.12) + rod(oval(74, 4, 60, 56) + "M134-6 156-14", PINK, 7, 3)
    return rod("M-14-4Q0-14 14-4", PINK, 7, 3) + both_sides(lens)


def girl_with_braids():
    skin, hair = FAIR, "#e8762c"
    links = "".join(solid(oval(x, y, size, size * 1.05), hair, LINE, depth=7)
                    + line(f"M{x - size * 0.6} {y - 8}q{size * 0.5} 26 {size * 1.2} 10", darker(hair), 4)
                    for x, y, size in ((132, 262, 27), (138, 218, 31), (144, 170, 34), (146, 118, 36)))
    braid = (solid("M130 284C100 320 112 352 128 368 130 352 138 350 144 358 162 330 156 306 130 284Z", hair, LINE)
             + links
             + place(motifs.bow(VIOLET), 130, 292, 0.7))
    bib = (both_sides(rod("M66 206 58 300", TEAL, 22, LINE))
           + solid("M-80 290H80L90 400H128V620H-128V400H-90Z", TEAL, LINE, depth=9)
           + both_sides(motifs.gold(oval(58, 308, 11))) + place(motifs.flower(WHITE), 0, 346, 0.6))
    sleeve = lighter(VIOLET, 0.4)
    pinwheel = rod("M0 6V-210", CREAM, 8, 3) + place("".join(
        place(solid("M0 0 0-84C40-76 52-30 0 0Z", colour, 4, depth=5), angle=72 * n)
        for n, colour in enumerate((PINK, YELLOW, TEAL, VIOLET, GREEN))) + motifs.gold(oval(0, 0, 11)), 0, -220)
    body = (shoulders(skin, puffed_sleeve(sleeve, WHITE))
            + solid(TORSO, sleeve, LINE, depth=12) + neck(skin) + bib + both_sides(braid))
    behind = solid(symmetric("M0-214C130-214 196-120 182 20Q176 90 140 120L0 120"), darker(hair, 0.12), LINE)
    locks = line("M-20-196Q-70-160-84-104M14-196Q10-150-6-110M50-190Q84-150 84-108", darker(hair), 4)
    fringe = solid("M0-214C124-214 186-124 164 10Q140-30 132-92 100-80 62-84L52-112 42-84Q-10-78-50-84L-58-108-70-84"
                   "Q-104-82-132-92-140-30-164 10C-186-124-124-214 0-214Z", hair, LINE, inside=locks, depth=8)
    freckles = both_sides(flat(oval(74, 58, 3.5) + oval(96, 66, 3.5) + oval(112, 54, 3.5) + oval(80, 78, 3), "#cf7f4e"))
    crown = fringe + glint("M-116-140Q-92-180-50-190", 9, 0.45) + place(motifs.flower(WHITE), 116, -140, 0.8)
    return Child(skin, GREEN, darker(hair), True, small_smile(skin), bare_arm(skin, holding(skin, pinwheel)), behind,
                 body, freckles + crown, 3)


def boy_in_dragon_hood():
    skin, hair, fleece = TAN, "#2e2438", "#58c05c"
    spikes = "".join(place(solid("M-30-222Q-16-272 0-284 16-272 30-222Z", ORANGE, LINE, depth=5), angle=angle)
                     for angle in (-34, 0, 34))
    hood = (spikes + solid(symmetric("M0-240C130-240 204-140 202 0C200 130 120 216 0 222"), fleece, LINE, depth=14)
            + flat(oval(0, 10, 178, 184), darker(fleece, 0.45)))
    coin = place(motifs.coin(), 2, -112, 0.95)
    body = (arm_on_hip(fleece)
            + solid(TORSO, fleece, LINE, inside=solid(oval(0, 420, 84, 140), "#fff0a8", 4), depth=12) + hood
            + both_sides(rod("M36 214Q46 250 38 286", WHITE, 7, 3) + solid(oval(38, 292, 10), ORANGE, 4)))
    fringe = solid("M-156-10C-176-120-100-190 0-190S176-120 156-10Q140-50 128-90 104-92 84-112 60-84 20-82 30-96 28-110"
                   "-10-78-60-84-46-96-44-110-84-88-128-90-140-50-156-10Z", hair, LINE, fill=lighter(hair, 0.1))
    teeth = "".join(place(solid("M-17-172 0-138 17-172Z", WHITE, 4), angle=angle) for angle in range(-48, 49, 16))
    brim = solid("M-176-60C-170-170-90-216 0-216S170-170 176-60C140-140 80-166 0-166S-140-140-176-60Z", fleece, LINE,
                 depth=6)
    dragon_eye = (solid(oval(72, -202, 27), WHITE, LINE, fill=WHITE, edge=darker(fleece, 0.4))
                  + flat(oval(68, -200, 13), INK))
    crown = fringe + teeth + brim + both_sides(dragon_eye + flat(oval(64, -205, 4), WHITE))
    return Child(skin, "#7a4a26", hair, False, face.grin(skin), sleeved_arm(fleece, holding(skin, coin)), "", body,
                 crown, -3)


def figure(child, beaming=False):
    skin = child.skin
    if beaming:
        eyes = face.on_both_eyes(flat("M-42 20C-30-26 30-26 44 18 24-8-22-8-42 20Z", INK)
                                 + line("M-42 20C-24-16 26-16 44 18", INK, 4))
    else:
        eyes = place(face.eyes(child.iris, skin, child.long_lashes), 0, 8, (0.98, 1.24))
    features = (face.ears(skin) + face.head(skin, HEAD) + face.cheeks(opacity=0.6) + eyes
                + place(face.brows(child.brow), 0, -8, (0.92, 0.9)) + place(face.nose(skin), 0, -16)
                + place(child.mouth, 0, -22))
    return child.behind + child.body + features + child.hair


def at_stall(child, art, x):
    """The child leans about the middle of the shoulders."""
    level = SHOULDER[1]
    return place(place(art, 0, -level), x, EYE_LEVEL + level * SCALE, SCALE, child.lean)


def assets():
    size, overlay = (360, 700), (230, 290)
    boy, braids, balloon, dragon = boy_in_cap(), girl_with_braids(), girl_with_balloon(), boy_in_dragon_hood()

    def open_and_shut(child, name, at, shut_name, shut_at, shut_size=overlay):
        yield cut(name, at_stall(child, figure(child), at[0]), at, size)
        yield cut(shut_name, at_stall(child, clipped(figure(child, beaming=True), EYE_BAND), at[0]), shut_at, shut_size)

    yield from open_and_shut(boy, "Boy1qvt.png", (233.46, 346.8), "Boy2qvt.png", (203.72, 433.2))
    yield from open_and_shut(braids, "Character1qvt.png", (212.73, 331.2), "Character2qvt.png", (213.63, 420))
    yield cut("Character3qvt.png", at_stall(braids, glasses(), 212.73), (212.73, 416.4), overlay)
    yield from open_and_shut(balloon, "3kids_characterqvt1.png", (216.34, 322.8), "3kids_characterqvt2.png",
                             (218.14, 439.2))
    yield from open_and_shut(dragon, "boy4qvt.png", (228.06, 333.6), "boy4_lids.png", (228.06, 333.6), size)
    for number, child in enumerate((boy, braids, balloon, dragon), 1):
        about_shoulder = place(child.arm, -SHOULDER[0], -SHOULDER[1])
        yield piece(f"customer_arm_{number}.png", place(about_shoulder, scale=SCALE), (320, 480))
