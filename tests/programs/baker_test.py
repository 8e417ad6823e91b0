"""The baker, on a copy of itself with one small scene."""

import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

from PIL import Image

SOURCES = Path(__file__).resolve().parents[2] / "assets"
SCENE = """
from baker import cut
from kit.draw import flat
from kit.paths import rounded

def assets():
    yield cut("corner.png", flat(rounded(100, 100, 10, 10), "{colour}"), at=(110, 658), size=(20, 20))
    {more}
"""
SECOND_PICTURE = 'yield cut("second.png", "", at=(0, 0), size=(4, 4))'


class BakerTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.baked = self.root / "build/assets"
        for folder in ("baker", "kit"):
            shutil.copytree(SOURCES / folder, self.root / "assets" / folder)
        shutil.copy(SOURCES / "bake.py", self.root / "assets")
        (self.root / "assets/room").mkdir()

    def bake(self, colour="#f00", more=""):
        (self.root / "assets/room/things.py").write_text(SCENE.format(colour=colour, more=more))
        return subprocess.run([self.root / "assets/bake.py", "bake"], capture_output=True, text=True)

    def test_cuts_in_place_at_double_size_and_bakes_only_what_changed(self):
        self.assertIn("Baked 2 of 2", self.bake(more=SECOND_PICTURE).stdout)
        with Image.open(self.baked / "corner.png") as corner:
            self.assertEqual((corner.size, corner.getbbox()), ((40, 40), (0, 0, 20, 20)))
        self.assertIn("Baked 1 of 2", self.bake("#00f", SECOND_PICTURE).stdout)
        self.assertIn("Baked 0 of 1", self.bake("#00f").stdout)
        self.assertFalse((self.baked / "second.png").exists())

    def test_names_the_source_at_fault(self):
        for fault in ({"colour": "url(#nothing)"}, {"colour": "<"}, {"more": "1 / 0"},
                      {"more": SECOND_PICTURE.replace("second", "corner")}):
            result = self.bake(**fault)
            self.assertEqual(result.returncode, 1, fault)
            self.assertIn("room/things.py", result.stderr)


if __name__ == "__main__":
    unittest.main()
