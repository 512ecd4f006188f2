"""The slingshot's pictures: the sling's fork and pouch, the dots of its aim, the blocks of wood, stone and glass
whole and cracked, and the sandstone that the towers and the sling stand on.

The blocks and the rock are drawn 100 pixels square and stretched to their size in the game, all but their borders.
"""

from random import Random

from draw import *
from shapes import polar

from . import _scenery as scenery
from . import _solids as solids
from .events import centred

BLOCK = 100
BORDER = 9
SANDSTONE = Tone("#d99a5e", "#b07042", "#f0c088")
GLASS = Tone("#bfe9f7", "#8fc9e6", "#f1fcff")


def fork():
    """A forked stick driven into the rock, its prongs bound where the band is tied. Its origin is where it enters the
    rock, and the prong tips, where the band halves are tied, are noted."""
    stick = "M0 0V-78M0 -74Q-6 -96 -22 -116V-138M0 -74Q8 -94 22 -112V-132"
    bindings = [scenery.bar(x - 9, y, 18, 9, BARK, 2) for x, y in ((-22, -130), (22, -124))]
    knots = [circle(x, y, 3.2, BARK.shade, 1.4) for x, y in ((-6, -40), (3, -62))]
    return [
        solids.tube(stick, WOOD, 15), knots, stroke("M-3 -10V-30M3 -52V-70", WOOD.light, 2.2), bindings,
        scenery.bar(-14, -6, 28, 10, BARK, 3),
    ]


def pouch():
    """The leather cup that holds a ragdoll, open to the right, its back to the left."""
    cup = "M10 -15Q-12 -17 -14 0Q-12 17 10 15L8 9Q-5 10 -6 0Q-5 -10 8 -9Z"
    return [scenery.solid(cup, BARK, 3), stroke("M-9 -7Q-12 0 -9 7", BARK.light, 1.6)]


def dot():
    return [circle(0, 0, 7, WHITE.light, 2.5), circle(-2, -2, 2.4, WHITE.base, 0)]


def face(tone):
    """A square block's face, lit from above, with its edges in the borders so that it stretches cleanly."""
    half = BLOCK / 2
    return [rect(-half, -half, BLOCK, BLOCK, tone.base, 6, 0),
            rect(-half + 3, -half + 3, BLOCK - 6, 7, tone.light, 3, 0),
            rect(-half + 3, half - 10, BLOCK - 6, 7, tone.shade, 3, 0)]


def border(tone):
    half = BLOCK / 2
    return rect(-half + 1.5, -half + 1.5, BLOCK - 3, BLOCK - 3, "none", 6, 3)


def wood(cracked):
    half = BLOCK / 2
    grain = stroke("M-30 -18H-4M8 -6H30M-26 8H-8M4 20H26", WOOD.shade, 2)
    frame = [rect(-half + 4, -half + 4, BLOCK - 8, BLOCK - 8, "none", 4, 2.2)]
    nails = [circle(x, y, 2.2, IRON.base, 0) for x in (-41, 41) for y in (-41, 41)]
    cracks = stroke("M-50 -16L-30 -10L-22 4L-6 6L4 22M-22 4L-30 18M26 -50L18 -30L30 -18", BARK.shade, 3) if cracked else ""
    return [face(WOOD), grain, frame, nails, cracks, border(BARK)]


def stone(cracked):
    dice = Random(3)
    pits = [circle(dice.uniform(-30, 30), dice.uniform(-30, 30), dice.uniform(2, 4), STONE.shade, 0) for _ in range(7)]
    seams = stroke("M-50 -4H-12L-6 8H50M-20 -4V-50M22 8V50", STONE.shade, 2.4)
    cracks = stroke("M50 -22L28 -12L22 6L4 10L-8 30L-4 50M22 6L36 24M-8 30L-28 36", COAL.base, 3) if cracked else ""
    return [face(STONE), seams, pits, cracks, border(COAL)]


def glass(cracked):
    half = BLOCK / 2
    pane = [rect(-half, -half, BLOCK, BLOCK, GLASS.base, 6, 0),
            group(rect(-half + 6, -half + 6, BLOCK - 12, BLOCK - 12, WHITE.light, 3, 0), opacity=0.25)]
    glints = group(stroke("M-28 18L18 -28M-14 30L30 -14", WHITE.light, 5), opacity=0.8)
    star = [stroke(f"M6 -4L{x} {y}", GLASS.shade, 2.4) for x, y in
            (polar(6, -4, 60, angle) for angle in (10, 75, 140, 200, 260, 320))] if cracked else ""
    rings = stroke("M-8 -14L14 -18L22 4L6 14L-12 6Z", GLASS.shade, 2) if cracked else ""
    return [pane, glints, star, rings, border(BLUE)]


def rock():
    """Sandstone with a sandy top, for ledges, pillars and the sling's mound."""
    half = BLOCK / 2
    dice = Random(11)
    layers = stroke("M-50 -6Q-20 -10 8 -4T50 -6M-50 18Q-12 12 20 20T50 16", SANDSTONE.shade, 2.4)
    pebbles = [ellipse(dice.uniform(-36, 36), dice.uniform(0, 36), dice.uniform(3, 6), dice.uniform(2, 4),
                       SANDSTONE.light, 0) for _ in range(6)]
    top = [rect(-half, -half, BLOCK, 16, SAND.base, 6, 0), rect(-half, -half + 10, BLOCK, 6, SAND.shade, 0, 0),
           rect(-half + 4, -half + 3, BLOCK - 8, 4, SAND.light, 2, 0)]
    return [rect(-half, -half, BLOCK, BLOCK, SANDSTONE.base, 8, 0), rect(-half, half - 12, BLOCK, 12, SANDSTONE.shade, 6, 0),
            layers, pebbles, top, rect(-half + 1.5, -half + 1.5, BLOCK - 3, BLOCK - 3, "none", 8, 3)]


def draw():
    save("slingshot/Fork", (-32, -146, 64, 152), fork(), **{"back": (-22, -132), "front": (22, -126)})
    save("slingshot/Pouch", centred(34, 36), pouch())
    save("slingshot/Dot", centred(20, 20), dot())
    edges = (BORDER, BORDER, BORDER, BORDER)
    for name, picture in (("Wood", wood), ("Stone", stone), ("Glass", glass)):
        save(f"slingshot/{name}", centred(BLOCK, BLOCK), picture(False), border=edges)
        save(f"slingshot/{name}Cracked", centred(BLOCK, BLOCK), picture(True), border=edges)
    save("slingshot/Rock", centred(BLOCK, BLOCK), rock(), border=(16, 20, 16, 16))
