"""Sounds: samples from a function, encoded as mp3."""

import inspect
import subprocess
import tempfile
import wave
from pathlib import Path

import numpy as np

SAMPLE_RATE = 44100
_SYNTHESIS = Path(__file__).resolve().parent.parent / "synth"


class Sound:
    """`compose(*arguments)` returns floats in -1..1: one channel, or two columns. It runs only if a source changed."""

    def __init__(self, name, compose, *arguments):
        self.name, self.compose, self.arguments = name, compose, arguments

    def fingerprint(self):
        sources = [Path(inspect.getsourcefile(self.compose)), *sorted(_SYNTHESIS.glob("*.py"))]
        return f"{self.compose.__name__}{self.arguments}" + "".join(source.read_text() for source in sources)

    def bake(self, folder):
        samples = np.asarray(self.compose(*self.arguments))
        if not np.abs(samples).max() < 1:
            raise ValueError("the sound clips")
        with tempfile.NamedTemporaryFile(suffix=".wav") as file:
            with wave.open(file.name, "wb") as recording:
                recording.setparams((samples.ndim, 2, SAMPLE_RATE, len(samples), "NONE", ""))
                recording.writeframes(np.round(samples * 32767).astype("<i2").tobytes())
            # The header that lame writes lets the decoder drop the padding, so loops keep their exact length.
            subprocess.run(["lame", "--quiet", "--noreplaygain", "--resample", str(SAMPLE_RATE / 1000), "-V", "3",
                            file.name, str(folder / self.name)], check=True)
        return [self.name]
