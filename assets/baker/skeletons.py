"""Skeletons and their atlases. The formats are described in docs/formats.md.

Everything is drawn in place, in the setup pose: a bone's pivot and a slot's art are in the drawing's own units, y down.
"""

import json
from dataclasses import dataclass, field

from PIL import Image

from . import raster
from .definitions import self_contained

_PAGE_SIDE = 1024  # pixels; small pages are decoded side by side, and only when they are needed
_MARGIN = 2  # clear units around each region, so that neighbours do not bleed into it


@dataclass
class Bone:
    name: str
    pivot: tuple
    parent: str = "root"


@dataclass
class Slot:
    name: str
    bone: str
    art: str  # empty for a slot that shows nothing
    alpha: float = 1
    shown: bool = True  # False: drawn only while an animation's `show` keys say so, like closed eyelids


@dataclass
class Animation:
    """Each table maps a bone's name (`show`: a slot's) to its keys, in order of time. Bones ease from key to key."""

    name: str
    duration: float
    rotate: dict = field(default_factory=dict)  # (time, degrees clockwise)
    move: dict = field(default_factory=dict)  # (time, right, up)
    scale: dict = field(default_factory=dict)  # (time, x, y)
    show: dict = field(default_factory=dict)  # (time, bool)


class Skeleton:
    """Writes `stem`.json, `stem`.atlas and the atlas's pages. Slots are given back to front; parents come first."""

    def __init__(self, stem, origin, bones, slots, animations):
        self.name, self.stem, self.origin = f"{stem}.json", stem, origin
        self.bones = [Bone("root", origin, None), *bones]
        self.slots = list(slots)
        self.animations = animations
        self.art = {slot.name: self_contained(slot.art) for slot in self.slots if slot.art}
        self._check_names()

    def fingerprint(self):
        return f"{self.bones}{self.slots}{self.animations}"

    def bake(self, folder):
        boxes = {name: _padded(box) for name, art in self.art.items() if (box := raster.ink_box(art))}
        pages, regions = _pack({name: raster.render(self.art[name], box) for name, box in boxes.items()})
        page_names = [f"{self.stem}_page{number}.png" for number in range(1, len(pages) + 1)]
        for name, page in zip(page_names, pages):
            raster.save_png(page, folder / name)
        atlas = f"{self.stem}.atlas"
        (folder / atlas).write_text(json.dumps({"pages": page_names, "regions": regions}))
        (folder / self.name).write_text(json.dumps(self._description(boxes)))
        return [self.name, atlas, *page_names]

    def _check_names(self):
        bones, slots = {bone.name for bone in self.bones}, {slot.name for slot in self.slots}
        unknown = ({bone.parent for bone in self.bones[1:]} | {slot.bone for slot in self.slots}) - bones
        for animation in self.animations:
            unknown |= {*animation.rotate, *animation.move, *animation.scale} - bones | set(animation.show) - slots
        if unknown:
            raise KeyError(f"{self.name} has no bone or slot named {sorted(unknown)}")
        if len(slots) < len(self.slots):
            raise KeyError(f"{self.name} has two slots of one name")

    def _point(self, x, y):
        return [x - self.origin[0], self.origin[1] - y]

    def _description(self, boxes):
        def describe(slot):
            entry = {"name": slot.name, "bone": slot.bone, "alpha": slot.alpha, "shown": slot.shown}
            if slot.name in boxes:
                left, top, _, height = boxes[slot.name]
                entry.update(region=slot.name, corner=self._point(left, top + height))
            return entry

        return {
            "bones": [{"name": b.name, "parent": b.parent, "pivot": self._point(*b.pivot)} for b in self.bones],
            "slots": [describe(slot) for slot in self.slots],
            "animations": {a.name: {key: value for key, value in vars(a).items() if key != "name"}
                           for a in self.animations},
        }


def _padded(box):
    left, top, width, height = box
    return left - _MARGIN, top - _MARGIN, width + 2 * _MARGIN, height + 2 * _MARGIN


def _pack(images):
    """Lays the images on shelves, tallest first. Returns the pages and, by name, [page, left, top, width, height]."""
    places, page, left, top, shelf_height = {}, 0, 0, 0, 0
    for name, image in sorted(images.items(), key=lambda item: -item[1].height):
        if left > 0 and left + image.width > _PAGE_SIDE:
            left, top, shelf_height = 0, top + shelf_height, 0
        if top > 0 and top + image.height > _PAGE_SIDE:
            page, left, top, shelf_height = page + 1, 0, 0, 0
        places[name] = [page, left, top, image.width, image.height]
        left, shelf_height = left + image.width, max(shelf_height, image.height)

    pages = []
    for number in range(page + 1):
        own = {name: place[1:] for name, place in places.items() if place[0] == number}
        size = max(x + w for x, _, w, _ in own.values()), max(y + h for _, y, _, h in own.values())
        pages.append(Image.new("RGBA", size))
        for name, place in own.items():
            pages[-1].paste(images[name], tuple(place[:2]))
    return pages, places
