#!/usr/bin/python3
"""Tells which pictures in assets/art look different from those of a git revision, HEAD unless given.

    tools/art/compare.py [REVISION]

Run it after make.py: a file whose text changed but whose picture and box did not is left out. Exits 1 if any
picture differs.
"""

import re
import subprocess
import sys
from pathlib import Path

from raster import rasterise

ROOT = Path(__file__).resolve().parents[2]
SCALE = 3  # Pixels for each SVG pixel: fine enough to see a tenth of a pixel move.
TOLERANCE = 2  # Of 255, what the rasteriser's rounding may change.


def git(*arguments):
    return subprocess.run(["git", *arguments], cwd=ROOT, capture_output=True, text=True, check=True).stdout


def boxes(text):
    return re.findall(r'(?:viewBox|data-box)="([^"]+)"', text)


def difference(old, new):
    """What differs between two pictures, or nothing."""
    if boxes(old) != boxes(new):
        return "its boxes were " + ", ".join(box for box, now in zip(boxes(old), boxes(new)) if box != now)
    before, after = rasterise(old, SCALE)[3], rasterise(new, SCALE)[3]
    changed = sum(abs(a - b) > TOLERANCE for a, b in zip(before, after))
    return changed and f"{changed} channels of its pixels differ"


def main():
    revision = sys.argv[1] if len(sys.argv) > 1 else "HEAD"
    files = git("diff", "--name-only", revision, "--", "assets/art").split()
    differing = 0
    for file in files:
        if not (ROOT / file).exists() or file not in git("ls-tree", "-r", "--name-only", revision, "--", file):
            print(f"{file}: added or removed")
            differing += 1
        elif found := difference(git("show", f"{revision}:{file}"), (ROOT / file).read_text()):
            print(f"{file}: {found}")
            differing += 1
    print(f"{len(files)} files changed, {differing} of them look different")
    sys.exit(1 if differing else 0)


main()
