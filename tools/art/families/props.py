"""Crates, furniture and other things to stack and break."""

from draw import *


def box():
    planks = [stroke(f"M{x} -22V22", WOOD.shade, 1.2) for x in (-11, 0, 11)]
    nails = [circle(x, y, 1.3, BARK.shade, 0) for x in (-26, 26) for y in (-26, 26)]
    return [
        rect(-30, -30, 60, 60, WOOD.base, 3),
        rect(-28.5, -28.5, 57, 2.5, WOOD.light, 1, 0),
        rect(-29, 25.5, 58, 3.5, WOOD.shade, 1, 0),
        rect(-22, -22, 44, 44, WOOD.base, 0, 0),
        rect(-22, -22, 44, 5, WOOD.shade, 0, 0),
        planks,
        polygon([(-22, 22), (-22, 15), (15, -22), (22, -22), (22, -15), (-15, 22)], WOOD.light),
        rect(-22, -22, 44, 44, "none"),
        nails,
    ]


def draw():
    save("items/Box", (-32, -32, 64, 64), box())
