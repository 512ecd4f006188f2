"""The rescue mode's pictures: the chaser and its nest, the start of the line and the pencil that draws it, the
blocks that a line cannot cross, the spikes and the bomb, and the ink of the HUD."""

from random import Random

from draw import *
from shapes import at, polar

from . import _forms as forms, _motifs as motifs, _scenery as scenery

centred = motifs.centred
GLASS = Tone("#d9f3ff", "#a9d6ef", "#ffffff")


def chaser():
    """A fuzzy flier with one cross eye and a sting, flying to the left around the origin."""
    wing = "M0 0C-6-20 6-32 17-27C25-22 15-7 0 0Z"
    wings = [at(x, -10, group(forms.solid(wing, GLASS, line=1.6, gloss=False), opacity=0.92), turn)
             for x, turn in ((7, 24), (-1, -6))]
    body = forms.oval(0, 0, 19, 16)
    fuzz = [stroke(forms.cloud(0, 0, 17, 14, 12, 2.6), PURPLE.light, 1.6)]
    belly = path("M-14 6Q0 17 15 6Q8 14 0 14Q-9 14-14 6Z", PINK.light, 0)
    sting = [path("M17-3L31 1L17 5Z", COAL.base, 1.6), stroke("M18-1L26 1", COAL.light, 1.2)]
    eye = [ellipse(-8, -3, 7, 7.6, WHITE.light, 1.6), circle(-10, -2, 3.6, INK, 0), circle(-11, -3.6, 1.3, PAPER, 0),
           stroke("M-16-11L-2-7", INK, 2.6)]
    legs = stroke("M-6 14L-9 21M2 15L0 22M9 13L9 20", INK, 2)
    fang = path("M-18 6Q-14 10-10 7L-13 11Z", PAPER, 1.2)
    return [wings[1], sting, legs, forms.solid(body, PURPLE, [fuzz, belly]), eye, fang, wings[0]]


PAPER = motifs.PAPER


def nest():
    """A floating lump of rock with a dark hollow, out of which eyes peer."""
    rock = [(-58, -6), (-50, -30), (-26, -44), (4, -46), (34, -40), (56, -22), (62, 4), (50, 28), (22, 42), (-8, 44),
            (-38, 36), (-56, 18)]
    facets = stroke("M-50-30L-30-14L-26-44M34-40L30-16L56-22M-56 18L-34 10M50 28L32 16M-8 44L-4 30", STONE.shade, 2)
    hollow = [(-28, -2), (-18, -18), (8, -22), (30, -12), (34, 8), (22, 24), (-6, 28), (-26, 18)]
    eyes = [[ellipse(x, y, 3.8, 2.6, YELLOW.base, 0), ellipse(x + 0.6, y + 0.3, 1.3, 1.8, INK, 0)]
            for x, y in ((-14, 2), (-4, 0), (10, 10), (19, 8))]
    return [scenery.solid(rock, PALE_ROCK, 8, [facets]),
            scenery.flat([(x * 1.12, y * 1.12 + 1) for x, y in hollow], STONE.shade),
            scenery.flat(hollow, COAL.shade, OUTLINE), scenery.flat([(x * 0.8, y * 0.7 + 6) for x, y in hollow], COAL.base),
            eyes]


PALE_ROCK = Tone("#b9a58f", "#8f7a68", "#d8c8b2")


def pencil():
    """Its tip, which is its pivot, touches the line; it leans to the right, as if held."""
    body = "M0 0L6-16L40-50Q46-56 52-50Q58-44 52-38L18-4Z"
    wood = "M0 0L6-16Q11-11 12-9Q14-7 18-4Z"
    return [path(body, YELLOW.base), path("M6-16L40-50Q46-56 52-50L18-16Z", YELLOW.light, 0),
            path("M12-10L46-44", YELLOW.shade, 3), path(wood, SAND.light, 2), path("M0 0L2.6-6.8L7-2.6Z", INK, 0),
            path("M40-50Q46-56 52-50Q58-44 52-38L46-44Z", PINK.base, 2), path("M37-47L49-35", STEEL.base, 4),
            path(body, "none", 2)]


def start():
    """The round mark on which the line begins: a pencil on a blue disc in a white ring."""
    return [circle(0, 0, 38, INK, 0), circle(0, 0, 36, PAPER, 0), circle(0, 0, 30, BLUE.shade, 2),
            circle(-1, -2, 27, BLUE.base, 0), stroke("M-18-14Q-10-24 2-26", BLUE.light, 3.5),
            at(-13, 15, pencil(), size=0.55), stroke("M-20 20Q-10 24 2 18", PAPER, 3)]


def block():
    """A tile of sandstone masonry that repeats both ways."""
    face, dice = scenery.slab(-50, -50, 100, 100), Random(3)
    stones = scenery.courses(face, 50, 25)
    tones = [SAND, Tone("#dcb270", SAND.shade, "#efcf93"), Tone("#e9c98a", SAND.shade, SAND.light)]
    return [scenery.flat(face, SAND.shade), scenery.masonry(stones, tones, dice, 0.18)]


def spikes():
    """A tile of steel spikes on a striped footing, 40 wide, that repeats sideways; its bottom is the ground."""
    footing = scenery.slab(-20, -12, 40, 12)
    stripes = [scenery.flat(scenery.clip([(x, -12), (x + 8, -12), (x + 2, 0), (x - 6, 0)], footing), COAL.base)
               for x in range(-28, 28, 16)]
    points = [scenery.solid([(x - 9, -12), (x, -38), (x + 9, -12)], STEEL, 3, line=0, sun=20) for x in (-10, 10)]
    edges = [scenery.flat([(x - 9, -12), (x, -38), (x + 9, -12)], "none", 2) for x in (-10, 10)]
    return [points, edges, scenery.flat(footing, YELLOW.base), stripes, stroke("M-20-12H20M-20-1H20", INK, 2)]


def bomb():
    """A round bomb on its bottom, with a lit fuse; its pivot is the middle of the ball."""
    spark = at(17, -43, [path(motifs.burst(10, 4.5, 8), YELLOW.base, 1.4), circle(0, 0, 3.4, PAPER, 0)])
    return [scenery.flat(scenery.oval(0, 29, 24, 4), INK, 0),
            solid_ball(0, 0, 29, COAL), scenery.bar(-9, -36, 18, 10, IRON, 2),
            stroke("M2-36Q6-46 15-42", SAND.shade, 4.5), stroke("M2-36Q6-46 15-42", SAND.base, 2.5), spark,
            stroke("M-17-13Q-12-23-2-24", COAL.light, 4)]


def solid_ball(x, y, radius, tone):
    return scenery.ball(x, y, radius, tone)


def ink():
    """The ink meter's drop, 72 square."""
    drop = "M0-30C8-16 22-6 22 8C22 21 12 29 0 29C-12 29-22 21-22 8C-22-6-8-16 0-30Z"
    return [motifs.chunky(drop, BLUE, lip=4), stroke("M-12 6Q-12-4-6-10", PAPER, 4),
            circle(9, 14, 3, BLUE.light, 0)]


def draw():
    save("rescue/Chaser", (-28, -42, 64, 68), chaser())
    save("rescue/Nest", centred(128, 96), nest())
    save("rescue/Pencil", (-2, -60, 64, 62), pencil())
    save("rescue/Start", centred(80, 80), start())
    save("rescue/Block", centred(100, 100), block())
    save("rescue/Spikes", (-20, -40, 40, 40), spikes())
    save("rescue/Bomb", (-30, -56, 60, 90), bomb())
    save("ui/event/ink", centred(72, 72), ink())
