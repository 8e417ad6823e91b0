"""Files that are taken as they are: fonts and licences from the system, and tables from the game's code."""

import ast
import re
import shutil
from dataclasses import dataclass
from pathlib import Path

_PROJECT = Path(__file__).resolve().parent.parent.parent


@dataclass
class CopiedFile:
    name: str
    source: Path

    def fingerprint(self):
        return f"{self.source}{self.source.stat().st_size}"

    def bake(self, folder):
        shutil.copyfile(self.source, folder / self.name)
        return [self.name]


def game_table(source, name):
    """The numbers of the C++ constant `name` in `source`, as nested lists, so that art and play share one table.

    The initialiser may hold braces, numbers, type names and comments. Braces around a single list are dropped.
    """
    code = re.sub(r"//.*", "", (_PROJECT / source).read_text())
    found = re.search(rf"\b{name}\b[^;{{]*(\{{.*?\}});", code, re.DOTALL)
    if not found:
        raise KeyError(f"{source} has no table {name}")
    numbers = re.sub(r"(?<=[\d.])f\b|\b[A-Za-z_][\w:]*", "", found.group(1))
    return _unwrapped(ast.literal_eval(numbers.replace("{", "[").replace("}", "]")))


def _unwrapped(value):
    if not isinstance(value, list):
        return value
    if len(value) == 1 and isinstance(value[0], list):
        return _unwrapped(value[0])
    return [_unwrapped(item) for item in value]
