"""Building blocks for a grid of 64 pixels, each with a small companion of the same material.

A material paints a `Face`, which runs from (0, 0) to (size, size) and trims whatever reaches over its edge.
"""

from random import Random

from draw import *
from families._scenery import *

VOLCANIC = Tone("#3f2f5e", "#2f2447", PURPLE.shade)


class Face:
    def __init__(self, size, seed):
        self.size = size
        self.middle = size / 2
        self.square = slab(0, 0, size, size)
        self.dice = Random(seed)

    def count(self, spacing):
        return max(1, round((self.size + 2 * OUTLINE) / spacing))

    def steps(self, spacing):
        """The (start, length) of equal divisions about `spacing` long."""
        length = self.size / self.count(spacing)
        return [(i * length, length) for i in range(self.count(spacing))]

    def scatter(self, spacing, shake=0.22):
        """Points of a shaken grid."""
        return [tuple(start + length * (0.5 + self.dice.uniform(-shake, shake)) for start, length in (column, row))
                for row in self.steps(spacing) for column in self.steps(spacing)]

    def cells(self, spacing):
        return cells(self.square, self.count(spacing), self.count(spacing), self.dice)

    def paint(self, points, colour, line=0):
        return flat(clip(points, self.square), colour, line)

    def line(self, d, colour, width):
        return self.paint(limb(d, width, width), colour)

    def lump(self, points, tone, depth=1.5, line=0):
        return solid(clip(points, self.square), tone, depth, line=line)

    def ground(self, tone):
        return solid(self.square, tone, 3, line=0)

    def specks(self, spacing, radius, colours):
        return [self.paint(oval(x, y, radius * self.dice.uniform(0.8, 1.4), radius, 10), self.dice.choice(colours))
                for x, y in self.scatter(spacing, 0.35)]

    def topping(self, tone, depth, shadow):
        """A layer that hangs over the top edge in lobes."""
        hem = [(self.size - x, depth + self.dice.uniform(-2, 2)) for x, _ in self.steps(11)]
        layer = scalloped([(-9, -9), (self.size + 9, -9), *hem, (0, depth)], 0.55)
        return [self.paint(placed(layer, 0, 3), shadow), self.lump(layer, tone, 3)]


def dirt(face):
    pebbles = [face.lump(oval(x, y, 4, 3, 7), TAN, 1) for x, y in face.scatter(26, 0.3)]
    return [face.ground(COCOA), face.specks(12, 1.5, [COCOA.shade, COCOA.shade, COCOA.light]), pebbles]


def turf(face):
    blades = [stroke(f"M{x + 3:g} 8L{x + 4:g} 11L{x + 6:g} 7", GREEN.shade, 1.2) for x, _ in face.steps(15)]
    return [dirt(face), face.topping(GREEN, face.size / 4 + 2, COCOA.shade), blades]


def snowy_soil(face):
    return [dirt(face), face.topping(WHITE, face.size / 3, COCOA.shade)]


def rock(face, tone=STONE):
    return [flat(face.square, tone.shade), [solid(worn(cell, 0.5, 0.05), tone, 0.6, line=0) for cell in face.cells(19)],
            face.specks(20, 0.9, [tone.shade])]


def cobbles(face):
    return [flat(face.square, IRON.shade), masonry(face.cells(15), [STONE, PALE_STONE, STEEL], face.dice, 0.22)]


def bricks(face, mortar=CREAM.shade, tones=(BRICK, BRICK, FIRED_BRICK), width=20, height=10):
    bond = courses(face.square, face.size / face.count(width), face.size / face.count(height))
    return [flat(face.square, mortar), masonry(bond, tones, face.dice)]


def castle_wall(face):
    return bricks(face, IRON.shade, (STONE, PALE_STONE), 30, 15)


def mossy_wall(face):
    moss = [face.lump(scalloped(oval(x, y + 5, 6, 3.5, 6)), LIME) for x, y in face.scatter(30, 0.2)]
    return [bricks(face, PINE.shade, (STONE, IRON), 20, 15), moss, face.topping(LIME, 6, PINE.base)]


def planks(face):
    return [flat(face.square, BARK.shade), [
        [face.lump(slab(0, y + 0.6, face.size, height - 1.2), WOOD, 1),
         face.line(f"M{x:.1f} {y + 6}Q{x + 9:.1f} {y + 10} {x + 22:.1f} {y + 7}", WOOD.shade, 1.1),
         [circle(nail, y + height / 2, 1.2, BARK.shade, 0) for nail in (4, face.size - 4)]]
        for y, height in face.steps(15) for x in [face.dice.uniform(5, max(6, face.size - 30))]]]


def bark(face):
    ridges = [face.lump(limb(f"M{x + 5} {y:.1f}Q{x + 2} {y + 14:.1f} {x + 5} {y + 25:.1f}", 8, 8), BARK, 2)
              for x, _ in face.steps(11) for start in [face.dice.uniform(-25, 0)]
              for y in (start, start + 31, start + 62)]
    knot = [ellipse(face.middle + 3, face.middle, 7 - 2.4 * i, 9 - 3 * i, colour, 0)
            for i, colour in enumerate((BARK.shade, WOOD.base, BARK.shade))]
    return [flat(face.square, BARK.shade), ridges, knot]


def tree_rings(face):
    middle = face.middle
    rings = [flat(worn(slab(middle - r, middle - r, 2 * r, 2 * r, r * 0.7), 0), (SAND.base, WOOD.base)[i % 2])
             for i, r in enumerate(r - thin for r in range(int(middle) - 3, 3, -6) for thin in (0, 4.2))]
    return [face.ground(BARK), rings, flat([(middle, middle), (face.size - 2, 9), (face.size - 2, 14)], BARK.base)]


def sand(face):
    ripples = [face.line(f"M{x - 6:.1f} {y + dy:.1f}Q{x:.1f} {y - 5 + dy:.1f} {x + 7:.1f} {y + dy:.1f}", colour, 1.4)
               for x, y in face.scatter(18) for dy, colour in ((1, SAND.shade), (-0.4, SAND.light))]
    return [face.ground(SAND), face.specks(10, 0.7, [SAND.shade, CREAM.light]), ripples,
            solid(star(face.size * 0.68, face.size * 0.68, 7, 3.2, 5), RED, 1, line=0)]


def strata(face, colours, spacing, swell):
    waves = [f"M-2 {y}C{face.size * 0.4} {y - swell} {face.size * 0.6} {y + swell} {face.size + 2} {y}V99H-2"
             for y in range(-spacing, face.size, spacing)]
    return [face.paint(trace(wave), colours[i % len(colours)]) for i, wave in enumerate(waves)]


def sandstone(face):
    return [strata(face, [ORANGE.light, ORANGE.base, SAND.light, BRICK.base, ORANGE.shade], 7, 8),
            face.specks(15, 0.8, [BRICK.shade])]


def gravel(face):
    pebbles = [face.lump(placed(oval(0, 0, 5.5, 4, 9), x, y, face.dice.uniform(0, 180)),
                         face.dice.choice([STONE, STEEL, TAN, IRON, PALE_STONE]), 1) for x, y in face.scatter(8, 0.25)]
    face.dice.shuffle(pebbles)
    return [flat(face.square, COAL.base), pebbles]


def glints(face, colour):
    return [face.line(f"M-5 {face.size * at + 5:.1f}L{face.size * at + 5:.1f} -5", colour, width)
            for at, width in ((0.55, face.size / 7), (0.78, 2.2), (1.5, 3))]


def ice(face):
    shards = [[flat(cell, face.dice.choice([ICE.base, ICE.shade, BLUE.light])) for cell in shape] +
              [stroke("".join(segment(*edge) for edge in edges(cell)), ICE.light, 1) for cell in shape]
              for shape in [face.cells(18)]]
    return [shards, group(glints(face, WHITE.light), opacity=0.5)]


def lava(face):
    crust = face.cells(17)
    return [flat(face.square, YELLOW.base), [flat(worn(cell, 0.5, 0.15), ORANGE.base) for cell in crust],
            [solid(worn(cell, 2.2, 0.22), Tone(WINE.shade, COAL.shade, RED.shade), 1.5, line=0) for cell in crust]]


def glass(face):
    return [group(flat(face.square, ICE.light), opacity=0.4), group(glints(face, WHITE.light), opacity=0.8),
            stroke(f"M1.5 1.5H{face.size - 1.5}V{face.size - 1.5}H1.5V1.5", ICE.light, 3)]


def corner_rivets(face, tone):
    return rivets([(x, y) for x in (4.5, face.size - 4.5) for y in (4.5, face.size - 5)], tone, 1.5)


def hazard(face):
    stripes = [face.line(f"M{x + 8} -8L{x - 72} 72", COAL.base, face.size / 5.7) for x in range(0, 130, face.size // 2)]
    return [face.ground(YELLOW), stripes, corner_rivets(face, STEEL)]


def ore(host, tone, shape):
    """Rock with deposits of `shape`, an outline around the origin."""
    def material(face):
        deposits = [placed(shape, x, y, face.dice.uniform(-40, 40), face.dice.uniform(0.8, 1.05))
                    for i, (x, y) in enumerate(face.scatter(19, 0.1)) if i not in (1, 8)]
        return [rock(face, host), [face.lump(deposit, tone, 2, 1) for deposit in deposits]]

    return material


def leaves(face):
    leaf = trace("M-8 0Q0 -9 9 0Q0 9 -8 0")
    return [flat(face.square, PINE.shade), [
        face.lump(placed(leaf, x, y, face.dice.uniform(20, 160)), face.dice.choice(tones), 1.5)
        for spacing, tones in ((11, [PINE]), (13, [GREEN, GREEN, LIME])) for x, y in face.scatter(spacing, 0.3)]]


def tread_plate(face):
    return [face.ground(STEEL), [
        face.paint(placed(oval(0, 0, 4.6, 1.6, 10), x + 5, y + 5 + dy, 45 if (x + y) % 20 else -45), colour)
        for x in range(0, face.size, 10) for y in range(0, face.size, 10)
        for dy, colour in ((0.9, IRON.light), (0, STEEL.light))]]


def bevelled(x, y, size, bevel, tone):
    far = size - bevel
    return [rect(x, y, size, size, tone.shade, 0, 0),
            flat(placed([(0, 0), (size, 0), (far, bevel), (bevel, far), (0, size)], x, y), tone.light),
            rect(x + bevel, y + bevel, far - bevel, far - bevel, tone.base, 0, 0)]


def gold(face):
    emblem = star(face.middle, face.middle + 1, face.size / 3.8, face.size / 8.5, 5)
    return [bevelled(0, 0, face.size, face.size / 8, YELLOW), flat(placed(emblem, 0.8, 1.2), YELLOW.light),
            flat(emblem, YELLOW.shade), flat(star(face.size * 0.8, face.size * 0.2, 6, 1.5, 4), WHITE.light)]


def obsidian(face):
    facets = [flat([a, b, mix(cell[0], cell[len(cell) // 2], 0.5)], VOLCANIC[i % 3])
              for cell in face.cells(20) for i, (a, b) in enumerate(edges(cell))]
    return [flat(face.square, VOLCANIC.base), facets,
            [face.paint(star(x, y, 4, 1, 4), PURPLE.light) for x, y in face.scatter(30, 0.35)]]


def marble(face):
    veins = [("M-2 14C20 6 14 34 40 30Q54 30 62 50", STEEL.shade, 2.4), ("M22 26C16 40 30 46 20 62", STEEL.base, 2),
             ("M20 -2C24 14 44 6 62 20", YELLOW.shade, 1.5), ("M-2 44Q8 40 14 58", YELLOW.shade, 1.2)]
    return [face.ground(WHITE), face.line("M-2 20C20 12 14 40 62 40", "#e2e6f2", 10),
            [face.paint(limb(d, width, 0.5), colour) for d, colour, width in veins]]


def tiles(face):
    return [flat(face.square, WHITE.shade), [
        [face.paint(slab(x + 0.6, y + 0.6, 13.8, 13.8, 1.5), back), flat(star(x + 7.5, y + 7.5, 6, 2.4, 4), front)]
        for x in range(0, face.size, 15) for y in range(0, face.size, 15)
        for back, front in [(WHITE.base, BLUE.shade) if (x + y) % 30 else (BLUE.shade, ICE.light)]]]


def hay(face):
    straws = [face.line(f"M{x - 6:.1f} {y:.1f}L{x + 6:.1f} {y + face.dice.uniform(-4, 4):.1f}",
                        face.dice.choice([YELLOW.shade, YELLOW.light, WOOD.base]), 1.1)
              for x, y in face.scatter(6, 0.5)]
    return [face.ground(YELLOW), straws,
            [rect(x + width / 2 - 2, 0, 4, face.size, BRICK.shade, 0, 0) for x, width in face.steps(30)]]


def honeycomb(face):
    return [flat(face.square, YELLOW.light), [
        face.lump(oval(column * 13.5 + 3, row * 15.6 + column % 2 * 7.8, 7.6, 7.6, 6),
                  face.dice.choice([Tone(YELLOW.shade, YELLOW.base, WOOD.shade), ORANGE]), 2)
        for column in range(6) for row in range(5)]]


def bookshelf(face):
    shapes = [face.ground(WOOD)]
    for y, _ in face.steps(30):
        shapes.append(rect(3, y + 3, face.size - 6, 23, BARK.shade, 0, 0))
        for i, x in enumerate(range(3, face.size - 3, 6)):
            top, tone = y + face.dice.uniform(5, 11), (RED, BLUE, CREAM, GREEN, PURPLE, ORANGE, TEAL)[(i + int(y)) % 7]
            shapes += [rect(x + 0.3, top, 5.4, y + 26 - top, tone.base, 0.8, 0),
                       rect(x + 0.3, top + 3, 5.4, 2, tone.light, 0, 0),
                       rect(x + 0.3, y + 22, 5.4, 2, tone.shade, 0, 0)]
    return shapes


def bubbles(face, tone):
    return [[face.paint(oval(x, y, r, r, 16), tone.light),
             face.paint(oval(x + 0.5, y + 0.6, r - 1, r - 1, 16), tone.base)]
            for x, y in face.scatter(19, 0.28) for r in [face.dice.uniform(2.2, 4.8)]]


def slime(face):
    drips = [face.line(f"M{x + 7} 0V{face.size * face.dice.uniform(0.25, 0.6):.1f}", LIME.base, 7)
             for x, _ in face.steps(15)]
    return [face.ground(GREEN), bubbles(face, GREEN), drips, face.topping(LIME, 6, LIME.base)]


def circuit(face):
    middle, chip = face.middle, face.size / 6
    tracks = [[(0, 0), (middle - 5, 0)], [(0, chip / 2), (chip + 3, chip / 2), (middle - 6, middle - 6)],
              [(0, -chip / 2), (middle * 0.6, -chip / 2), (middle - 5, -middle * 0.45)]]
    copper = [[stroke("".join(map(segment, track, track[1:])), YELLOW.shade, 1.4),
               circle(*track[-1], 0.6 + face.size / 40, YELLOW.base, 0)]
              for turn in range(0, 360, 90) for track in (placed(track, middle, middle, turn) for track in tracks)]
    return [face.ground(PINE), copper, rect(middle - chip, middle - chip, 2 * chip, 2 * chip, COAL.base, 2, 1),
            rect(middle - chip / 2, middle - chip / 2, chip, chip, TEAL.light, 1, 0)]


def chocolate(face):
    squares = [bevelled(x + 0.7, y + 0.7, size - 1.4, 2.5, BARK)
               for x, size in face.steps(18) for y, _ in face.steps(18)]
    wrapper = [face.paint(placed(trace("M-9 22L99 -18V99H-9"), 0, face.size * 0.55 + dy), colour)
               for dy, colour in ((-5, STEEL.light), (0, RED.base), (7, YELLOW.base), (9, RED.base))]
    return [flat(face.square, "#472c24"), squares, wrapper]


MATERIALS = [
    turf, dirt, rock, cobbles, bricks, planks, bark, tree_rings, sand, sandstone, gravel, snowy_soil, ice, lava, glass,
    hazard,
    ore(PALE_STONE, COAL, trace("M-7 -2L-2 -6L6 -4L7 3L0 6L-6 4")),
    ore(IRON, ORANGE, trace("M-8 1L-4 -5L0 -3L4 -6L8 -1L4 2L3 6L-3 4")),
    ore(STONE, YELLOW, scalloped(oval(0, 0, 5, 4, 5), 0.35)),
    ore(NAVY, Tone(TEAL.light, TEAL.base, WHITE.light), trace("M-7 -2L-4 -6H4L7 -2L0 7")),
    ore(COAL, RED, trace("M0 -8L4.5 -4V4L0 8L-4.5 4V-4")),
    castle_wall, mossy_wall, leaves, tread_plate, gold, obsidian, marble, tiles, hay, honeycomb, bookshelf, slime,
    circuit, chocolate,
]


def draw():
    for number, material in enumerate(MATERIALS, 1):
        for suffix, side in (("", 64), ("_1", 32)):
            size, half = side - 2 * OUTLINE, side / 2
            # The frame overlaps the face a little, so that no seam shows between the two.
            frame = path(f"M{-half} {-half}H{half}V{half}H{-half}Z"
                         f"M{2.1 - half} {2.1 - half}V{half - 2.1}H{half - 2.1}V{2.1 - half}Z", INK, 0)
            face = group(material(Face(size, number)), f"translate({-size / 2:g} {-size / 2:g})")
            save(f"items/Block{number}{suffix}", (-half, -half, side, side), [face, frame])
