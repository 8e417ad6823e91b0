"""SVG sheets: files of hand-drawn pieces that are picked by id."""

import copy
import re
from pathlib import Path
from xml.etree import ElementTree

from baker.definitions import REFERENCE, define

from . import palette
from .draw import shaded


class Sheet:
    """`Sheet(__file__, "room.svg")["mirror"]` is the drawing with that id, without its ancestors' attributes.

    Beside its own ids, a sheet may paint with `url(#pink)` (any colour of the palette) and `url(#shade-c98a52)`
    (any colour at all): the house gradient of that colour.
    """

    def __init__(self, neighbour, name):
        self.path = Path(neighbour).with_name(name)
        try:
            root = ElementTree.parse(self.path).getroot()
        except ElementTree.ParseError as error:
            raise ValueError(f"{self.path}: {error}") from None
        for element in root.iter():
            element.tag = element.tag.rpartition("}")[2]
        self._elements = {element.get("id"): element for element in root.iter() if element.get("id")}

    def __getitem__(self, name):
        return self._markup(self._element(name))

    def coloured(self, name, colour):
        """The drawing with `colour` as its `currentColor`."""
        return f'<g color="{colour}">{self[name]}</g>'

    def _element(self, name):
        if name not in self._elements:
            raise KeyError(f"{self.path} has no #{name}")
        return self._elements[name]

    def _markup(self, element):
        bare = copy.deepcopy(element)
        bare.tail = None
        for part in bare.iter():
            part.attrib.pop("id", None)
        markup = ElementTree.tostring(bare, encoding="unicode")
        return REFERENCE.sub(lambda found: found.group(1) + self._shared_id(found.group(2)), markup)

    def _shared_id(self, name):
        colour = f"#{name[6:]}" if name.startswith("shade-") else getattr(palette, name.upper(), None)
        if colour and name not in self._elements:
            return REFERENCE.match(shaded(colour)).group(2)
        tag, attributes, content = re.fullmatch(r"<(\w+)([^>]*?)(?:/>|>(.*)</\1>)", self[name], re.DOTALL).groups("")
        return define(tag, attributes, content)
