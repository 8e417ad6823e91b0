"""What has to go: seven pieces of garbage with their bin, and five spiders."""

from baker import piece
from baker.definitions import define
from kit.draw import both_sides, cast_shadow, flat, glint, gradient, line, place, solid
from kit.palette import BLUE, CREAM, GREEN, INK, ORANGE, PINK, RED, SILVER, TEAL, VIOLET, WHITE, YELLOW, darker
from kit.paths import oval, polar, rounded, symmetric


def banana_peel():
    return (solid("M-4-14C10 6 26 2 46 14 34 28 6 22-4 4Z", darker(YELLOW, 0.1), 2.5)
            + solid("M-6-30C-20-10-18 10-48 18-30 34-4 22 2 0 4 22 14 34 32 36 22 16 18-14 6-30Z", YELLOW, 2.5, depth=4)
            + solid("M-4-8C-14 8-12 26-6 36 8 26 10 8 4-8Z", "#fff0a8", 2.5)
            + solid("M-6-29-4-40H5L6-29Z", "#7a5230", 2) + flat(oval(-26, 18, 3, 2) + oval(16, 14, 2, 3), "#8a5a20"))


def crushed_can():
    body = "M-36-20-8-22 0-13 10-23 36-18V20L12 23 2 14-8 23-36 20Z"
    label = line("M-36 8Q-14-12 2 2T36-6", WHITE, 7) + line("M0-13-4 2 2 14", darker(RED, 0.35), 2)
    return place(solid(body, RED, 2.5, inside=label, depth=5) + solid(oval(36, 1, 9, 20), SILVER, 2.5)
                 + flat(oval(37, -5, 3, 6), INK, 0.7) + glint("M-30-13H-14", 3), angle=-14)


def apple_core():
    return place(solid(symmetric("M0-20L20-20C6-10 6 10 20 20L0 20"), "#ffeab8", 2.5, depth=3)
                 + line("M0-30Q0-40 6-44", "#7a5230", 4) + solid("M3-38Q14-50 26-40 14-32 3-38Z", GREEN, 2)
                 + solid(symmetric("M0-30C14-38 28-30 28-18Q20-12 14-17Q6-11 0-16"), RED, 2.5, depth=3)
                 + solid(symmetric("M0 33C12 40 26 32 27 18Q20 13 14 18Q6 12 0 17"), RED, 2.5, depth=3)
                 + flat(oval(-3, -2, 2, 4) + oval(4, 4, 2, 4), "#5b3424"), 0, 4, angle=20)


def milk_carton():
    spot = flat("M-22 2Q-8-6-2 6T16 10V34H-22Z", BLUE, 0.8)
    return place(solid("M12-18 28-24V28L12 36Z", "#9cc6f0", 2.5) + solid("M12-18 18-36 28-24Z", "#7fb0e6", 2.5)
                 + solid("M-24-18H12V36H-24L-20 10Z", "#e8f3ff", 2.5, inside=spot, edge="#3f6aa8")
                 + solid("M-24-18-16-36V-43H18V-36L12-18Z", BLUE, 2.5), angle=-18)


def fish_bone():
    ribs = "M-30 0H20M-18-11Q-12 0-18 11M-6-15Q1 0-6 15M7-16Q14 0 7 16"
    return (line(ribs, "#5e7f9c", 8) + line(ribs, WHITE, 4) + solid("M-30 0-48-16Q-43 0-48 16Z", "#86c5dd", 2.5)
            + solid("M20-18Q42-16 49 2L38 4 45 9Q34 19 20 18 25 0 20-18Z", "#86c5dd", 2.5, depth=3)
            + line("M29-9 35-3M35-9 29-3", INK, 2))


def paper_ball():
    wad = "M-30-14-16-30 2-26 16-32 32-14 28 2 35 14 18 30 0 27-16 32-33 14-28 2Z"
    creases = (flat("M2-26-6-6 12 4 32-14 16-32ZM-28 2-8 12 0 27-16 32-33 14Z", "#cfc8dd", 0.6)
               + line("M2-26-6-6-30-14M-6-6 12 4 28 2M12 4 8 16 18 30M-28 2-8 12 0 27M-8 12-6-6", "#9a90b4", 2))
    return solid(wad, CREAM, 2.5, fill=WHITE, inside=creases, depth=4, edge="#7d7399")


def old_bottle():
    glass = symmetric("M0-46L7-46L8-28C9-18 18-18 18-6L18 38Q18 45 10 45L0 45")
    label = solid("M-20 2H20V26L8 22 2 28-20 24Z", CREAM, 1.5) + flat(oval(0, 13, 6), ORANGE)
    return place(solid(glass, GREEN, 2.5, inside=label, depth=4) + solid(rounded(-9, -50, 18, 8, 3), ORANGE, 2)
                 + glint("M-11-4Q-11-12-5-16", 3), angle=64)


GARBAGE = [(banana_peel, (102, 86)), (crushed_can, (100, 70)), (apple_core, (80, 96)), (milk_carton, (84, 96)),
           (fish_bone, (104, 50)), (paper_ball, (80, 76)), (old_bottle, (106, 76))]


def with_halo(art):
    """A white rim, which sets the garbage apart from the marbles that it lies among."""
    rim = ('<feGaussianBlur in="SourceAlpha" stdDeviation="2.2"/>'
           '<feColorMatrix values="0 0 0 0 1 0 0 0 0 1 0 0 0 0 1 0 0 0 14 -0.7"/>')
    halo = define("filter", 'x="-0.3" y="-0.3" width="1.6" height="1.6"', rim)
    return f'<g filter="url(#{halo})">{art}</g>{art}'


def dust_bin():
    body = "M-64-88-54 98Q0 118 54 98L64-88Z"
    ribs = line("M-42-60-36 88M42-60 36 88M-14-56-12 94M14-56 12 94", darker(TEAL, 0.15), 5, 0.6)
    arrow = line("M-9-14Q0-24 9-13", GREEN, 5) + flat("M3-9 16-17 15-3Z", GREEN)
    badge = solid(oval(0, 0, 31), TEAL, fill=WHITE) + "".join(place(arrow, angle=angle) for angle in (0, 120, 240))
    return (cast_shadow(oval(0, 100, 66, 11)) + solid(body, TEAL, inside=ribs, depth=10) + place(badge, 0, 14)
            + solid("M-70-96V-82Q0-54 70-82V-96Z", TEAL, depth=3) + solid(oval(0, -96, 70, 19), "#63d3d2")
            + solid(oval(0, -96, 59, 13), TEAL, 2, fill=gradient("#0d3f4a", "#17707a")) + glint("M-53-56-48 30", 5, 0.5)
            + solid(rounded(-22, 96, 44, 14, 6), SILVER, 2.5))


def web(spokes):
    angles = [360 * index / spokes + 12 for index in range(spokes + 1)]
    threads = "".join("M0 0L{:.1f} {:.1f}".format(*polar(50, angle)) for angle in angles)
    for radius in (20, 33, 45):
        threads += "M{:.1f} {:.1f}".format(*polar(radius, angles[0])) + "".join(
            "Q{:.1f} {:.1f} {:.1f} {:.1f}".format(*polar(radius * 0.78, angle - 180 / spokes), *polar(radius, angle))
            for angle in angles[1:])
    return line(threads, "#6f6880", 3, 0.45) + line(threads, WHITE, 1.5)


SMILE, GASP = line("M-6 11Q0 17 6 11", INK, 2), flat(oval(0, 13, 3, 3.6), INK)
# Colour, the marking on its back, mouth, lean in degrees, spokes of its web.
SPIDERS = [
    (VIOLET, line("M-16-22Q0-16 16-22M-12-30Q0-25 12-30", YELLOW, 3.5), SMILE, 0, 8),
    (ORANGE, flat(oval(-8, -23, 3.5) + oval(7, -21, 3) + oval(1, -30, 3), WHITE), GASP, -16, 7),
    ("#5a6fd8", flat("M0-33 7-24 0-15-7-24Z", WHITE), SMILE, 14, 6),
    (PINK, line("M-14-22-7-28 0-21 7-28 14-22", WHITE, 3), GASP, 22, 8),
    ("#5aa845", line("M0-34V-16M-9-31V-16M9-31V-16", YELLOW, 3), SMILE, -10, 9),
]


def spider(colour, marking, mouth, lean, spokes):
    legs = "M12-8Q26-30 34-16M15-2Q34-16 39 0M15 4Q34 0 36 16M12 10Q28 14 26 28"
    eye = solid(oval(7.5, -1, 7, 8), WHITE, 1.2, fill=WHITE, edge=INK) + flat(oval(6.5, 0, 3.8, 4.4), INK)
    body = (both_sides(line(legs, darker(colour, 0.6), 4)) + solid(oval(0, -19, 16), colour, 2, inside=marking)
            + solid(oval(0, 3, 20, 17), colour, 2, depth=3) + both_sides(eye)
            + flat(oval(-8, -2, 1.5) + oval(5, -2, 1.5), WHITE) + mouth)
    return web(spokes) + place(body, 0, 4, 0.92, lean)


def assets():
    for number, (draw, (width, height)) in enumerate(GARBAGE, 1):
        yield piece(f"Garbage{number}qvt.png", with_halo(draw()), (width + 6, height + 6))
    yield piece("Dust_binqvt.png", dust_bin(), (150, 236))
    for number, looks in enumerate(SPIDERS, 1):
        yield piece(f"spider_0{number}qvt.png", spider(*looks), (102, 102))
