"""The tap-to-fly run's gates: a column of crates that repeats away from the opening, and the spiked steel band at the
opening, whose spikes point into it."""

from draw import *

from . import _scenery as scenery

HALF = 44  # Half a crate, which is as wide as the column.


def crate():
    """A crate that repeats downwards from its pivot at the middle of its top."""
    inner = HALF - 11
    slats = [scenery.bar(-inner, y, 2 * inner, 19, SAND, 1.5, stroke(f"M{-inner + 8} {y + 11}H{-inner + 26}", SAND.shade, 1.2))
             for y in (12, 35, 58)]
    brace = scenery.flat([(-inner, 70), (-inner, 82), (inner, 18), (inner, 6)], WOOD.base, 2)
    rails = [scenery.bar(-HALF, y, 2 * HALF, 11, WOOD, 2) for y in (0, 77)]
    posts = [scenery.bar(x, 0, 11, 88, WOOD, 2) for x in (-HALF, inner)]
    nails = [circle(x, y, 1.6, BARK.shade, 0) for x in (-HALF + 5.5, HALF - 5.5) for y in (5.5, 44, 82.5)]
    return [rect(-HALF, 0, 2 * HALF, 88, BARK.shade, 0, 0), slats, brace, rails, posts, nails]


def jaw():
    """A steel band on the column's end, with its spikes above the pivot."""
    count, reach = 5, HALF + 8
    pitch = 2 * reach / count
    spikes = []
    for i in range(count):
        x = -reach + pitch * (i + 0.5)
        outline = [(x - pitch / 2 + 1, -20), (x, -44), (x + pitch / 2 - 1, -20)]
        spikes += [scenery.solid(outline, STEEL, 3, line=0, sun=20), scenery.flat(outline, "none", 2)]
    band = scenery.bar(-reach, -22, 2 * reach, 22, RED, 3,
                       [stroke(f"M{-reach + 8} -15H{reach - 8}", RED.light, 2),
                        scenery.rivets([(x, -8) for x in (-reach + 9, -17, 0, 17, reach - 9)], IRON, 1.8)])
    return [spikes, band]


def draw():
    save("flappy/Crate", (-HALF - 1, -1, 2 * HALF + 2, 90), crate())
    save("flappy/Jaw", (-HALF - 10, -46, 2 * HALF + 20, 47), jaw())
