"""The dressing room: a curtained alcove with a podium, a rail of dresses and a cabinet of accessories."""

from baker import backdrop
from kit import furnishings, motifs
from kit.draw import both_sides, flat, place, rod
from kit.fabrics import dots, stripes
from kit.palette import PLUM, ROSE, SKY, WHITE, YELLOW, lighter
from kit.paths import oval
from kit.sheet import Sheet
from kit.tailoring import bodice, cloth, draped_skirt, puff_sleeve

from .trimmings import HANGER, LILAC, LINEN, MINT, sash

ROOM = Sheet(__file__, "room.svg")
CURTAIN = furnishings.curtain(152, 610, "#f9b9d6", tie=0.61, waist=0.36, hem=0.63, edge="#dd8fb8")
PODIUM_X = 645
# x, colour, hem and print of each dress on the rail.
SPARE_DRESSES = [(114, SKY, -120, dots()), (180, YELLOW, -200, None), (246, LILAC, -70, None),
                 (312, ROSE, -180, stripes(WHITE, 4, 16))]
SPARKLES = [(540, 330, 11), (738, 280, 13), (770, 470, 9), (522, 520, 12), (738, 580, 8), (562, 240, 7)]


def _spare_dress(x, colour, hem, pattern):
    pale = lighter(colour, 0.45)
    dress = (draped_skirt(pale, hem, 84, bell=0.5, pattern=pattern) + both_sides(puff_sleeve(pale, LINEN))
             + cloth(bodice(), pale, pattern=pattern) + sash(LINEN))
    return place(HANGER + dress, x, 622, 0.55)


def _rail():
    tube = "M62 650V352Q62 322 92 322H336Q366 322 366 352V650M38 662Q62 636 86 662M342 662Q366 636 390 662"
    return (flat(oval(214, 666, 184, 13), PLUM, 0.1) + rod(tube, "#fbdc94", 7, 1.5)
            + "".join(_spare_dress(*row) for row in SPARE_DRESSES))


def _hat_box(x, y, scale, colour):
    return place(ROOM.coloured("hat-box", lighter(colour)) + place(motifs.bow(lighter(colour, 0.2)), 0, -60, 0.36),
                 x, y, scale)


def assets():
    cabinet = ROOM["cabinet"] + ROOM["hat"] + ROOM["handbag"] + _hat_box(955, 503, 1, ROSE)
    stage = (ROOM["alcove"] + "".join(motifs.sparkle(*spot, "#ffe2a0") for spot in SPARKLES)
             + both_sides(place(CURTAIN, 414, 20) + ROOM["swag"], PODIUM_X) + ROOM["podium"])
    boxes = _hat_box(346, 748, 0.95, MINT) + _hat_box(346, 700, 0.62, LILAC)
    shell = ROOM["wall"] + ROOM["floor"] + ROOM["window"]
    yield backdrop("girldressupBG.png", shell + _rail() + cabinet + stage + boxes)
