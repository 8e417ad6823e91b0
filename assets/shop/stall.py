"""The stall, seen from behind its counter: the park under the awning, the counter and the cone dispenser."""

from baker import backdrop, cut
from kit import fabrics, motifs
from kit.draw import cast_shadow, faded, flat, glint, gradient, line, place, rod, solid
from kit.palette import CREAM, PINK, ROSE, SKY, TEAL, VIOLET, WHITE, YELLOW, lighter
from kit.paths import oval, polar, rounded
from kit.sheet import Sheet

from .ice_cream import cone
from .room import MINT, PENNANTS, band
from .sweets import GLASS, lollipop, sundae

SHEET = Sheet(__file__, "stall.svg")
DISPENSER_X = 902


def big_wheel():
    frame = "#c3b0ec"
    hubs = [polar(92, angle) for angle in range(0, 360, 45)]
    spokes = "".join(f"M0 0L{x:.1f} {y:.1f}" for x, y in hubs)
    cars = "".join(place(solid("M-12 6Q0-10 12 6ZM-13 11H13Q12 25 0 25T-13 11Z", PENNANTS[n % 5], 1.5), x, y)
                   for n, (x, y) in enumerate(hubs))
    return (line(spokes + oval(0, 0, 56), frame, 2.5) + line(oval(0, 0, 92), frame, 5)
            + line("M-52 150 0 0 52 150", frame, 7) + cars + solid(oval(0, 0, 11), YELLOW, 2))


def awning():
    flaps = ""
    for index in range(16):
        colour = (ROSE, WHITE)[index % 2]
        flap = f"M{index * 64} -5h64v58a32 28 0 0 1-64 0Z"
        flaps += cast_shadow(flap, 7, 0.1) + solid(flap, colour, 2.5, fill=gradient(colour, lighter(colour)),
                                                   edge="#e585ad")
    return flaps + line("M0 46H1024", "#e585ad", 2, 0.6, "7 7")


def posts():
    twist = fabrics.stripes(MINT, 13, 26, -35)
    return "".join(solid(rounded(x, 0, 26, 470), MINT, 2.5, fill=WHITE, inside=flat(rounded(x, 0, 26, 470), twist),
                         depth=4)
                   for x in (-6, 1004))


def counter():
    gingham = fabrics.gingham(WHITE, 44, opacity=0.35)
    top = (flat(band(440, 552), gradient("#fffaf0", "#ffe9cf")) + solid(band(438, 450), ROSE, 2.5, edge="#e585ad")
           + glint("M340 520H420M560 476H620M380 474H410", 5, 0.8))
    cooler = (flat(band(552, 775), gradient("#8fdccb", "#bdf0e3")) + flat(band(552, 775), gingham)
              + flat(band(560, 590), gradient((0, TEAL, 0.25), (1, TEAL, 0))))
    lace = "".join(solid(oval(x, 556, 16, 14), WHITE, 2, edge="#e9b3cc") for x in range(0, 1040, 32))
    beaker = ("".join(place(lollipop(colour, 82), 0, -6, 0.8, angle)
                      for colour, angle in ((SKY, -22), (lighter(VIOLET), 22), (ROSE, 0)))
              + solid("M-24-44H24L19 0H-19Z", MINT, 2.5, depth=4) + place(motifs.heart(WHITE), 0, -22, 0.2))
    props = (cast_shadow(oval(850, 514, 28, 6) + oval(946, 516, 32, 6), 3, 0.14) + place(sundae(), 850, 516, 0.95)
             + place(beaker, 946, 518))
    return (cooler + lace + top + solid(band(540, 556), ROSE, 2.5, edge="#e585ad") + SHEET["cone-holder"]
            + SHEET["till"] + props)


def dispenser():
    stack = "".join(place(cone(), 0, y, 0.86) for y in range(74, 200, 50))
    return (rod("M40 120H110M40 196H110", "#f7c85a", 9) + rod("M0-10V70", "#f7c85a", 9)
            + solid(rounded(-43, 76, 86, 160, 8), SKY, fill=GLASS, inside=faded(stack, 0.85))
            + glint("M-32 100V180", 5, 0.8)
            + solid("M-47 84Q-44 52 0 52T47 84Z", PINK, depth=5))


def lowest_cone():
    return (place(cone(), 0, 222) + solid(rounded(-52, 214, 104, 28, 12), PINK, depth=4)
            + line("M-34 228H38", CREAM, 7, dash="0 17"))


def assets():
    view = SHEET["sky"] + place(big_wheel(), 716, 240) + SHEET["park"]
    yield backdrop("Stall_bgqvt.png", view + posts() + awning())
    yield cut("Tableqvt.png", counter(), (512, 220.8), (1024, 444))
    yield cut("Cone_Stickqvt.png", place(dispenser(), DISPENSER_X), (936.6, 604.8), (176, 330))
    yield cut("Cone_thumbqvt.png", place(lowest_cone(), DISPENSER_X), (897.8, 478.8), (130, 164))
