"""The necklaces after flowers, creatures and the sky. Each function draws one around its slots."""

from kit import motifs
from kit.draw import around, both_sides, flat, glint, gradient, line, place, solid
from kit.gems import HEART_CUT, STAR_CUT, faceted
from kit.ornaments import CRESCENT
from kit.palette import GREEN, ORANGE, PINK, ROSE, SKY, TEAL, WHITE, YELLOW, darker, lighter
from kit.paths import oval, star, symmetric

from .metalwork import (GILT, PEARL, PLATINUM, ROSE_GOLD, bead, beads, below, between, chain, circled, crystal, cups,
                        hung, metal, on, path, pearl_drop, ribbon, rope, row, shifted, strung, swag, wire)

CORAL, AQUA = "#ff7f6e", "#55dcd0"


def daisy_chain(slots):
    leaf = place(motifs.leaf(lighter(GREEN, 0.12)), 0, -13, 0.27)
    vine = hung(row(slots))
    greenery = wire(path(vine), GREEN) + strung(vine, 15, place(leaf, angle=50), place(leaf, angle=130))

    def daisy(colour):
        petal = solid(symmetric("M0 6C9 2 9-15 0-16"), colour, 1.3) + line("M0-2V-9", darker(colour), 1, 0.6)
        return lambda radius: circled(petal, radius + 1, 13)

    sprigs = on(between(slots), lambda _: place(motifs.leaf(), 0, 40, 0.36, 180)
                + place(motifs.flower(SKY), 0, -32, 0.2))
    return (greenery + sprigs + on(slots[1::2], daisy(ROSE)) + on(slots[::2], daisy("#fff7fb"))
            + cups(slots, YELLOW, 1))


def winged_heart(slots):
    x, y, _ = slots[0]
    feather = solid(symmetric("M0 0C16-30 15-80 0-100"), "#f4f0ff", 2, depth=3) + line("M0-20V-84", "#c8b4e6", 1.5)
    wing = "".join(place(feather, 52, 0, size, turn) for size, turn in ((0.62, 122), (0.8, 102), (1, 82), (1.2, 62)))
    wing += "".join(place(metal(symmetric("M0 0C22-30 20-84 0-100"), GILT, 3), 54, -2, size, turn)
                    for size, turn in ((0.38, 112), (0.48, 88), (0.6, 62)))
    heart = place(metal(motifs.HEART, GILT, 1.2) + place(solid(motifs.HEART, PINK, 1, depth=3), 0, 0, 0.88)
                  + glint("M-37-14Q-36-28-24-30", 3), 0, 2, 1.85)
    left = [(430, 208), (398, 256), (412, 336), (462, 400), (x, y - 62)]
    strand = chain(left, size=8) + strung(left, 62, "", place(faceted(HEART_CUT, ROSE), scale=0.24, angle=-60))
    right = [(1024 - px, py) for px, py in left[:-1]] + left[-1:]
    strand += chain(right, size=8) + strung(right, 62, "", place(faceted(HEART_CUT, ROSE), scale=0.24, angle=-120))
    return (strand + place(both_sides(wing) + wire(oval(0, -54, 8, 12), GILT, 4) + place(pearl_drop(36), 0, 88) + heart,
                           x, y) + cups(slots))


def butterfly(slots):
    left, middle, right = slots

    def wing(d, colour, cells):
        return solid(d, colour, 4, fill=gradient(lighter(colour, 0.5), colour, end=(1, 0.6)), inside=cells, edge=GILT)

    fore = wing("M10 0C30-50 76-56 96-30C150-30 166 24 116 46C80 58 40 40 10 0Z", "#2fb6f0",
                line("M30 0Q70-14 96-30M30 6Q90 14 146 6M40 20Q80 40 112 46", GILT, 2)
                + flat(oval(120, -8, 9, 7) + oval(122, 26, 8, 6) + oval(78, -32, 5), WHITE, 0.9))
    hind = wing("M4 20C60 20 122 56 104 100C96 118 78 118 70 118Q72 146 58 150Q46 140 48 116C20 104 4 70 4 20Z", PINK,
                line("M20 40Q70 60 102 96M14 46Q36 90 58 130", GILT, 2)
                + flat(oval(68, 94, 11) + oval(88, 68, 5) + oval(30, 90, 4), YELLOW))
    feeler = wire("M4-54Q8-84 26-88Q36-84 30-76", GILT, 2.5)
    body = metal(oval(0, 66, 11, 38), GILT, inside=line("M-12 66H12M-12 78H12M-12 90H12", darker(GILT), 1.5))
    insect = both_sides(hind + fore + feeler) + body + metal(oval(0, -58, 12), GILT)
    petal = solid(symmetric("M0 8C22 0 16-22 0-18"), "#ffe3f0", 1.5)
    return (beads(hung([left.at, middle.at, right.at]), 12, SKY, PEARL) + place(insect, *middle.at)
            + on([left, right], lambda radius: circled(petal, radius, 24)) + cups(slots))


def satin_bow(slots):
    *collar, pendant = slots
    knot = (524, 432)
    guide = hung(sorted([*row(collar), knot]))
    frill = strung(guide, 14, solid(oval(0, 12, 9), WHITE, 1.2, edge="#e9a9c8") + flat(oval(0, 16, 1.8), PINK))
    return (frill + ribbon(guide, "#ff7fb2", 20) + chain([knot, pendant.at], ROSE_GOLD, 8)
            + place(motifs.bow("#ff6fa8"), knot[0], knot[1] + 4, 1.12) + place(bead(size=20), knot[0], knot[1] - 3)
            + below([pendant], place(faceted(HEART_CUT, PINK), 0, 24, 0.36))
            + on([pendant], lambda radius: circled(bead(size=11), radius + 7, 11)) + cups(slots, ROSE_GOLD))


def night_sky(slots):
    moon = place(metal(CRESCENT, PLATINUM, 2.4, depth=3.6), scale=0.82)
    charms = "".join(place(chain([(0, 0), (0, drop)], PLATINUM, 4) + place(faceted(STAR_CUT, SKY), 0, drop + 8, 0.26),
                           *spot.at) for spot, drop in zip(between(slots), (52, 44, 56, 56, 44, 52)))
    upper = hung([(400, 330), (450, 392), (518, 410), (584, 388), (630, 328)])
    return (chain(upper, PLATINUM, 5) + strung(upper, 58, "", motifs.sparkle(0, 0, 13, "#fff2a8"))
            + place(moon + place(faceted(STAR_CUT, YELLOW), 14, -10, 0.3), 518, 440, 0.9) + charms
            + chain(hung(row(slots)), PLATINUM)
            + on(slots, lambda radius: metal(star(0, 0, radius * 2.3, 5, 0.54), GILT, 2, depth=3), 0.4) + cups(slots))


def seashells(slots):
    def scallop(colour):
        rib = solid("M0-10L-10 44Q0 58 10 44Z", colour, 1.4, fill=gradient(WHITE, colour))
        shell = "".join(place(rib, angle=turn) for turn in (-60, 60, -40, 40, -20, 20, 0))
        return lambda radius: place(shell, 0, radius * 0.35, radius / 19)

    starfish = (solid(star(0, 0, 19, 5, 0.42), ORANGE, 1.6, depth=2)
                + around(flat(oval(0, -6, 1.3) + oval(0, -11, 1), WHITE), 5))
    ordered = sorted(slots)
    loops = "".join(beads(swag(a.at, b.at, 96), 8, AQUA, PEARL) for a, b in zip(ordered[1:], ordered[2:-1]))
    return (loops + beads(hung(row(slots)), 14, CORAL, PEARL, AQUA, PEARL)
            + below(slots[4:], place(pearl_drop(36), 0, 58))
            + on(slots[:2] + slots[4:], scallop("#ff9db8"), 0.7) + on(slots[2:4], scallop("#7fdde0"), 0.7)
            + on(between(slots), lambda _: starfish) + cups(slots, PEARL))


def suns(slots):
    def sun(radius):
        flame = "M-9 4C-12-8 2-10 0-24C12-14 10-4 9 4Z"
        size = radius / 36
        rays = [around(place(place(metal(flame, colour, 1.4), scale=size), 0, -radius), 12)
                for colour in (ORANGE, GILT)]
        return place(rays[0], angle=15) + rays[1]

    return (rope(hung([slot.at for slot in slots[4:0:-1] + slots[:1] + slots[5:]]), GILT, 14) + on(slots[::-1], sun)
            + cups(slots))


def laurel(slots):
    def leaf(colour, size):
        blade = metal(symmetric("M0 0C16-12 14-36 0-52"), colour, 1.5) + line("M0-4V-42", darker(colour, 0.3), 1.3)
        return place(blade, scale=size)

    wreath = row(slots)
    middle = len(wreath) // 2
    branches = ""
    for half in (wreath[middle::-1], wreath[middle:]):
        for colour, size, turn, pitch in (("#63c76a", 1.05, 62, 42), (GILT, 0.9, 40, 26)):
            pair = place(leaf(colour, size), angle=90 - turn) + place(leaf(colour, size), angle=90 + turn)
            branches += strung(half[:-1], pitch, pair)
    return rope(hung(wreath), GILT, 8) + branches + cups(slots, lip=1.5)


def peacock(slots):
    def plume(radius):
        barbs = "".join(line(f"M0 {y}Q24 {y + 4} 44 {y + 40}", "#0d7f70", 1.3, 0.7) for y in range(-100, 60, 9))
        vane = symmetric("M0-104C10-70 44-36 44 8C44 40 18 58 0 76")
        eye = (solid(symmetric("M0-60C14-44 37-26 37 4C37 32 16 46 0 52"), GILT, 1.2)
               + solid(symmetric("M0-48C12-36 33-22 33 2C33 26 16 40 0 42"), "#2f6fe0", 1.2))
        return place(solid(vane, TEAL, 1.8, fill=gradient("#8be36f", "#14b5a0"), inside=both_sides(barbs)) + eye
                     + wire("M0-104V-60", GILT, 2), scale=radius / 30)

    quills = [shifted([slot.at], -slot.radius * 3.4)[0] for slot in slots]
    guide = hung([(378, 350), *quills, (660, 340)])
    outside_in = sorted(slots, key=lambda slot: slot.radius)
    return (on(outside_in, plume) + rope(guide, GILT, 10)
            + "".join(place(metal(oval(0, 0, 10), GILT) + crystal(TEAL, 15), *quill) for quill in quills)
            + cups(slots, lip=1))
