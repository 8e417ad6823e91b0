"""The offer that follows an empty purse: watch a film, get coins."""

from baker import piece
from kit import controls
from kit.draw import both_sides, clipped, flat, glint, glow, gradient, line, place, rod, solid, text
from kit.motifs import coin, gold, sparkle, sunburst
from kit.palette import GOLD, GREEN, INK, PINK, PLUM, RED, SILVER, SKY, TEAL, VIOLET, WHITE, YELLOW, lighter
from kit.paths import oval, rounded, symmetric


def empty_purse():
    mouth = solid(oval(0, -26, 35, 13), PLUM, 0, fill=PLUM) + rod(oval(0, -26, 35, 13), GOLD, 4, 1.5)
    body = solid(symmetric("M0-14Q24-14 35-24C58 8 54 42 24 44L0 44"), lighter(PINK, 0.2), depth=5)
    sad = (both_sides(flat(oval(15, 10, 4, 5.5), INK) + line("M10-2 22 3", INK, 2) + glow(29, 21, 9, 6, RED, 0.6))
           + line("M-8 30Q0 21 8 30", INK, 2.8))
    return both_sides(gold(oval(5, -45, 5.5), 2)) + body + mouth + sad


def television():
    screen = rounded(-47, -33, 78, 64, 14)
    aerial = both_sides(rod("M0-44 22-66", SILVER, 2.5, 1.5) + solid(oval(23, -67, 4.5), PINK, 2))
    knobs = gold(oval(44, -18, 6) + oval(44, 0, 6), 2) + line("M39 16H49M39 23H49", WHITE, 2.5, 0.7)
    return (aerial + both_sides(rod("M32 40 40 54", GOLD, 5, 2))
            + solid(rounded(-58, -44, 116, 86, 20), VIOLET, depth=5) + knobs
            + solid(screen, TEAL, fill=gradient(SKY, TEAL), edge=WHITE) + place(controls.PLAY, -9, -1, 0.95))


def coin_heap():
    def stack(x, count):
        return "".join(gold(rounded(x - 22 + level % 2 * 2, 36 - level * 10, 44, 11, 5), 2) for level in range(count))

    return (stack(-34, 5) + stack(36, 6) + stack(0, 9) + place(coin(), -20, 28, 0.46, -12)
            + place(coin(), 26, 32, 0.38, 14) + sparkle(-42, -36, 13, GOLD) + sparkle(46, -42, 10, GOLD))


def popup():
    board = rounded(-198, -140, 396, 292, 40)
    beams = place(sunburst(14, 330, 80, WHITE, 0.55), 112, 10) + glow(112, 10, 100, colour=YELLOW)
    paper = solid(board, PINK, 9, fill=gradient("#fff6e0", "#ffd9ec"), edge=PINK, inside=beams)
    header = clipped(solid("M-210-150H210V-84Q0-62-210-84Z", PINK, 0) + glint("M-166-124H130", 5, 0.3), board)
    stitches = line(rounded(-186, -128, 372, 268, 30), "#f7a8cb", 2, dash="7 7")
    heading = text("Need coins?", 22, -92, 34, edge=WHITE, edge_width=1.2)
    leads_to = place(line("M-17 0H15M3-15 18 0 3 15", WHITE, 18) + controls.FORWARD.replace(WHITE, GREEN), -3, 18, 0.95)
    reward = place(controls.dark_pill(112, 36), 110, 78) + text("+500", 110, 88, 28, YELLOW, YELLOW, 1, "Quicksand")
    return (line(board, WHITE, 17) + paper + stitches + header + heading + place(empty_purse(), -142, -120, 0.88, -10)
            + place(television(), -106, 26, 1.12) + leads_to + place(coin_heap(), 110, 4, 1.1) + reward)


def watch_button():
    film = line(rounded(-27, -19, 54, 38, 9), WHITE, 4.5) + place(controls.PLAY, -1, 0, 0.5)
    return (controls.pill_button(GREEN, 200, 76) + place(film, -52, 0, 0.9)
            + text("Watch", 31, 10, 29, edge="#2a8a35", edge_width=5))


def assets():
    for board, watch, close in (("popupvideonew", "watch-btnvideonew", "close-btnvideonew"),
                                ("Not_Enough_Coins", "Watch_butoon", "Close")):
        yield piece(f"{board}.png", popup(), (420, 340))
        yield piece(f"{watch}.png", watch_button(), (200, 76))
        yield piece(f"{close}.png", controls.round_button(RED, controls.CROSS, 70), (70, 70))
