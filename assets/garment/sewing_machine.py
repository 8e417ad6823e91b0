"""The frames of the sewing machine at work, and of the needle that runs along below it."""

from baker import cut, piece
from kit import fabrics, motifs
from kit.draw import around, flat, glint, glow, line, place, rod, solid
from kit.palette import CREAM, GOLD, PINK, PLUM, ROSE, SILVER, TEAL, VIOLET, WHITE, darker
from kit.paths import oval, rounded

from . import props

BODY = "#f567a5"
NEEDLE_DROPS = (0, 12, 24, 12)  # one for each frame
ARM = ("M330 246Q330 206 372 206H420Q440 222 480 222H620Q700 222 700 300V400Q700 446 716 462H574Q604 440 604 380"
       "Q604 318 552 318H448Q416 318 412 350Q410 372 390 372H352Q330 372 330 350Z")


def _hand_wheel(frame):
    spokes = around(line("M0 0V-38", motifs.GOLD_EDGE, 8) + line("M0 0V-38", "#ffe27a", 4), 5)
    wheel = spokes + rod(oval(0, 0, 44), GOLD, 10) + motifs.gold(oval(0, 0, 11)) + solid(oval(0, -44, 9), VIOLET, 2.5)
    return place(wheel, 700, 290, angle=90 * frame)


def _cloth(frame):
    """It moves on by a quarter of its print's repeat with each frame, so that the four frames loop."""
    shape = "M262 470Q300 440 350 446H470Q490 460 500 480Q400 476 330 492Q300 520 262 518Q276 494 262 470Z"
    pitch = 40
    moving = place(flat(rounded(200, 420, 400, 120), fabrics.dots(WHITE, 12, pitch)), -frame * pitch / 4)
    seam = place(line("M376 462H230", PLUM, 3, dash="9 7"), -4 * frame)
    return solid(shape, TEAL, inside=moving + seam, depth=4)


def _needle_bar(drop):
    needle = line("M372 408V442", "#78819a", 3.5) + solid(rounded(363, 394, 18, 16, 4), SILVER, 2.5)
    return (rod("M394 366V440Q394 450 382 450H356", SILVER, 5, 2)
            + place(rod("M372 340V396", SILVER, 8, 2) + needle + rod("M372 210V176", SILVER, 7, 2), 0, drop))


def _machine(frame):
    drop = NEEDLE_DROPS[frame]
    garland = "".join(place(motif, x, y, scale, angle) for motif, x, y, scale, angle in (
        (motifs.leaf("#8fe0b0"), 474, 272, 0.36, -80), (motifs.leaf("#8fe0b0"), 558, 272, 0.36, 80),
        (motifs.flower(WHITE), 516, 270, 0.56, 0)))
    dial = solid(oval(652, 384, 25), CREAM, depth=3) + line(oval(652, 384, 18), VIOLET, 3, dash="0.1 9.3")
    bed = solid(rounded(300, 458, 440, 44, 16), BODY, depth=6) + line("M324 482H716", "#ffe27a", 3, dash="10 8")
    thread = line(f"M600 180Q480 {170 + drop} 372 {180 + drop}L350 262 368 {428 + drop}", darker(TEAL), 2)
    return (flat(oval(520, 502, 240, 12), PLUM, 0.16) + bed + _cloth(frame) + glow(372, 420, 70, 60, opacity=0.6)
            + _needle_bar(drop) + rod("M612 224V140", SILVER, 5, 2) + place(props.spool(TEAL), 612, 188, 0.66)
            + solid(ARM, BODY, 3.5, depth=11) + line("M426 228V312", darker(BODY), 2.5)
            + glint("M346 300V248Q346 224 370 222M486 238H600", 6, 0.6) + garland + dial
            + place(solid(rounded(-4, -14, 8, 28, 4), VIOLET, 2), 652, 384, angle=35)
            + motifs.gold(oval(372, 290, 13)) + thread + _hand_wheel(frame))


def _running_stitch(frame):
    hearts = "".join(place(motifs.heart(PINK if index <= frame else "#f3e9ff"), 66 * index - 99, 4,
                           0.46 if index == frame else 0.32) for index in range(4))
    return (line("M-150 6H150", WHITE, 4, dash="10 9") + hearts
            + place(line("M0-36Q-24-44-30-14", ROSE, 2.5) + props.needle(), 66 * frame - 70, -4, 0.72, 24))


def assets():
    for frame in range(4):
        yield cut(f"FD_machine_{frame + 1}.png", _machine(frame), at=(512, 384), size=(520, 500))
        yield piece(f"FD_loading_anim_{frame + 1}.png", _running_stitch(frame), (320, 88))
