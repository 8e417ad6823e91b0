"""What a scene's `assets()` may yield. Each kind knows its fingerprint and how to write its files."""

from .files import CopiedFile, game_table
from .particles import Emitter, Particles
from .pictures import Picture, backdrop, cut, piece
from .skeletons import Animation, Bone, Skeleton, Slot
from .sounds import SAMPLE_RATE, Sound

__all__ = [
    "SAMPLE_RATE", "Animation", "Bone", "CopiedFile", "Emitter", "Particles", "Picture", "Skeleton", "Slot", "Sound",
    "backdrop", "cut", "game_table", "piece",
]
