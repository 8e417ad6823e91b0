"""The shutter, the photo's frame, and what the voting needs."""

from baker import Particles, piece
from baker.particles import ENDLESS
from kit import effects, motifs
from kit.controls import panel, round_button
from kit.draw import both_sides, flat, glow, line, place, solid, text
from kit.palette import BLUE, GOLD, PINK, PLUM, TEAL, VIOLET, WHITE, YELLOW, darker
from kit.paths import oval, rounded, star

from .displays import SIZE

CAMERA = "M-20-14H-11L-7-21H7L11-14H20Q26-14 26-8V13Q26 19 20 19H-20Q-26 19-26 13V-8Q-26-14-20-14Z"
THUMB_UP = "M-9-3C-2-9-1-16 0-23 9-25 11-15 8-7H19Q25-6 23 1L19 16Q18 20 13 20H-2L-9 17Z"
STAR_OFFSETS = (-93, -46, 3, 49, 96)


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
    yield piece("Stroke_contest.png", _photo_frame(), SIZE)
    yield piece("Voting_process_panel_contest.png", _voting_panel(), (276, 112))
    yield piece("Voting_star_contest.png", place(motifs.star(), scale=0.41), (44, 44))
    yield piece("5_star_taxt_contest.png", _result_banner(), (440, 240))
    yield Particles("camera_flash_new.plist", ENDLESS, effects.flash(rate=14, size=(110, 130), opacity=1),
                    effects.rays(rate=50), effects.twinkles(rate=16, size=(40, 80)))
