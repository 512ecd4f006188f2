#!/usr/bin/python3
"""Lays SVG files out on a labelled contact sheet, rasterised as the game does it.

    tools/art/sheet.py OUT.png [--cell PIXELS] [--scale TIMES] FILE.svg...

Each picture fills its cell unless --scale gives them all one scale. Needs python3-pil.
"""

import argparse
from pathlib import Path

from PIL import Image, ImageDraw

from raster import rasterise, view_box


def picture(text, cell, scale):
    _, _, width, height = view_box(text)
    width, height, pitch, pixels = rasterise(text, scale or (cell - 12) / max(width, height))
    return Image.frombytes("RGBA", (width, height), pixels, "raw", "RGBA", pitch)


def main():
    parser = argparse.ArgumentParser(usage=__doc__)
    parser.add_argument("out")
    parser.add_argument("files", nargs="+", type=Path)
    parser.add_argument("--cell", type=int, default=200)
    parser.add_argument("--scale", type=float)
    args = parser.parse_intermixed_args()

    columns = min(len(args.files), max(1, 1800 // args.cell))
    rows = -(-len(args.files) // columns)
    sheet = Image.new("RGB", (columns * args.cell, rows * (args.cell + 14)), "#9cc7e6")
    for index, file in enumerate(args.files):
        x, y = index % columns * args.cell, index // columns * (args.cell + 14)
        image = picture(file.read_text(), args.cell, args.scale)
        sheet.paste(image, (x + (args.cell - image.width) // 2, y + (args.cell - image.height) // 2), image)
        ImageDraw.Draw(sheet).text((x + 6, y + args.cell), file.stem, fill="black")
    sheet.save(args.out)


main()
