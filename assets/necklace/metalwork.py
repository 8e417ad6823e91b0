"""What the necklaces are made of. A guide is a list of points on the canvas that a strand runs through."""

import math
from typing import NamedTuple

from kit import motifs
from kit.draw import around, flat, gradient, line, place, radial, rod, solid
from kit.gems import ICE, PEAR_CUT, faceted
from kit.locks import along
from kit.palette import WHITE, darker, lighter, outline_of
from kit.paths import curve_through, oval, polar

GILT, ROSE_GOLD, PLATINUM, PEARL = "#f9c043", "#f7ab94", "#d3dcef", "#fbeef3"
NECK_LEFT, NECK_RIGHT = (430, 208), (594, 208)
THROAT = (512, 230)


class Slot(NamedTuple):
    x: float
    y: float
    radius: float

    @property
    def at(self):
        return self.x, self.y

    @property
    def tilt(self):
        """The turn that makes an ornament hang away from the throat."""
        return math.degrees(math.atan2(THROAT[0] - self.x, self.y - THROAT[1]))


def metal(d, colour, width=1.6, **options):
    sheen = gradient(lighter(colour, 0.7), colour, darker(colour, 0.16), end=(0.6, 1))
    return solid(d, colour, width, fill=sheen, **options)


def wire(d, colour, thickness=3):
    return rod(d, colour, thickness, 1)


# --- Guides


def row(slots):
    return [slot.at for slot in sorted(slots)]


def _to_neck(point, neck):
    """The way up over the shoulder, from beside the neck to just before `point`."""
    bend = point[0] + (neck[0] - point[0]) * 0.14, neck[1] + (point[1] - neck[1]) * 0.32
    steps = max(2, round(math.dist(point, neck) / 55))
    return [tuple((1 - t) ** 2 * a + 2 * t * (1 - t) * b + t * t * c for a, b, c in zip(neck, bend, point))
            for t in (step / steps for step in range(steps))]


def hung(guide):
    """`guide`, led on round the neck at both ends."""
    return _to_neck(guide[0], NECK_LEFT) + guide + _to_neck(guide[-1], NECK_RIGHT)[::-1]


def shifted(guide, reach):
    """`guide`, moved away from the throat."""
    return [(x + (x - THROAT[0]) * share, y + (y - THROAT[1]) * share)
            for x, y in guide for share in [reach / math.dist((x, y), THROAT)]]


def swag(start, end, sag):
    """Hangs between two points."""
    return [(start[0] + (end[0] - start[0]) * t, start[1] + (end[1] - start[1]) * t + sag * 4 * t * (1 - t))
            for t in (0, 0.15, 0.32, 0.5, 0.68, 0.85, 1)]


def path(guide):
    return curve_through(guide, closed=False)


def strung(guide, pitch, *beads):
    """`beads` in turn, `pitch` apart along `guide`, each with its x axis along it."""
    points = [along(guide, step / 900) for step in range(901)]
    art, due, count = "", 0, 0
    for here, onward in zip(points, points[1:]):
        if due <= 0:
            heading = math.degrees(math.atan2(onward[1] - here[1], onward[0] - here[0]))
            art += place(beads[count % len(beads)], *here, angle=heading)
            due, count = due + pitch, count + 1
        due -= math.dist(here, onward)
    return art


def between(slots):
    """A spot half-way from each slot to the next."""
    ordered = sorted(slots)
    return [Slot(*((p + q) / 2 for p, q in zip(a, b))) for a, b in zip(ordered, ordered[1:])]


# --- Strands


def bead(colour=PEARL, size=10):
    return place(motifs.pearl(colour), scale=size / 96)


def crystal(colour=ICE, size=10):
    return place(motifs.gem(colour), scale=size / 96)


def chain(guide, colour=GILT, size=7):
    link = wire(oval(0, 0, size * 0.72, size * 0.44), colour, size * 0.28)
    joint = wire(f"M{-size * 0.5} 0H{size * 0.5}", lighter(colour, 0.3), size * 0.3)
    return strung(guide, size * 1.9, link) + strung(guide, size * 0.95, "", joint)


def beads(guide, size, *colours):
    return strung(guide, size * 0.96, *(bead(colour, size) for colour in colours or [PEARL]))


def rope(guide, colour, thickness):
    twist = metal(oval(0, 0, thickness * 0.66, thickness * 0.32), colour, 1.1)
    return strung(guide, thickness * 0.68, place(twist, angle=48))


def ribbon(guide, colour, width):
    d = path(guide)
    return (line(d, outline_of(colour), width + 3) + line(d, lighter(colour, 0.5), width)
            + line(d, colour, width - 4) + line(d, WHITE, 1.5, 0.75, dash="4 5"))


# --- Ornaments, drawn about the origin


def teardrop(colour, size):
    """Hangs from the origin."""
    return place(faceted(PEAR_CUT, colour), 0, size / 2, size / 100)


def pearl_drop(size, cap=GILT):
    lustre = radial(WHITE, (0.6, PEARL), (1, "#dcb9d2"), centre=(0.38, 0.55), radius=0.7)
    return place(solid(motifs.DROP, PEARL, 5, fill=lustre) + metal(oval(0, -42, 13), cap, 4), 0, size / 2, size / 100)


def scroll(colour):
    """A curl that springs from the origin to the right."""
    return wire("M0 0C4 16 16 27 29 24C41 20 40 4 29 3C21 3 19 13 27 14", colour, 3)


def tassel(colour, length):
    threads = "".join(line(f"M{x / 3} 8Q{x} {length / 2} {x * 1.1} {length}", darker(colour, 0.3), 1.1)
                      for x in (-9, -3, 3, 9))
    skirt = f"M-5 6Q-15 {length / 2} -15 {length - 3}Q0 {length + 3} 15 {length - 3}Q15 {length / 2} 5 6Z"
    return solid(skirt, colour, 1.6, inside=threads) + metal("M-8 11Q-8-2 0-2T8 11Z", GILT)


# --- Settings


def on(slots, ornament, tilt=1.0):
    """`ornament(radius)` on each slot, leaning outwards by that share."""
    return "".join(place(ornament(slot.radius), *slot.at, angle=slot.tilt * tilt) for slot in slots)


def below(slots, art, tilt=0.0):
    return on(slots, lambda radius: place(art, 0, radius + 2), tilt)


def circled(art, radius, pitch):
    return around(place(art, 0, -radius), round(2 * math.pi * radius / pitch))


def cups(slots, colour=GILT, lip=2.5):
    """The engraved dishes that the stones sit in. They show around a stone that is not round."""
    def cup(radius):
        rays = "".join("M0 0L{:.1f} {:.1f}".format(*polar(radius - 2, turn)) for turn in range(0, 360, 20))
        return (metal(oval(0, 0, radius + lip), colour) + flat(oval(0, 0, radius - 2), lighter(colour, 0.55))
                + line(rays, colour, 1) + line(oval(0, 0, radius - 2), darker(colour, 0.2), 1))

    return on(slots, cup, 0)
