"""Rasterises SVG text as the game does it, through SDL_image."""

import ctypes
import re

_sdl = ctypes.CDLL("libSDL2-2.0.so.0")
_sdl_image = ctypes.CDLL("libSDL2_image-2.0.so.0")


class _Surface(ctypes.Structure):
    _fields_ = [("flags", ctypes.c_uint32), ("format", ctypes.c_void_p), ("w", ctypes.c_int), ("h", ctypes.c_int),
                ("pitch", ctypes.c_int), ("pixels", ctypes.c_void_p)]


_sdl.SDL_RWFromConstMem.restype = ctypes.c_void_p
_sdl_image.IMG_LoadSizedSVG_RW.restype = ctypes.POINTER(_Surface)


def view_box(text):
    return tuple(map(float, re.search(r'viewBox="([^"]+)"', text)[1].split()))


def rasterise(text, scale):
    """The picture at `scale` pixels for each SVG pixel, as (width, height, pitch, RGBA bytes)."""
    _, _, width, height = view_box(text)
    data = text.replace("<svg ", f'<svg width="{width * scale}" height="{height * scale}" ', 1).encode()
    surface = _sdl_image.IMG_LoadSizedSVG_RW(ctypes.c_void_p(_sdl.SDL_RWFromConstMem(data, len(data))), 0, 0).contents
    return surface.w, surface.h, surface.pitch, ctypes.string_at(surface.pixels, surface.pitch * surface.h)
