"""The launcher as a user meets it: in a real window on a virtual screen, with real mouse and key events."""

import json
import os
import shutil
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

from PIL import Image, ImageChops, ImageGrab, ImageStat

BUILD = Path(os.environ["QUINTAVELL_BUILD"])
PATIENCE = 90  # seconds; a slow machine only makes the test wait longer


class LauncherTest(unittest.TestCase):
    def setUp(self):
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.environment = {key: value for key, value in os.environ.items()
                            if not key.endswith(("DISPLAY", "RUNTIME_DIR"))}
        self.environment.update(XDG_DATA_HOME=str(self.home))

    def run_to_end(self, *command):
        return subprocess.run(command, env=self.environment, capture_output=True, text=True, timeout=PATIENCE)

    def assert_refuses(self, program, word):
        result = self.run_to_end(program)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
        self.assertIn(word, result.stderr)

    def start(self, *command, **options):
        process = self.enterContext(subprocess.Popen(command, env=self.environment, cwd=self.home, **options))
        self.addCleanup(process.terminate)
        return process

    def start_screen(self):
        server = self.start("Xvfb", "-displayfd", "1", "-screen", "0", "1920x1080x24", "-noreset",
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.environment["DISPLAY"] = ":" + server.stdout.readline().strip()

    def start_game(self, program, size):
        self.start_screen()
        return self.open_window(program, size)

    def open_window(self, program, size):
        game = self.start(program)
        window = self.xdotool("search", "--sync", "--onlyvisible", "--name", "^Quintavell$").strip()
        self.xdotool("windowmove", window, 0, 0, "windowsize", window, *size, "windowfocus", window)
        self.size = size
        return game

    def xdotool(self, *words):
        return self.run_to_end("xdotool", *map(str, words)).stdout

    def to_pixels(self, x, y):
        return round(x * self.size[0] / 1024), round((768 - y) * self.size[1] / 768)

    def click(self, x, y):
        self.xdotool("mousemove", *self.to_pixels(x, y), "click", 1)

    def wait_for(self, picture, x, y):
        """Until the middle of a baked picture is on screen at a point of the design."""
        source = Image.open(BUILD.parent / "assets" / picture).convert("RGB")
        left, top = source.width // 2 - 48, source.height // 2 - 48
        wanted = source.crop((left, top, left + 96, top + 96)).resize((8, 8), Image.BOX)
        box = *self.to_pixels(x - 24, y + 24), *self.to_pixels(x + 24, y - 24)
        deadline = time.monotonic() + PATIENCE
        while time.monotonic() < deadline:
            seen = ImageGrab.grab(box, xdisplay=self.environment["DISPLAY"]).resize((8, 8), Image.BOX)
            if max(ImageStat.Stat(ImageChops.difference(seen, wanted)).mean) < 10:
                return
            time.sleep(0.05)
        self.fail(f"{picture} never came to ({x}, {y})")

    def stored_coins(self):
        return json.loads((self.home / "quintavell/store.json").read_text())["TotalGameCoin"]

    def test_mouse_and_escape_lead_in_and_out_of_a_wide_window(self):
        game = self.start_game(BUILD / "quintavell", (1920, 1080))
        self.wait_for("Loading_Screen_play_button.png", 674, 136)
        self.click(674, 136)
        self.wait_for("Play_Button.png", 630, 385)
        self.xdotool("key", "alt+Tab", "space")
        self.click(630, 385)
        self.wait_for("Home_button_ui.png", 50, 710)
        self.xdotool("key", "Escape")
        self.wait_for("Play_Button.png", 630, 385)
        self.xdotool("key", "Escape")
        self.assertEqual(game.wait(PATIENCE), 0)
        self.assertEqual(self.stored_coins(), 500)

    def test_an_installed_copy_runs_from_anywhere_and_ends_cleanly_when_asked(self):
        self.assertEqual(self.run_to_end("cmake", "--install", BUILD, "--prefix", self.home / "first").returncode, 0)
        prefix = (self.home / "first").rename(self.home / "moved")
        game = self.start_game(prefix / "bin/quintavell", (800, 600))
        self.wait_for("Loading_Screen_play_button.png", 674, 136)
        self.assertIn(str(prefix / "lib/libquintavell.so"), Path(f"/proc/{game.pid}/maps").read_text())
        game.terminate()
        self.assertEqual(game.wait(PATIENCE), 0)

        shutil.rmtree(prefix / "share")
        self.assert_refuses(prefix / "bin/quintavell", "assets")

    def test_a_second_copy_stops_at_once_and_a_killed_one_leaves_no_lock(self):
        game = self.start_game(BUILD / "quintavell", (800, 600))
        self.wait_for("Loading_Screen_play_button.png", 674, 136)
        self.assert_refuses(BUILD / "quintavell", "already running")
        game.kill()
        game.wait(PATIENCE)
        self.open_window(BUILD / "quintavell", (800, 600))
        self.wait_for("Loading_Screen_play_button.png", 674, 136)
        self.assertEqual(self.stored_coins(), 500)

    def test_without_a_display_or_gl_it_says_so_in_one_line(self):
        self.assert_refuses(BUILD / "quintavell", "display")
        self.environment["SDL_VIDEODRIVER"] = "dummy"
        self.assert_refuses(BUILD / "quintavell", "OpenGL")

    def test_options(self):
        self.assertRegex(self.run_to_end(BUILD / "quintavell", "--version").stdout, r"^Quintavell \d")
        self.assertIn("--fullscreen", self.run_to_end(BUILD / "quintavell", "--help").stdout)
        self.assertEqual(self.run_to_end(BUILD / "quintavell", "--nonsense").returncode, 2)


if __name__ == "__main__":
    unittest.main()
