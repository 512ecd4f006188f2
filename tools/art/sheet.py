#!/usr/bin/python3
"""Lays SVG files out on a labelled contact sheet, rasterised as the game does it.

    tools/art/sheet.py OUT.png [--cell PIXELS] [--scale TIMES] FILE.svg...

Each picture fills its cell unless --scale gives them all one scale. Needs python3-pil.
"""

import argparse
import ctypes
import re
from pathlib import Path

from PIL import Image, ImageDraw

sdl = ctypes.CDLL("libSDL2-2.0.so.0")
sdl_image = ctypes.CDLL("libSDL2_image-2.0.so.0")


class Surface(ctypes.Structure):
    _fields_ = [("flags", ctypes.c_uint32), ("format", ctypes.c_void_p), ("w", ctypes.c_int), ("h", ctypes.c_int),
                ("pitch", ctypes.c_int), ("pixels", ctypes.c_void_p)]


sdl.SDL_RWFromConstMem.restype = ctypes.c_void_p
sdl_image.IMG_LoadSizedSVG_RW.restype = ctypes.POINTER(Surface)


def rasterise(text, cell, scale):
    _, _, width, height = map(float, re.search(r'viewBox="([^"]+)"', text)[1].split())
    scale = scale or (cell - 12) / max(width, height)
    data = text.replace("<svg ", f'<svg width="{width * scale}" height="{height * scale}" ', 1).encode()
    surface = sdl_image.IMG_LoadSizedSVG_RW(ctypes.c_void_p(sdl.SDL_RWFromConstMem(data, len(data))), 0, 0).contents
    pixels = ctypes.string_at(surface.pixels, surface.pitch * surface.h)
    return Image.frombytes("RGBA", (surface.w, surface.h), pixels, "raw", "RGBA", surface.pitch)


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
        picture = rasterise(file.read_text(), args.cell, args.scale)
        sheet.paste(picture, (x + (args.cell - picture.width) // 2, y + (args.cell - picture.height) // 2), picture)
        ImageDraw.Draw(sheet).text((x + 6, y + args.cell), file.stem, fill="black")
    sheet.save(args.out)


main()
