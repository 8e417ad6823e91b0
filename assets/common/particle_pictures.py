"""The pictures that particles are made of. They are white or pale, so that an emitter's colours tint them."""

from baker import piece
from kit import motifs
from kit.draw import flat, glint, glow, line, place, radial, solid
from kit.palette import WHITE
from kit.paths import oval, rounded, star, tapered

EDGE = "#c4c4c4"


def _token(d):
    return solid(d, WHITE, 6, fill=WHITE, edge=EDGE)


# Each is drawn 100 units across. Those that fly point to the right.
PICTURES = {
    "sparkle": glow(0, 0, 34, colour=WHITE, opacity=0.8) + flat(motifs.SPARKLE, WHITE),
    "star": _token(star(0, 3, 48, waist=0.52)),
    "heart": place(_token(motifs.HEART), scale=0.92),
    "dot": _token(oval(0, 0, 44)),
    "puff": glow(0, 0, 50, colour=WHITE),
    "drop": place(_token(motifs.DROP), scale=0.92, angle=-90),
    "bubble": (solid(oval(0, 0, 46), WHITE, 5, fill=radial((0.5, WHITE, 0.15), (1, WHITE, 0.7)), edge=WHITE)
               + glint("M-30-8Q-27-27-8-30", 8, 1)),
    "confetti": flat(rounded(-44, -22, 88, 44, 8), WHITE),
    "streamer": line("M-44 0Q-33-30-22 0T0 0 22 0 44 0", WHITE, 11),
    "streak": flat(tapered([(-50, 0), (15, 0), (50, 0)], [0, 11, 0]), WHITE),
    "clipping": flat(tapered([(-46, 14), (0, -10), (46, 8)], [0, 13, 0]), WHITE),
    "petal": _token("M-46 0C-20-40 40-36 46 0 40 36-20 40-46 0Z"),
}


def assets():
    for name, art in PICTURES.items():
        yield piece(f"particle_{name}.png", place(art, scale=0.4), (42, 42))
