"""The empty theatre: a shell-shaped arch, velvet drapes, a polished stage with footlights, and the front row."""

from baker import backdrop
from kit import motifs
from kit.draw import both_sides, flat, glow, gradient, line, place, radial, rod, solid, tiles
from kit.motifs import gold, sparkle
from kit.palette import GOLD, ROSE, WHITE, darker, lighter
from kit.paths import oval, polar, polygon, rounded, symmetric

MIDDLE, FLOOR = 512, 500
VELVET, LILAC, LAMPLIGHT = "#e86aa4", "#a98ae6", "#fff8c9"


def bulb(x, y, radius=6, colour=LAMPLIGHT):
    return (glow(x, y, radius * 3, colour=colour, opacity=0.8)
            + solid(oval(x, y, radius), colour, 1.3, fill=radial(WHITE, colour), edge=darker(colour, 0.25)))


def _wall():
    wall = rounded(0, 0, 1024, FLOOR)
    quilt = line("M0 32 24 0 48 32 24 64Z", WHITE, 1.2, 0.2) + sparkle(24, 32, 4, "#e6d6ff")
    return flat(wall, gradient("#7e5cc9", "#bfa0f0")) + flat(wall, tiles(quilt, 48, 64))


def _shell():
    hinge = (MIDDLE, FLOOR)
    ribs = "".join(
        place(solid(symmetric("M0-372C30-372 44-350 42-322L0 0"), tone, 2.5, edge="#f6d9a0",
                    fill=gradient(tone, "#fff0f8")) + bulb(0, -342), *hinge, angle=angle)
        for angle, tone in zip(range(-90, 91, 15), ("#e3c4fa", "#ffd0e8") * 7))
    arch = f"M{MIDDLE - 130} {FLOOR}v-70a130 130 0 0 1 260 0v70Z"
    pleats = line("".join(f"M{x} 290V{FLOOR}" for x in range(392, 640, 24)), darker(LILAC, 0.15), 8, 0.45)
    doorway = solid(arch, LILAC, 0, inside=pleats + glow(MIDDLE, FLOOR, 130, 170, "#ffe6f4")) + rod(arch, "#ffd36b", 16)
    lamps = "".join(bulb(*polar(130, angle, (MIDDLE, FLOOR - 70)), 5) for angle in range(-90, 91, 18))
    return ribs + doorway + lamps + glow(MIDDLE, 268, 90) + place(motifs.star("#ffdf7a"), MIDDLE, 268, 1.05)


def _stage():
    edge = "M0 596Q512 690 1024 596"
    boards = "".join(f"M{MIDDLE + n * 62} {FLOOR}L{MIDDLE + n * 96} 660" for n in range(-9, 10))
    podium = glow(340, 600, 110, 26, WHITE, 0.9) + line(oval(340, 598, 96, 19), "#f2bf6b", 2.5, 0.8)
    top = solid(f"{edge}V{FLOOR}H0Z", ROSE, 0, fill=gradient("#dcb0ea", "#ffeaf3"),
                inside=line(boards, "#c58fd6", 1.5, 0.5) + glow(MIDDLE, 530, 300, 40, WHITE, 0.7) + podium
                + place(podium, 320))
    apron = flat(f"{edge}V768H0Z", gradient("#9a62cc", "#5d3a96"))
    footlights = "".join(bulb(1024 * t, 618 + 188 * t * (1 - t)) for t in (n / 22 for n in range(23)))
    return (apron + top + rod(f"M0 {FLOOR}H1024", "#ffd98a", 5, 1) + rod(edge, "#ffd36b", 8, 1.5) + footlights
            + place(line(edge, "#ffd36b", 2.5, 0.8), 0, 42))


def _seats():
    back = "M-46 60V0C-46-40 46-40 46 0V60Z"
    seat = solid(back, "#c85a9c", 2.5, depth=6) + place(line(back, "#ffd98a", 2, 0.8), 0, 5, 0.8)
    return "".join(place(seat, MIDDLE + n * 100, 748 - n * n * 1.1, 1, -n * 1.2) for n in range(-5, 6))


def _drape():
    cloth = "M-4 0H196C190 190 130 330 56 392Q104 470 110 574q-20 14-38 2-20 14-38 2-20 12-38 0Z"
    folds = "".join(f"M{x} 0C{x} 190 {x * 0.66} 330 {x * 0.28} 392Q{x * 0.52} 470 {x * 0.55} 580"
                    for x in (36, 78, 120, 160))
    pleats = line(folds, darker(VELVET, 0.22), 9, 0.55) + place(line(folds, WHITE, 6, 0.3), -12)
    tassel = gold("M58 428C48 440 46 458 44 470H72C70 458 68 440 58 428Z", 2) + gold(oval(58, 426, 7), 2)
    return (solid(cloth, VELVET, 3, inside=pleats + line("M188 0C182 190 122 326 48 388", "#ffd98a", 5))
            + rod("M-4 380Q28 404 60 390L58 424", GOLD, 7, 1.5) + tassel)


def _pelmet():
    hem = "M0 26Q85 104 170.7 26"
    folds = line("M0 12Q85 76 170.7 12M0-2Q85 50 170.7-2", darker(VELVET), 4, 0.6)
    swag = place(line(hem, "#ffd36b", 10, dash="0.1 9"), 0, 5) + solid(f"{hem}V-9H0Z", VELVET, 3, inside=folds)
    clasp = gold(polygon([(0, 20), (8, 62), (-8, 62)]), 1.5) + place(motifs.gem(lighter(LILAC)), 0, 26, 0.28)
    return "".join(place(art, n * 170.7) for art in (swag, clasp) for n in range(7))


def assets():
    yield backdrop("contest_view_bg_contest.png",
                   _wall() + _shell() + _stage() + _seats() + both_sides(_drape(), MIDDLE) + _pelmet())
