"""Sounds: samples from a function, encoded as mp3."""

import inspect
import subprocess
from pathlib import Path

import numpy as np

SAMPLE_RATE = 44100
_SYNTHESIS = Path(__file__).resolve().parent.parent / "synth"


class Sound:
    """`compose(*arguments)` returns floats in -1..1: one channel, or two columns. It runs only when a source changed."""

    def __init__(self, name, compose, *arguments):
        self.name, self.compose, self.arguments = name, compose, arguments

    def fingerprint(self):
        sources = [Path(inspect.getsourcefile(self.compose)), *sorted(_SYNTHESIS.glob("*.py"))]
        return f"{self.compose.__name__}{self.arguments}" + "".join(source.read_text() for source in sources)

    def bake(self, folder):
        samples = np.asarray(self.compose(*self.arguments))
        if not np.abs(samples).max() < 1:
            raise ValueError("the sound clips")
        mode = "m" if samples.ndim == 1 else "j"
        command = ["lame", "--quiet", "-r", "-s", str(SAMPLE_RATE / 1000), "--resample", str(SAMPLE_RATE / 1000),
                   "-m", mode, "-V", "3", "-", str(folder / self.name)]
        subprocess.run(command, input=np.round(samples * 32767).astype("<i2").tobytes(), check=True)
        return [self.name]
