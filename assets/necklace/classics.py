"""The necklaces of metal, pearls and lace. Each function draws one around its slots, given in the game's order."""

import math
from itertools import combinations

from kit import motifs
from kit.draw import around, both_sides, flat, line, place, solid
from kit.gems import EMERALD_CUT, ICE, MARQUISE_CUT, faceted
from kit.palette import BLUE, GREEN, ORANGE, PINK, RED, ROSE, SKY, TEAL, WHITE
from kit.paths import oval, polygon, star, symmetric

from .metalwork import (GILT, PEARL, PLATINUM, ROSE_GOLD, Slot, bead, beads, below, between, chain, circled, crystal,
                        cups, hung, metal, on, path, pearl_drop, ribbon, rope, row, scroll, shifted, strung, swag,
                        tassel, teardrop, wire)


def filigree(slots):
    *garland, middle = slots
    curls = both_sides(place(scroll(GILT), 0, 8, 0.8, 50)) + place(teardrop(ROSE, 24), 0, 36) + crystal(PINK, 15)
    festoon = beads(hung([(392, 330), (432, 408), middle.at, (588, 408), (630, 330)]), 9)
    stays = "".join(chain([middle.at, slots[index].at], size=5) for index in (3, 4, 5))
    return (festoon + stays + rope(hung(row(garland)), GILT, 9) + on(between(garland), lambda _: curls, 0.7)
            + below([slots[4]], teardrop(PINK, 46))
            + on(slots, lambda radius: circled(bead(GILT, 7), radius + 4, 7)) + cups(slots))


def pearl_choker(slots):
    guide = row(slots)
    loops = "".join(beads(swag(a.at, b.at, 62 if a is slots[0] or b is slots[0] else 46), 8)
                    for a, b in zip(sorted(slots)[1:], sorted(slots)[2:-1]))
    return (loops + beads(hung(guide), 15) + below(slots[:1], place(pearl_drop(64, ROSE_GOLD), 0, 8))
            + on(slots, lambda radius: circled(bead(size=radius * 0.36), radius * 1.2, radius * 0.36))
            + cups(slots, ROSE_GOLD))


def chandelier(slots):
    sides, upper, lower = slots[:6], slots[6:12] + slots[17:], slots[12:17]
    left, right = [slot.at for slot in sides[::2]], [slot.at for slot in sides[1::2]]
    midline = hung(left + row(upper) + right[::-1])
    hangers = "".join(chain([a.at, b.at], ROSE_GOLD, 5) for a in upper for b in lower if math.dist(a.at, b.at) < 92)
    festoons = "".join(strung(swag(left[1], right[1], sag), 11, crystal(colour, 11))
                       for sag, colour in ((34, ROSE), (70, ICE)))
    return (festoons + hangers + chain(midline, ROSE_GOLD, 9) + below(lower + [upper[0], upper[-1]], teardrop(ROSE, 40))
            + on(slots, lambda radius: metal(star(0, 0, radius + 10, 8, 0.76), ROSE_GOLD)) + cups(slots, ROSE_GOLD))


def coins(slots):
    upper, lower = slots[:4], slots[4:]
    coin = chain([(0, 0), (0, 14)], size=4) + place(motifs.coin(), 0, 24, 0.23)
    fringe = both_sides(place(coin, 24, -9, 0.85)) + coin
    return (beads(hung([(372, 390), *row(upper), (664, 380)]), 11, ORANGE, GILT)
            + beads(hung([(312, 410), *row(lower), (722, 400)]), 19, "#3fd0c9", "#3fd0c9", GILT)
            + below(lower, fringe) + on(lower, lambda radius: circled(bead("#3fd0c9", 10), radius + 6, 10))
            + cups(slots))


def broad_collar(slots):
    tiers = [row(slots[:5]), row(slots[5:14]), row(slots[14:])]
    tiers[0] = [(384, 350), *tiers[0], (634, 330)]
    tiers[1] = [(350, 360), *tiers[1], (660, 335)]
    tiers[2] = [(326, 380), *tiers[2], (680, 350)]
    rim = hung(shifted(tiers[2], 22))
    petals = [place(solid(motifs.DROP, colour, 9, edge=GILT), 0, 12, 0.34) for colour in (RED, "#3fd0c9")]
    inlay = "".join(line(path(hung(tier)), GILT, 66) + line(path(hung(tier)), colour, 60)
                    + strung(hung(tier), 12, line("M0-30V30", GILT, 1.4))
                    for tier, colour in zip(tiers[::-1], ("#2f6fe0", "#ef5a4c", "#22bdb6")))
    inner = hung(shifted(tiers[0], -22))
    plate = path(rim) + "L" + path(inner[::-1])[1:] + "Z"
    return (strung(rim, 23, *petals) + metal(plate, GILT, inside=inlay) + rope(rim, GILT, 7) + rope(inner, GILT, 7)
            + cups(slots, lip=1.5))


def triple_strand(slots):
    tiers = slots[:6], slots[6:16], slots[16:]
    joints = (510, 440), (508, 500), (510, 558)
    strands = "".join(beads(hung(sorted([*row(tier), joint])), 13, colour)
                      for tier, joint, colour in zip(tiers, joints, (PEARL, "#ffc6dc", "#d9c8fb")))
    shield = symmetric("M0-96L16-78L16-62L30-50L24 0L30 50L16 64L16 76L0 92")
    stones = (place(faceted(EMERALD_CUT, GREEN), scale=0.5)
              + "".join(place(faceted(MARQUISE_CUT, ICE), 0, y, 0.42) for y in (-52, 52)))
    clasp = place(tassel(TEAL, 62), 0, 90) + metal(shield, PLATINUM, 2, depth=4) + stones
    return strands + place(clasp, 510, 500) + cups(slots, PLATINUM, 1.5)


def mesh(slots):
    knots = [slot.at for slot in slots] + [(516, 560)]
    threads = [(a, b) for a, b in combinations(knots, 2) if math.dist(a, b) < 78]
    edge = [slots[index] for index in (6, 7, 14, 19, 21, 24, 26, 25, 23, 20, 18, 12, 13)]
    net = "".join(wire(path([a, b]), PLATINUM, 2) + place(bead(SKY, 8), (a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
                  for a, b in threads)
    return (chain(hung(row(slots[:6])), PLATINUM) + chain(hung(row(slots[6:14])), PLATINUM) + net
            + below(edge, teardrop(SKY, 22)) + below(slots[-1:], teardrop(BLUE, 44)) + cups(slots, PLATINUM))


def lariat(slots):
    top = slots[0].at
    lozenge = metal(polygon([(0, -36), (38, 0), (0, 36), (-38, 0)]), GILT, depth=2)
    fan = "".join(place(metal(symmetric("M0 0L9-50L0-62"), GILT) + place(crystal(TEAL, 9), 0, -48), angle=turn)
                  for turn in (-80, 80, -54, 54, -27, 27, 0))
    bar = metal(polygon([(-15, 0), (0, -9), (15, 0), (0, 9)]), GILT) + crystal(TEAL, 9)
    left = [(430, 208), (402, 250), (408, 320), (452, 392), top]
    sides = both_sides(wire(path(left), GILT, 2.5) + strung(left, 21, bar, bead(size=11)), 512)
    return (sides + place(fan, *top) + below(slots[-1:], tassel(TEAL, 33))
            + on(slots, lambda _: lozenge + both_sides(place(bead(size=10), 40)), 0) + cups(slots))


def lace_collar(slots):
    inner, outer = slots[:5], slots[5:]
    scallop = (solid(oval(0, 0, 19), WHITE, 1.2, fill="#fffaff", edge="#c8b4e6")
               + "".join(flat(oval(x, y, 2.4), "#8f6ac8") for x, y in ((-10, 7), (0, 13), (10, 7))))
    hem = shifted(row(outer), 14)
    netting = strung(shifted(row(outer), -20), 13, line("M-7-22 7 22M7-22-7 22", WHITE, 1.3, 0.85))
    return (line(path(shifted(row(outer), -16)), WHITE, 52, 0.3) + netting + strung(hem, 31, scallop)
            + ribbon(hung(row(outer)), ROSE, 12) + ribbon(hung(row(inner)), RED, 26)
            + below(outer[2:5], place(teardrop(RED, 36), 0, 10)) + cups(slots))


def icicles(slots):
    def icicle(radius):
        length = radius * 4.1
        blade = polygon([(-radius * 0.5, 0), (radius * 0.5, 0), (radius * 0.42, length * 0.6), (0, length),
                         (-radius * 0.42, length * 0.6)])
        return solid(blade, ICE, 1.4, inside=flat(polygon([(0, 0), (30, 0), (30, length), (0, length)]), SKY, 0.7))

    arm = line("M0 0V-26M-7-20 0-13 7-20", BLUE, 5) + line("M0 0V-26M-7-20 0-13 7-20", WHITE, 3)
    flake = around(arm, 6) + crystal(size=13)
    small = [Slot(x, y, radius * 0.72) for x, y, radius in between(slots)]
    return (on(small + slots, icicle, 0.8) + strung(hung(row(slots)), 12, crystal(size=13))
            + chain([slots[6].at, (507, 470)], PLATINUM, 5) + place(flake, 507, 462, 1.25) + cups(slots, PLATINUM))


def regalia(slots):
    *collar, boss, medal, finial = slots
    loops = "".join(beads(swag(slot.at, medal.at, sag), 10) for slot in (collar[0], collar[3]) for sag in (56, 104))

    def plaque(radius):
        return (metal(star(0, 0, radius + 17, 4, 0.72), GILT) + solid(star(0, 0, radius + 11, 4, 0.72), RED, 1)
                + around(place(bead(size=9), 0, -radius - 17), 4))

    return (loops + chain([boss.at, medal.at], size=11) + chain(hung(row([*collar, boss])), size=13)
            + on([*collar, boss], plaque, 0) + place(motifs.crown(RED), medal.x, medal.y - 78, 0.66)
            + on([medal], lambda radius: metal(oval(0, 0, radius + 15), GILT)
                 + circled(crystal(RED, 12), radius + 8, 13))
            + cups(slots[:-1]) + cups([finial], lip=-1))
