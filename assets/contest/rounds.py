"""The photographers, the photo's frame, and what the voting needs."""

from baker import Particles, cut, piece
from baker.particles import ENDLESS
from kit import effects, face, locks, motifs
from kit.controls import panel, round_button
from kit.draw import both_sides, flat, glow, line, place, rod, solid, text
from kit.palette import BLUE, FAIR, GOLD, ORANGE, PINK, PLUM, RED, SILVER, SKY, TAN, TEAL, VIOLET, WHITE, YELLOW, darker
from kit.paths import curve_through, oval, rounded, star, symmetric

from .displays import SIZE

CAMERA = "M-20-14H-11L-7-21H7L11-14H20Q26-14 26-8V13Q26 19 20 19H-20Q-26 19-26 13V-8Q-26-14-20-14Z"
THUMB_UP = "M-9-3C-2-9-1-16 0-23 9-25 11-15 8-7H19Q25-6 23 1L19 16Q18 20 13 20H-2L-9 17Z"
STAR_OFFSETS = (-93, -46, 3, 49, 96)


def _camera_from_behind():
    preview = solid(rounded(-19, -8, 29, 21, 3), SKY, 1.2) + place(motifs.star(), -4.5, 2, 0.15)
    flash = solid(rounded(-4, -32, 8, 12), PLUM, 1.2) + solid(rounded(-12, -43, 24, 14, 4), SILVER, 1.5, depth=2)
    return place(flash + solid(CAMERA, "#584a70", 1.8, depth=2) + preview + flat(oval(18, -4, 3), RED)
                 + flat(oval(18, 7, 3.5), SILVER), scale=1.45)


def _photographer(skin, shirt, hair, camera):
    """Seen from behind, about the middle of the head, holding a camera up to the right."""
    x, y = camera

    def bare(d):
        return solid(d, skin, 2.5, edge=face.skin_line(skin))

    def arm(shoulder, elbow, wrist):
        sleeve = curve_through([shoulder, elbow, wrist], closed=False, roundness=0.6)
        return rod(sleeve, shirt, 28) + solid(rounded(wrist[0] - 15, wrist[1] - 16, 30, 13, 6), WHITE, 2)

    hand = (bare("M30-10C44-20 52-6 50 10Q48 30 34 30 22 26 22 14 22 6 31 10Z")
            + line("M38-5H47M38 4H49", face.skin_line(skin), 1.5))
    back = symmetric("M0 50C20 50 26 58 48 64C72 72 72 110 70 150L0 150")
    vest = flat(symmetric("M0 62Q20 62 28 52L46 58Q40 100 58 150L0 150"), darker(shirt, 0.4))
    badge = place(motifs.star(), 0, 96, 0.34)
    return (arm((-20, 84), (x - 58, y + 92), (x - 38, y + 42))
            + arm((42, 86), (x + 18, y + 104), (x + 38, y + 42))
            + place(_camera_from_behind() + both_sides(hand), x, y) + bare(rounded(-15, 24, 30, 40, 8))
            + solid(back, shirt, 2.5, inside=vest + badge, depth=5)
            + bare(oval(8, 2, 39, 42)) + hair + bare(oval(33, 8, 7, 11)))


def _hair(colour):
    combed = locks.combing([[(-6, -40), (-32, -6), (-24, 36)], [(6, -40), (24, -10), (12, 36)]], 6, colour)
    return locks.hair("M-40 0C-46-56 46-60 44-16Q30-10 27 6 26 30 10 40-8 44-24 38-38 24-40 0Z", colour, combed, 4)


def _photographers():
    cap = (solid("M24-28Q58-40 72-26 56-14 36-14Z", darker(RED), 2.5)
           + solid("M-42-6C-48-62 46-66 44-16Q0-22-42-6Z", RED, 2.5, depth=4)
           + line("M-4-52Q-14-36-12-16", darker(RED), 2))
    ponytail = (locks.lock([(-8, -22), (-36, -8), (-36, 34), (-22, 76)], 32, "#e0a040")
                + place(motifs.bow(PINK), -12, -24, 0.46, -24))
    return (place(_photographer(TAN, TEAL, _hair("#4a2622") + cap, (90, -66)), 245, 640)
            + place(_photographer(FAIR, ORANGE, _hair("#e0a040") + ponytail, (96, -18)), 945, 666, (-1, 1)))


def _photo_frame():
    """Drawn as it is seen, and then stretched so that the game's scale restores it."""
    border = f'<path d="M-160-260h320v520h-320ZM-144-244v488h288v-488Z" fill="{WHITE}" fill-rule="evenodd"/>'
    corners = both_sides(place(motifs.star(), 132, -232, 0.46, 14) + place(motifs.heart(), 132, 232, 0.42, -14))
    piping = line(rounded(-144, -244, 288, 488), GOLD, 3) + line(rounded(-158, -258, 316, 516), PINK, 4)
    return place(border + piping + corners, scale=(2, 1 / 1.3))


def _voting_panel():
    socket = solid(star(0, 13.5, 21, waist=0.52), VIOLET, 2, fill="#e9dcf7", edge="#b79ad8")
    sockets = "".join(place(socket, x) for x in STAR_OFFSETS)
    return place(panel(276, 88, VIOLET), 0, 10) + place(motifs.crown(), 0, -32, 0.46) + sockets


def _result_banner():
    tail = solid("M130 14H206L184 46 206 78H130Z", darker(PINK, 0.15), 3)
    ribbon = (solid("M-160-4Q0-34 160-4V62Q0 32-160 62Z", PINK, 3, depth=5)
              + line("M-152 5Q0-24 152 5M-152 52Q0 23 152 52", YELLOW, 2.5))
    stars = "".join(place(motifs.star(), n * 66, -54 + n * n * 4, 0.72 - abs(n) * 0.08, n * 8)
                    for n in (-2, 2, -1, 1, 0))
    return glow(0, -20, 220, 100) + both_sides(tail) + ribbon + text("WINNER", 0, 30, 38, WHITE, PLUM, 6) + stars


def assets():
    lens = flat(oval(0, 2, 12), TEAL) + flat(oval(0, 2, 7), WHITE) + flat(oval(19, -7, 2.5), TEAL)
    yield piece("camera_button_contest.png", round_button(TEAL, flat(CAMERA, WHITE) + lens, 112), (112, 112))
    thumb = flat(THUMB_UP + rounded(-23, -5, 11, 25, 3), WHITE)
    yield piece("like_button_contest.png", round_button(BLUE, thumb, 104), (104, 104))
    yield cut("camera_mans_contest.png", _photographers(), (581, 131), (886, 280))
    yield piece("Stroke_contest.png", _photo_frame(), SIZE)
    yield piece("Voting_process_panel_contest.png", _voting_panel(), (276, 112))
    yield piece("Voting_star_contest.png", place(motifs.star(), scale=0.41), (44, 44))
    yield piece("5_star_taxt_contest.png", _result_banner(), (440, 240))
    yield Particles("camera_flash_new.plist", ENDLESS, effects.flash(rate=14, size=(110, 130), opacity=1),
                    effects.rays(rate=50), effects.twinkles(rate=16, size=(40, 80)))
