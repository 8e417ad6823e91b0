"""Open fonts from the system's packages, under the names that the game asks for, with their licences."""

import subprocess
from pathlib import Path

from baker import CopiedFile

FONTS = {
    "arial.ttf": "Liberation Sans:style=Regular",
    "Arial Rounded Bold.ttf": "Quicksand:style=Bold",
    "Optima.ttc": "Quicksand:style=Bold",
    "vestrano_gogono_cocoa_mochi.ttf": "Quicksand:style=Bold",
}
PACKAGES = ("fonts-liberation", "fonts-comfortaa", "fonts-quicksand")


def _installed(pattern):
    files = subprocess.run(["fc-list", "--format", "%{file}\n", pattern], capture_output=True, text=True, check=True)
    if not files.stdout:
        raise FileNotFoundError(f"the font {pattern} is not installed")
    return Path(min(files.stdout.splitlines()))


def assets():
    for name, pattern in FONTS.items():
        yield CopiedFile(name, _installed(pattern))
    for package in PACKAGES:
        licence = Path("/usr/share/doc") / package / "copyright"
        if licence.exists():  # only Debian and its kin keep it there
            yield CopiedFile(f"LICENCE-{package}.txt", licence)
