"""The bank card, the notes and the popup that counts them."""

from baker import Particles, backdrop, piece
from kit import controls, effects, motifs
from kit.draw import both_sides, cast_shadow, clipped, flat, glint, gradient, line, place, solid, text
from kit.motifs import gold
from kit.palette import GREEN, INK, PINK, PLUM, RED, ROSE, TEAL, VIOLET, WHITE, darker, lighter
from kit.paths import CANVAS, oval, rounded

CARD_UPRIGHT = (90, 130)
SWALLOWED = (0, 42, 84, 128)  # how far the card is inside the slot in each frame


def card():
    body = rounded(-100, -63, 200, 126, 14)
    waves = (flat("M-100 30C-40-10 20 60 100-6V70H-100Z", VIOLET, 0.55)
             + flat("M-100 52C-30 20 30 76 100 30V70H-100Z", VIOLET, 0.6))
    chip = gold(rounded(-80, -30, 40, 31, 6), 2) + line("M-80-20H-67V-9H-80M-40-20H-53V-9H-40", motifs.GOLD_EDGE, 1.5)
    digits = "".join(line(f"M{x} 34h26", WHITE, 6, 0.9, "0.1 8.5") for x in (-78, -34, 10, 54))
    return (solid(body, PINK, inside=waves, depth=4) + chip + digits + place(motifs.crown(TEAL), 52, -22, 0.58)
            + motifs.sparkle(6, -38, 9) + glint("M-86-50H-30"))


def banknote():
    paper = "M-66-32Q-33-39 0-33T66-34V32Q33 27 0 33T-66 34Z"
    green = lighter(GREEN, 0.2)
    value = "".join(text("20", x, 6, 19, darker(GREEN, 0.5), font="Quicksand") for x in (-41, 41))
    return (line(paper, WHITE, 7) + solid(paper, green, 2.5, depth=3)
            + place(solid(paper, green, 2, fill="#e2f8cf"), scale=(0.88, 0.76)) + value
            + place(motifs.coin(), scale=0.48))


def piggy_bank():
    leg = solid(rounded(18, 26, 20, 28, 7), darker(ROSE, 0.08))
    ear = solid("M14-36Q30-62 46-54 50-38 42-22Z", ROSE) + flat("M26-38Q34-52 41-49 42-40 39-32Z", PINK, 0.5)
    eye = flat(oval(22, -9, 5, 6.5), INK) + flat(oval(20.5, -11.5, 2), WHITE) + flat(oval(36, 10, 9, 6), PINK, 0.4)
    snout = solid(oval(0, 10, 17, 13), darker(ROSE, 0.05), 2.5) + both_sides(flat(oval(6, 10, 2.6, 4.2), "#a8305f"))
    return (place(motifs.coin(), 0, -54, 0.36) + both_sides(leg + ear) + solid(oval(0, 0, 56, 46), ROSE, depth=7)
            + both_sides(eye) + snout + line("M-9 30Q0 36 9 30", "#a8305f", 2.5) + glint("M-42-14Q-37-28-24-33"))


def _popup():
    stitches = line(rounded(-306, -211, 612, 416, 20), ROSE, 3, dash="10 9")
    heap = "".join(place(motifs.coin(), x, y, 0.44, x) for x, y in ((262, 168), (222, 178), (246, 140), (180, 182)))
    notes = "".join(place(banknote(), x, y, 0.62, angle)
                    for x, y, angle in ((-44, 174, -14), (44, 174, 14), (0, 168, 0)))
    return controls.panel(660, 470, PINK, gradient(WHITE, "#ffeedd")) + stitches + both_sides(heap) + notes


def _title():
    tail = solid("M150-4H236L214 26 236 56H150Z", darker(VIOLET, 0.12))
    ribbon = solid("M-186-22Q0-44 186-22V44Q0 22-186 44Z", VIOLET, depth=5)
    return (place(piggy_bank(), 0, -34, 0.92) + place(both_sides(tail) + ribbon
            + text("Well done!", 0, 18, 46, WHITE, PLUM, 6), 0, 52)
            + both_sides(place(motifs.star(), 104, -36, 0.44, 15) + place(motifs.star(), 160, -14, 0.28, -10)))


def _counter():
    return (place(controls.dark_pill(300, 116), 52, 12) + place(banknote(), -175, -6, 1, -12)
            + place(banknote(), -175, 14, 1, 6) + place(motifs.coin(), 204, 12, 0.8))


def assets():
    yield piece("Card_ATM.png", cast_shadow(rounded(-96, -60, 200, 116, 20), 6) + place(card(), 0, -10, angle=-6),
                (240, 176))
    width, height = CARD_UPRIGHT
    for frame, depth in enumerate(SWALLOWED, 1):
        upright = place(card(), 0, -depth, 0.63, 90)
        yield piece(f"Card_{frame}_ATM.png", clipped(upright, rounded(-width / 2, -height / 2, width, height)),
                    CARD_UPRIGHT)
    yield piece("Note_ATM.png", banknote(), (142, 80))
    yield backdrop("black_BG_ATM.png", flat(CANVAS, "#24102e", 0.5))
    yield piece("Popup_ATM.png", _popup(), (660, 470))
    yield piece("Text_ATM.png", place(_title(), 0, 18), (490, 260))
    yield piece("Not_ATM.png", _counter(), (510, 150))
    yield piece("close_Button_ATM.png", controls.round_button(RED, controls.CROSS, 84), (84, 84))
    yield Particles("ToolComplete1.plist", 0.3, effects.flash(), effects.rays(colours=effects.GOLDS),
                    effects.stars(burst=18), effects.crumbs(colours=effects.GOLDS))
