"""Things from a dressing table, each about 100 units high and standing on the origin."""

from kit import motifs
from kit.draw import flat, glint, line, place, rod, solid
from kit.motifs import gold
from kit.palette import GREEN, PINK, PLUM, ROSE, SKY, TEAL, VIOLET, WHITE, YELLOW, darker, lighter
from kit.paths import oval, rounded, symmetric


def compact(powder="#ff7d9c"):
    return (solid(oval(0, -62, 38, 35), VIOLET, 2.5) + solid(oval(0, -62, 30, 27), lighter(SKY, 0.55), 2)
            + glint("M-16-60-2-76M-8-52 10-72", 3.5, 0.9) + solid(oval(0, -16, 45, 18), darker(VIOLET, 0.1), 2.5)
            + solid(oval(0, -22, 45, 17), VIOLET, 2.5) + solid(oval(0, -23, 33, 11), powder, 2, depth=3))


def brush(tip=ROSE, handle=PLUM):
    bristles = line("M-4-70-9-92M4-70 9-92M0-70V-96", darker(tip), 1.5, 0.6)
    return (solid(symmetric("M0 0Q4 0 5-10L6-54L0-54"), handle, 2) + gold(rounded(-7, -68, 14, 16, 2), 2)
            + solid(symmetric("M0-104C22-104 20-84 7-68L0-68"), tip, 2, depth=3, inside=bristles))


def mascara():
    bristles = "".join(f"M{-reach} {y}H{reach}" for y, reach in zip(range(-98, -64, 5), (3, 5, 7, 8, 8, 7, 5)))
    return (line("M0-40V-100", PLUM, 3) + line(bristles, PLUM, 2.5)
            + solid(rounded(-8, -42, 16, 42, 6), PINK, 2, depth=3) + gold(rounded(-8, -46, 16, 8, 2), 2))


def pencil(colour="#7a3a20"):
    point = solid("M-6-76 0-100 6-76Z", "#f0c48e", 2, inside=flat(rounded(-6, -100, 12, 11), colour))
    return point + solid(rounded(-6, -78, 12, 74), colour, 2, depth=3) + gold(rounded(-7, -16, 14, 16, 4), 2)


def lens_case():
    lids = "".join(solid(oval(0, y, 18), colour, 2.5, depth=4) + line(oval(0, y, 10), WHITE, 2, 0.8)
                   for y, colour in ((-26, SKY), (-74, ROSE)))
    return solid(rounded(-13, -80, 26, 60), lighter(VIOLET, 0.6), 2.5) + lids


def perfume(colour=VIOLET):
    flask = symmetric("M0-66L10-66L10-58C44-50 44-10 18 0L0 0")
    liquid = flat("M-50-36Q-20-44 0-36T50-36V0H-50Z", colour, 0.6)
    return (line("M8-74Q30-82 38-68", motifs.GOLD_EDGE, 3) + solid(oval(42, -60, 11, 13), ROSE, 2, depth=3)
            + solid(flask, lighter(colour, 0.4), 2.5, inside=liquid, depth=4) + gold(rounded(-11, -82, 22, 18, 5), 2)
            + glint("M-25-28Q-24-44-13-48") + place(flat(motifs.HEART, WHITE, 0.8), 2, -22, 0.2))


def cream_jar(colour=TEAL):
    return (solid(rounded(-27, -32, 54, 32, 11), lighter(colour, 0.4), 2.5, depth=4)
            + gold(rounded(-24, -45, 48, 14, 4), 2) + place(motifs.flower(WHITE), 0, -16, 0.2))


def brush_pot():
    brushes = (place(brush(YELLOW, PINK), -5, -14, 0.9, -16) + place(mascara(), 6, -14, 0.92, 18)
               + place(brush(), 0, -18, 1.02))
    return (brushes + solid(symmetric("M0-56L28-56Q28-16 20 0L0 0"), lighter(TEAL, 0.2), 2.5, depth=5)
            + line("M-26-40Q-13-32 0-40T26-40", WHITE, 3, 0.8))


def bouquet():
    blooms = [(-38, -128, ROSE), (36, -134, WHITE), (0, -160, PINK), (-2, -112, lighter(VIOLET))]
    stems = "".join(rod(f"M0-60Q0-90 {x} {y}", GREEN, 2.5, 1) for x, y, _ in blooms)
    leaves = place(motifs.leaf(), -34, -92, 0.42, -64) + place(motifs.leaf(), 34, -96, 0.42, 60)
    vase = symmetric("M0-80L20-80Q8-66 16-54C40-30 28-8 16 0L0 0")
    return (stems + leaves + "".join(place(motifs.flower(colour), x, y, 0.5, x) for x, y, colour in blooms)
            + solid(vase, lighter(SKY, 0.2), 2.5, depth=5) + glint("M-17-22Q-19-36-10-46"))
