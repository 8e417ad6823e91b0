"""The baked files as a whole, against what the code asks for."""

import collections
import json
import os
import plistlib
import re
import unittest
from pathlib import Path

from PIL import Image

PROJECT = Path(__file__).resolve().parents[2]
BAKED = Path(os.environ["QUINTAVELL_BUILD"]).parent / "assets"
FILE_NAME = re.compile(r'"([^"\n]+\.(?:png|mp3|plist|json|atlas|ttf|ttc))"')
WITH_A_GAP = {"HairSalonHair_Color%d_use_.png"}  # the second style's file has a name of its own


def names_in_the_code():
    sources = (path for folder in ("app", "shell", "activities", "desktop") for path in (PROJECT / folder).rglob("*pp"))
    return {name for path in sources for name in FILE_NAME.findall(path.read_text())} - {"snapshot.png"}


def names_in_other_assets():
    pages = (page for path in BAKED.glob("*.atlas") for page in json.loads(path.read_text())["pages"])
    files = (plistlib.loads(path.read_bytes()) for path in BAKED.glob("*.plist"))
    return {*pages, *(emitter["picture"] for file in files for emitter in file["emitters"])}


def matcher(name):
    return re.compile(re.sub(r"%\d*d", r"(\\d+)", re.escape(name)).replace("%s", ".*"))


class AssetsTest(unittest.TestCase):
    def test_every_name_is_baked_and_no_numbered_family_has_a_gap(self):
        baked = [path.name for path in BAKED.iterdir()]
        for name in sorted(names_in_the_code() | names_in_other_assets()):
            with self.subTest(name):
                matches = [match for match in map(matcher(name).fullmatch, baked) if match]
                self.assertTrue(matches)
                numbers = {int(number) for match in matches for number in match.groups()}
                if numbers and name not in WITH_A_GAP:
                    self.assertEqual(sorted(numbers), list(range(min(numbers), max(numbers) + 1)))

    def test_every_picture_decodes_and_no_two_of_a_family_are_the_same(self):
        twins = collections.defaultdict(list)
        for path in BAKED.glob("*.png"):
            with Image.open(path) as picture:
                twins[re.sub(r"\d+", "#", path.name), hash(picture.tobytes())].append(path.name)
        self.assertEqual([sorted(names) for names in twins.values() if len(names) > 1], [])


if __name__ == "__main__":
    unittest.main()
