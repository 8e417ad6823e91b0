"""The five tools and their buttons. Each is drawn about the finger that holds it."""

from baker import Picture, piece
from kit import controls, motifs
from kit.draw import around, fit, flat, glint, line, mirrored, place, rod, solid
from kit.palette import BLUE, CREAM, ORANGE, PINK, ROSE, SILVER, SKY, TEAL, VIOLET, WHITE, YELLOW, darker
from kit.paths import oval, polar, rounded, tapered

BUTTON = (136, 136)


def mop(handle=220):
    strands = "".join(solid(tapered([(x * 0.25, 0), (x * 0.75, 22), (x, 42 - abs(x) * 0.08),
                                     (x * 1.22, 50 - abs(x) * 0.2)],
                                    [9, 14, 13, 7]), (WHITE, "#bfe6f8")[n % 2], 1.8, edge="#5f9cc4")
                      for n, x in enumerate((-44, 44, 33, -33, -22, 22, 11, -11, 0)))
    stick = rod(f"M0 0V{-handle}", YELLOW, 9) + rod(f"M0 {-handle}v34", PINK, 13)
    return (place(strands, -42, 92) + place(stick, -41, 88, angle=17)
            + place(solid("M-24 8Q-22-14 0-14T24 8Q0 14-24 8Z", PINK, 2.5, depth=3), -42, 90, angle=6))


def duster(handle=130):
    def feather(angle, length, colour):
        blade = solid(f"M0 0C-22 {-length * 0.5} -16 {-length} 0 {-length}S22 {-length * 0.5} 0 0Z", colour, 2)
        return place(blade + line(f"M0-10V{-length * 0.8}", WHITE, 1.8, 0.7), angle=angle)

    plume = [(-52, 54, VIOLET), (52, 54, VIOLET), (-30, 70, PINK), (30, 70, PINK), (-10, 78, SKY), (10, 78, YELLOW),
             (-22, 48, ROSE), (22, 48, ROSE), (0, 54, PINK)]
    tool = (rod(f"M0 0V{handle}", TEAL, 9) + "".join(feather(*row) for row in plume)
            + motifs.gold(rounded(-11, -8, 22, 20, 5), 2.5))
    return place(tool, 80, -87, angle=42.5)


def scrubber(turn):
    """A power brush, whose two frames differ in the turn of its bristles and in its foam."""
    bristles = around(solid("M-7-30-9-50Q0-55 9-50L7-30Z", YELLOW, 1.8), 14)
    foam = "".join(solid(oval(*polar(53, angle + turn * 3), radius), SKY, 1.5, fill=WHITE)
                   for angle, radius in ((20, 9), (36, 6), (200, 8), (218, 11), (290, 9), (306, 6), (84, 7)))
    grip = place(solid(rounded(-15, 16, 30, 84, 14), BLUE, depth=5)
                 + solid(rounded(-6, 62, 12, 22, 6), ORANGE, 2), angle=-35)
    return (place(bristles, angle=turn) + foam + grip + solid(oval(0, 0, 34), BLUE, depth=5)
            + solid(oval(0, 0, 22), SKY, 2, fill=WHITE) + place(solid(motifs.DROP, SKY, 7), scale=0.3))


def roller():
    drips = flat("M-60-124H60V-96Q50-88 42-96T24-94 4-96-16-93-38-97-60-94Z", WHITE, 0.3)
    return (rod("M52-100H64V-66Q64-58 54-58H10Q0-58 0-48V-10", SILVER, 6)
            + solid(rounded(-12, -24, 24, 92, 11), TEAL, depth=4)
            + flat(oval(0, 56, 4), darker(TEAL, 0.5))
            + solid("M-46-122H44Q56-122 56-100T44-78H-14C-18-58-30-58-32-78H-46Q-58-78-58-100T-46-122Z", "#ff8fba",
                    inside=drips, depth=5) + glint("M-42-113H10"))


def glue_gun():
    gun = (solid(rounded(-82, -7, 34, 14, 6), "#ffe9a0", 2) + solid("M-8 14H8Q2 26 8 38-6 36-8 14Z", TEAL, 2.5)
           + solid("M46-10 74-3V3L46 10Z", SILVER, 2.5)
           + solid("M-52-16Q-20-28 20-20L48-13V13L-6 17-14 58Q-28 66-46 58L-38 18Q-58 12-52-16Z", ORANGE, depth=5)
           + line("M16-9V7M26-8V6M36-7V5", darker(ORANGE, 0.3), 2.5) + solid(oval(-24, -2, 8), CREAM, 2)
           + glint("M-42-12Q-20-19 4-16", 3.5))
    return place(gun, angle=-40) + place(solid(motifs.DROP, "#ffe9a0", 10), 60, -43, 0.16)


def button(icon=""):
    return controls.plate(130) + (fit(icon, 86, 86) if icon else "")


def assets():
    yield piece("tool_buttonqvt.png", button(), BUTTON)
    yield piece("mop_thumbqvt.png", button(mop(handle=84)), BUTTON)
    yield piece("spider_tool_thumbqvt.png", button(duster(handle=62)), BUTTON)
    yield piece("Wall_Clean_thumbqvt.png", button(scrubber(0)), BUTTON)
    yield piece("Color_tool_thumbqvt.png", button(place(roller(), angle=30)), BUTTON)
    yield piece("Glue_Gun_thumbqvt.png", button(place(glue_gun(), angle=25)), BUTTON)
    # The mop hangs by the point (0.8, 0.5) of its picture; the duster by (0.2, 0.2), and the game mirrors it.
    yield Picture("mop_useqvt.png", mop(), (-136, -148, 170, 296))
    yield Picture("spider_tool_Useqvt.png", mirrored(duster()), (-160, -168, 200, 210))
    for number, turn in enumerate((0, 13), 1):
        yield piece(f"Wall_Clean_use{number}qvt.png", scrubber(turn), (150, 190))
    yield piece("Color_tool_useqvt.png", roller(), (144, 252))
    yield piece("Glue_Gun_useqvt.png", glue_gun(), (150, 164))
