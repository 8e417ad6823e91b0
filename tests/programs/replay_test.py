"""quintavell-replay, driven from outside as another program would."""

import json
import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

from PIL import Image

BUILD = Path(os.environ["QUINTAVELL_BUILD"])


class ReplayTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def replay(self, script, *options, program=BUILD / "quintavell-replay"):
        return subprocess.run([program, *options], input=script, capture_output=True, text=True, cwd=self.folder)

    def test_answers_each_question_at_once(self):
        with subprocess.Popen([BUILD / "quintavell-replay"], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True,
                              cwd=self.folder, bufsize=1) as game:
            def ask(commands):
                game.stdin.write(commands + "\n")
                return game.stdout.readline()

            self.assertEqual(ask("coins 70  # a comment\n\nopen menu\nwait 2\ntap 630 385\nshot a.png\nstate"),
                             '{"scene":"level_screen","coins":70,"stored":70,"paused":false}\n')
            self.assertEqual(json.loads(ask("sounds")), ["new_bg_toch.mp3", "bottom_icon_click.mp3"])
            self.assertEqual(json.loads(ask("sounds")), [])
            self.assertEqual(json.loads(ask("nodes"))[-1], {"picture": "More_button_ui.png", "box": [95, 665, 90, 90]})
        self.assertEqual(game.returncode, 0)
        with Image.open(self.folder / "a.png") as shot:
            self.assertEqual(shot.size, (1024, 768))

    def test_a_data_folder_keeps_the_wallet(self):
        (self.folder / "script").write_text("coins 12\n")
        self.replay("", "--data-dir", "kept", "--seed", "3", "script")
        self.assertEqual(json.loads(self.replay("state\n", "--data-dir", "kept").stdout)["coins"], 12)

    def test_one_game_at_a_time_has_a_data_folder_and_a_killed_one_frees_it(self):
        with subprocess.Popen([BUILD / "quintavell-replay", "--data-dir", "kept"], stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE, text=True, cwd=self.folder, bufsize=1) as first:
            first.stdin.write("coins 40\nstate\n")
            self.assertIn('"stored":40', first.stdout.readline())
            second = self.replay("coins 90\nstate\n", "--data-dir", "kept")
            self.assertEqual((second.returncode, second.stdout), (1, ""))
            self.assertEqual(second.stderr, 'Quintavell is already running with the data folder "kept".\n')
            self.assertEqual(json.loads(self.replay("state\n", "--data-dir", "other").stdout)["coins"], 500)
            first.kill()
        self.assertEqual(json.loads(self.replay("state\n", "--data-dir", "kept").stdout)["stored"], 40)

    def test_a_bad_line_stops_it_with_its_number(self):
        for line, expected in (("jump", "one of"), ("open 14", "1..13"), ("tap 1", "tap X Y"), ("wait -1", "SECONDS"),
                               ("down 1 nan", "down X Y"), ("coins 1.5", "coins N"), ("up now", "up")):
            result = self.replay(f"wait 0\n{line}\nstate\n")
            self.assertEqual((result.returncode, result.stdout), (2, ""), line)
            self.assertRegex(result.stderr, f"line 2: expected.*{expected}")

    def test_a_missing_asset_gives_status_one(self):
        (self.folder / "bin").mkdir()
        program = shutil.copy(BUILD / "quintavell-replay", self.folder / "bin")
        shutil.copytree(BUILD.parent / "assets", self.folder / "assets", copy_function=os.symlink)
        (self.folder / "assets/M_BG.png").unlink()
        result = self.replay("open menu\n", program=program)
        self.assertEqual(result.returncode, 1)
        self.assertIn("M_BG.png", result.stderr)


if __name__ == "__main__":
    unittest.main()
