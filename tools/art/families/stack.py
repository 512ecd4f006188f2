"""The stack-and-fight board: its tiles of sandstone, the walls that stand on them, the finish gate, the boss's crown
and the shadow under a figure. A tile is 100 pixels, a cell of the board; every picture is placed on its cell's
middle."""

from random import Random

from draw import *
from shapes import at

from . import _motifs as motifs, _scenery as scenery

SANDSTONE = Tone("#edcb93", "#cfa266", "#fbe5b8")
SIDE = Tone("#bb8753", "#94643f", "#d6a46c")
GOLD = Tone(YELLOW.base, YELLOW.shade, YELLOW.light)
centred = motifs.centred


def tile(seed):
    """The top of a slab, a little inside its cell so that the board shows its seams."""
    dice = Random(seed)
    face = scenery.slab(-47, -47, 94, 94, 9)
    specks = [circle(round(dice.uniform(-32, 32)), round(dice.uniform(-32, 32)), round(dice.uniform(1.6, 3), 1),
                     SANDSTONE.shade, 0) for _ in range(4)]
    x, y = round(dice.uniform(-20, 20)), round(dice.uniform(-20, 20))
    crack = stroke(f"M{x - 14} {y - 6}L{x - 4} {y}L{x + 2} {y - 3}L{x + 12} {y + 5}", SANDSTONE.shade, 1.6)
    inset = stroke(motifs.slab(-36, -36, 72, 72, 6), SANDSTONE.light, 2)
    return scenery.solid(face, SANDSTONE, 6, [group(inset, opacity=0.7), specks, crack if seed % 2 else ""])


def side():
    """The slab's thickness, below its top: drawn behind every top, it shows only along the board's edges."""
    body = scenery.slab(-47, 10, 94, 62, 9)
    courses = stroke("M-44 56H44", SIDE.shade, 2)
    return scenery.solid(body, SIDE, 5, courses)


def wall():
    """Bricks on the cell, up to the tile's top edge and a little over it, with room on its face for its power."""
    window = scenery.slab(-44, -52, 88, 92, 6)
    dice = Random(4)
    bricks = scenery.masonry(scenery.courses(window, 30, 15), [scenery.FIRED_BRICK, BRICK], dice, 0.1)
    cap = scenery.bar(-48, -60, 96, 13, STONE, 4)
    foot = scenery.bar(-47, 32, 94, 12, STONE, 3)
    return [scenery.flat(window, BRICK.shade), bricks, scenery.flat(window, "none", OUTLINE), foot, cap]


def gate():
    """The finish: two posts with a chequered banner, which no power breaks."""
    posts = [scenery.post(scenery.slab(x, -62, 16, 104, 4), STONE, 4) for x in (-46, 30)]
    caps = [scenery.ball(x, -66, 9, GOLD) for x in (-38, 38)]
    width, rows, columns = 60, 3, 6
    squares = [rect(-30 + column * 10, -52 + row * 10, 10, 10, COAL.base if (row + column) % 2 else WHITE.base, 0, 0)
               for row in range(rows) for column in range(columns)]
    banner = [squares, rect(-30, -52, width, rows * 10, "none", 0, OUTLINE),
              stroke("M-30 -22Q0 -14 30 -22", INK, OUTLINE)]
    glow = [motifs.gradient("finish", [(0, YELLOW.light, 0.9), (100, YELLOW.base, 0)], True),
            ellipse(0, 6, 42, 30, "url(#finish)", 0)]
    feet = [scenery.bar(x - 3, 34, 22, 10, STONE, 3) for x in (-46, 30)]
    return [glow, posts, feet, banner, caps]


def crown():
    points = [(-20, 10), (-22, -10), (-11, 0), (0, -16), (11, 0), (22, -10), (20, 10)]
    jewels = [circle(x, 3, 3.2, colour, 1.4) for x, colour in ((-10, RED.base), (0, BLUE.base), (10, LIME.base))]
    return [scenery.solid(points, GOLD, 4, jewels), [scenery.ball(x, y, 3.4, GOLD) for x, y in
                                                    ((-22, -12), (0, -18), (22, -12))]]


def shadow():
    return group(ellipse(0, 0, 30, 8, INK, 0), opacity=0.22)


def draw():
    for seed in (1, 2, 3):
        save(f"stack/Tile{seed}", centred(100, 100), tile(seed))
    save("stack/Side", (-50, 8, 100, 66), side())
    save("stack/Wall", (-50, -64, 100, 110), wall())
    save("stack/Gate", (-50, -78, 100, 124), gate())
    save("stack/Crown", centred(52, 40), at(0, 2, crown()))
    save("stack/Shadow", centred(62, 18), shadow())
