"""The motorcycle, the engines and the parts that the joining tools are made of."""

from draw import *
from families._scenery import *

REAR_AXLE, FRONT_AXLE, WHEEL_RADIUS = (-62, 26), (62, 26), 28


def motorcycle_wheel():
    return [stroke(spokes(3, 18, 10), STEEL.light, 1.4), ring(22, 8, COAL), stroke(spokes(24, 26.5, 18), INK, 1.8),
            ring(16.5, 2, STEEL), ball(0, 0, 7, STEEL)]


def motorcycle_frame():
    fins = stroke("M-5 4H17M-5 8H17M-5 12H17", IRON.shade, 1.5)
    return [
        tube("M-62 26L-20 24", IRON, 5), tube("M-54 22L-38 -8", YELLOW, 5),
        stroke("M-54 15L-47 18M-51 9L-44 12M-48 3L-41 6", INK, 1.4),
        flat("M-36 -10H38L26 26L18 32H-20Z", COAL.base, 2), bar(-9, -2, 30, 22, STEEL, 3, fins),
        bar(-24, 16, 46, 18, IRON, 7), ball(-10, 24, 7, STEEL), tube("M20 8Q32 14 24 30Q20 36 8 36H-26", STEEL, 3.5),
        solid("M-22 31L-52 30Q-56 35 -52 41L-22 40Z", STEEL, 2),
        solid("M36 8Q48 -14 80 -4L82 4Q54 -6 44 12Z", RED, 2),
        tube("M62 26L37 -34", STEEL, 5), tube("M62 26L54 7", IRON, 6), tube("M37 -34L32 -47H22", STEEL, 4),
        bar(12, -52, 15, 9, COAL, 4), bar(-89, -19, 9, 9, ORANGE),
        solid("M-86 -21L-48 -16L-8 -12L-14 6H-32Q-52 -10 -86 -8Z", RED, 3),
        solid("M-72 -21Q-72 -28 -62 -27Q-40 -18 -8 -22V-11Q-44 -8 -72 -18Z", COAL, 2),
        solid("M-12 -8Q-14 -30 12 -33Q34 -35 40 -22L36 -6Q14 0 -12 -8Z", RED, 5,
              flat("M-3 -16L30 -24L20 -17H32L6 -10L13 -16Z", CREAM.light)),
        solid("M42 -27Q44 -38 57 -38V-17Q44 -17 42 -27Z", STEEL, 2), ellipse(58, -27.5, 4.5, 10, YELLOW.light),
        [circle(*axle, 4, STEEL.light) for axle in (REAR_AXLE, FRONT_AXLE)],
    ]


def motorcycle():
    wheel_box = (-WHEEL_RADIUS, -WHEEL_RADIUS, 2 * WHEEL_RADIUS, 2 * WHEEL_RADIUS)
    shapes = [piece("Wheel", wheel_box, motorcycle_wheel(), "translate(%d %d)" % REAR_AXLE),
              group(motorcycle_wheel(), "translate(%d %d)" % FRONT_AXLE),
              piece("Frame", (-90, -53, 174, 96), motorcycle_frame())]
    save("items/Motocycle", (-90, -54, 180, 108), shapes,
         rearwheel=REAR_AXLE, frontwheel=FRONT_AXLE, wheelradius=(WHEEL_RADIUS,))


def thruster():
    return [solid("M-16 -8Q-26 -16 -40 -17V17Q-26 16 -16 8Z", IRON, 5, stroke("M-31 -14V14", IRON.shade, 1.4)),
            bar(-43, -18, 6, 36, ORANGE), solid("M20 -15Q38 -13 43 0Q38 13 20 15Z", RED, 5),
            bar(-19, -15, 42, 30, WHITE, 3, flat("M-6 -7H1L8 0L1 7H-6L1 0Z", ORANGE.base)),
            stroke("M7 -7L14 0L7 7", ORANGE.base, 2.5), [bar(x, -18, 6, 36, STEEL) for x in (-20, 19)]]


def engine():
    cylinders = [bar(x, -29, 15, 20, STEEL, 2, stroke(f"M{x} -22H{x + 15}M{x} -17H{x + 15}", IRON.base, 1.4))
                 for x in (-20, -3, 14)]
    return [solid("M-22 0L-44 -2L-52 -6V16L-44 12L-22 10Z", STEEL, 3), ellipse(-52, 5, 3.5, 11, COAL.base),
            cylinders, bar(-23, -35, 55, 9, RED, 4), bar(-26, -12, 62, 34, IRON, 5), bar(-30, 20, 70, 8, COAL),
            bar(-20, -4, 22, 16, YELLOW, 2, flat("M-7 -2L-14 5H-10L-11 10L-4 3H-8Z", INK)),
            ball(21, 4, 13, STEEL), circle(21, 4, 7.5, IRON.base, 1.4), circle(21, 4, 2.5, YELLOW.base, 0)]


def strip(height, bands):
    """A bar that may be stretched to any length: `bands` are (top, height, colour) inside its outline."""
    return [rect(-50, -height / 2, 100, height, INK, 0, 0),
            [rect(-50, top, 100, size, colour, 0, 0) for top, size, colour in bands]]


def joining_parts():
    save("tools/SteelBar", (-50, -5, 100, 10),
         strip(10, [(-3, 6, STEEL.base), (-3, 1.8, STEEL.light), (1.4, 1.6, STEEL.shade)]))
    save("tools/ToughSteelBar", (-50, -6.5, 100, 13),
         strip(13, [(-4.5, 9, RED.base), (-4.5, 1.4, RED.light), (-1.8, 3.6, WINE.shade), (3.2, 1.3, RED.shade)]))
    save("tools/FreeSteelBar", (-50, -4.5, 100, 9),
         strip(9, [(-2.5, 5, TEAL.base), (-2.5, 1.6, TEAL.light), (1.2, 1.3, TEAL.shade)]))
    twists = [stroke(f"M-2 {y + 1.5}L2 {y - 1.5}", WOOD.shade, 1.3) for y in (-5, 0, 5)]
    save("tools/RopePiece", (-3.5, -10, 7, 20),
         [rect(-2.8, -9.3, 5.6, 18.6, SAND.base, 2.8, 0), twists, rect(-2.8, -9.3, 5.6, 18.6, "none", 2.8, 1.4)])
    save("tools/Bolt", (-7, -7, 14, 14), [ball(0, 0, 6, STEEL), flat(oval(0, 0, 3, 3, 6), IRON.base)])
    save("tools/Pivot", (-8, -8, 16, 16),
         [ball(0, 0, 7, YELLOW), circle(0, 0, 3.4, COAL.base, 0), circle(0, 0, 1.5, STEEL.light, 0)])
    save("tools/Anchor", (-14, -14, 28, 28), [
        bar(-13, -13, 26, 26, IRON, 5), rivets([(x, y) for x in (-8.5, 8.5) for y in (-8.5, 8)], STEEL, 1.3),
        ring(5.5, 2.6, STEEL)])


def draw():
    motorcycle()
    save_item("Thruster", thruster())
    save_item("Engine", engine())
    joining_parts()
