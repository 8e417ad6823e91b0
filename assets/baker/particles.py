"""Particle files. The format is described in docs/formats.md."""

import plistlib
from dataclasses import asdict, dataclass

ENDLESS = -1


@dataclass
class Emitter:
    """One kind of particle. Lengths are design units with y up; a pair called a range is (least, most)."""

    picture: str
    colours: tuple = ("#ffffff",)  # each particle takes one
    burst: int = 0  # particles born at the start
    rate: float = 0  # further particles a second, for the file's duration
    life: tuple = (0.6, 1.0)  # range, seconds
    area: tuple = (0, 0)  # width and height of the birthplace
    direction: float = 90  # degrees, counter-clockwise from the right
    spread: float = 360  # the whole fan, degrees
    speed: tuple = (60, 160)  # range
    gravity: tuple = (0, 0)
    drag: float = 0  # how quickly speed dies away, per second
    size: tuple = (16, 28)  # range of widths at birth
    growth: float = 1  # the size at death over the size at birth
    spin: float = 0  # the fastest turn either way, degrees a second; a spinning particle starts at any angle
    opacity: float = 1
    fade: float = 0.4  # the last share of the life, over which the particle fades away
    aligned: bool = False  # the picture's right-hand side points along the flight
    additive: bool = False


class Particles:
    def __init__(self, name, duration, *emitters):
        self.name = name
        self.contents = plistlib.dumps({"duration": float(duration), "emitters": [asdict(e) for e in emitters]})

    def fingerprint(self):
        return self.contents.decode()

    def bake(self, folder):
        (folder / self.name).write_bytes(self.contents)
        return [self.name]
