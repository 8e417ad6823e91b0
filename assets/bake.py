#!/usr/bin/python3
"""Bakes the game's pictures, skeletons, particles, sounds and fonts from the sources beside this file."""

import argparse
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from baker import build, check, contact_sheet  # noqa: E402

DEFAULT_OUTPUT = Path(__file__).resolve().parent.parent / "build" / "assets"


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, default=DEFAULT_OUTPUT, help="the folder of baked files")
    commands = parser.add_subparsers(dest="command", required=True)

    bake = commands.add_parser("bake", help="bake what has changed")
    bake.add_argument("scenes", nargs="*", help="only these source folders (default: all)")
    bake.add_argument("--jobs", type=int, help="processes to use (default: one per core)")

    sheet = commands.add_parser("sheet", help="lay baked pictures side by side")
    sheet.add_argument("target", type=Path)
    sheet.add_argument("patterns", nargs="+", help="file names, with * and ? as wildcards")
    sheet.add_argument("--cell", type=int, default=200, help="side of one cell in pixels")

    sounds = commands.add_parser("check", help="measure the baked sounds and list those at fault")
    sounds.add_argument("--all", action="store_true", help="list every sound with its figures")

    wear = commands.add_parser("wear", help="show a baked skeleton once for each of a family of slots")
    wear.add_argument("target", type=Path)
    wear.add_argument("skeleton", help="its file name without the ending")
    wear.add_argument("patterns", nargs="+", help="slot names with wildcards; the n-th matches are worn together")
    wear.add_argument("--hide", nargs="*", default=[], help="further slots to leave out")
    wear.add_argument("--cell", type=int, default=400, help="side of one cell in pixels")
    return parser.parse_args()


def main():
    arguments = parse_arguments()
    if arguments.command == "bake":
        return 0 if build.bake(arguments.out, arguments.scenes, arguments.jobs) else 1
    if arguments.command == "check":
        return check.main(arguments.out, arguments.all)
    if arguments.command == "sheet":
        cells = contact_sheet.pictures(arguments.out, arguments.patterns)
    else:
        cells = contact_sheet.outfits(arguments.out, arguments.skeleton, arguments.patterns, arguments.hide)
    if not cells:
        print("Nothing matches.", file=sys.stderr)
        return 1
    contact_sheet.lay_out(cells, arguments.cell).save(arguments.target)
    return 0


if __name__ == "__main__":
    sys.exit(main())
