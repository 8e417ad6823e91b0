"""The twenty necklaces as they are worn and as thumbs, and the empty ring that waits in each slot."""

from baker import cut, game_table, piece, raster
from baker.definitions import define, self_contained
from kit.draw import clipped, glint, gradient, line, place, radial, solid
from kit.palette import WHITE
from kit.paths import oval, rounded

from . import classics, fancies
from .bust import IN_FRONT_OF_THE_NECK, VELVET
from .metalwork import Slot

DESIGNS = [
    classics.filigree, fancies.daisy_chain, classics.pearl_choker, classics.chandelier, classics.coins,
    classics.broad_collar, classics.triple_strand, fancies.winged_heart, fancies.butterfly, fancies.satin_bow,
    classics.mesh, fancies.night_sky, classics.lariat, fancies.seashells, fancies.suns,
    classics.lace_collar, fancies.laurel, classics.icicles, fancies.peacock, classics.regalia,
]
RING_RADIUS = 150
THUMB = (146, 74)
# A price badge would hide these designs if they were shown whole, so their thumbs keep between these heights.
CLOSE_UPS = {4: (390, 640), 5: (430, 690), 7: (400, 600), 8: (415, 590), 10: (380, 620), 11: (330, 590),
             12: (400, 620), 13: (350, 560), 15: (420, 690), 18: (410, 650), 19: (430, 670), 20: (400, 660)}


def _slots(offset, rows):
    rows = rows if isinstance(rows[0], list) else [rows]
    return [Slot(x + offset[0], 768 - y - offset[1], RING_RADIUS * scale) for x, y, scale in rows]


SLOTS = [_slots(*design) for design in game_table("activities/jewellery/necklace/designs.hpp", "kDesigns")]


def empty_ring():
    """100 units across."""
    hollow = radial((0, "#7a55b8"), (0.7, "#563394"), (1, "#2f1a5c"), centre=(0.56, 0.6), radius=0.62)
    return (solid(oval(0, 0, 48), WHITE, 3, fill=gradient(WHITE, "#ecd9b4", end=(0.7, 1)), edge="#b98a3c")
            + solid(oval(0, 0, 37), WHITE, 3, fill=hollow, edge="#b98a3c")
            + line("M-10 29Q22 32 30-4", WHITE, 4, 0.25) + glint("M-41-12Q-36-34-14-41", 4, 1)
            + line(oval(0, 0, 19), WHITE, 4, 0.6, dash="6 8.92"))


def _lifted(art):
    """With the shadow that it casts on the velvet."""
    shadow = ('<feFlood flood-color="#1c0c3c" flood-opacity=".45"/><feComposite in2="SourceAlpha" operator="in"/>'
              '<feOffset dx="1.5" dy="4"/><feComposite in="SourceGraphic"/>')
    return f'<g filter="url(#{define("filter", "", shadow)})">{art}</g>'


def _view(art, slots):
    """The heights between which a thumb shows a necklace: all but the part that goes round the neck."""
    _, ink_top, _, ink_height = raster.ink_box(self_contained(art))
    return min(380, *(slot.y for slot in slots)) - 6, ink_top + ink_height + 6


def _thumb(art, slots, top, bottom):
    """The necklace on a velvet pad."""
    width, height = THUMB
    scale = (height - 6) / (bottom - top)
    rings = "".join(place(empty_ring(), *slot.at, slot.radius / 50) for slot in slots)
    shown = place(art + rings, -514 * scale, -(top + bottom) / 2 * scale, scale)
    pad = rounded(-width / 2 + 2, -height / 2 + 2, width - 4, height - 4, 16)
    return solid(pad, VELVET, 3, fill=radial("#6a43b4", VELVET, radius=0.7), inside=shown, edge="#e9b450")


def assets():
    yield piece("Common_Ring.png", place(empty_ring(), scale=3), (300, 300))
    for number, (design, slots) in enumerate(zip(DESIGNS, SLOTS), 1):
        art = design(slots)
        worn = _lifted(clipped(art, IN_FRONT_OF_THE_NECK))
        for name in [f"Necklace_Use_new_{number}.png"] + ["use_necklace_1.png"] * (number == 1):
            yield cut(name, worn, at=(508, 98), size=(620, 490), anchor=(0.5, 0))
        thumb = _thumb(art, slots, *CLOSE_UPS.get(number) or _view(art, slots))
        yield piece(f"necklace_thumb_{number}_necklace.png", thumb, THUMB)
