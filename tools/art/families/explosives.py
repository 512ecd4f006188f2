"""Bombs and fireworks, each around its centre."""

from draw import *
from families._arms import *
from families._solids import *


def fuse(d, x, y):
    return [tube(d, CREAM, 1.6), polygon(star(x, y, 5.5, 3, 6), YELLOW.base, 1.5)]


def charges():
    item("Granade", [
        circle(-7, -10, 3.6, "none", 2.4), bar(-4, 4, -9, 8, STEEL, 1), oval(0, 3, 9.5, 10.5, OLIVE),
        stroke("M-8.5 0Q0 2 8.5 0M-8.5 6Q0 8 8.5 6M-2.5 -7Q-5 3 -2.5 13M2.5 -7Q5 3 2.5 13", INK, 1),
        tube("M-2 -12H4Q11 -8 11 1", STEEL, 1.6),
    ])
    lamp = (10, 0)
    item("Dynamite", [
        fuse("M24 0Q33 0 31 -10", 31, -13), [bar(-26, 26, y, 9.5, RED, 3) for y in (-9, 0, 9)],
        [bar(x, x + 6, 0, 30, COAL, 1) for x in (-17, 9)], bar(-13, 17, 0, 16, STEEL, 3),
        rect(-9.5, -4.5, 13, 9, INK, 1.5, 0), stroke("M-7 -2H-4.5V0H-7V2H-4.5M-1.5 -2H1V2H-1.5Z", LIME.base, 1),
        circle(*lamp, 3.6, RED.shade, 1.4), part("Indicator", circle(0, 0, 3, WHITE.light, 0), lamp, hidden=True),
    ], indicator=lamp)
    item("ExplosiveBarrel", [
        bar(8, 17, -31, 5, STEEL, 1), rect(-23, -29, 46, 60, RED.base, 3), rect(14, -28, 8, 58, RED.shade, 0, 0),
        rect(-19, -28, 4, 58, RED.light, 0, 0), [bar(-24, 24, y, 5, RED) for y in (-17, 19)],
        [bar(-24, 24, y, 5, IRON) for y in (-28, 30)], soft("0 -14, 15 1, 0 16, -15 1", YELLOW, 3),
        flame(0, 0, INK, YELLOW.base),
    ])
    item("Missile", [
        solid("M-18 -6L-33 -21H-42L-37 0 -42 21H-33L-18 6Z", RED), solid("M16 -6L7 -15H2V15H7L16 6Z", RED),
        soft("-44 -8, -35 -5, -35 5, -44 8", IRON, 1), bar(-38, 24, 0, 18, WHITE),
        solid("M22 -9Q36 -9 44 0Q36 9 22 9Z", RED), bar(13, 19, 0, 18, YELLOW, 0.5, 1.4),
        bar(-39, -21, 0, 4.5, RED, 2, 1.5), polygon(star(-5, 0, 5, 2.2), NAVY.base, 0),
    ])


def pressure_bomb(name, body, button, place):
    """A bomb that goes off when its knob, which lies behind the body, is pushed in."""
    item(name, [part("Button", button, place), part("Body", body)], button=place)


def nose_knob(width):
    return [bar(-width / 4, width / 4, -3, 8, STEEL, 1), bar(-width / 2, width / 2, 2, 6, RED, 3)]


def pressure_bombs():
    pressure_bomb("Bomb", [
        soft("-17 -36, -6 -32, 6 -32, 17 -36, 17 -22, 6 -10, -6 -10, -17 -22", IRON),
        solid("M-4 -26H4Q17 -10 17 8C17 35 -17 35 -17 8Q-17 -10 -4 -26Z", OLIVE, depth=7),
        bar(-2.5, 2.5, -27, 18, STONE),
        path("M-17 7Q0 11 17 7L16.4 14Q0 18 -16.4 14Z", YELLOW.base, 1.5),
        polygon(star(0, -2, 6.5, 2.8), CREAM.base, 0),
    ], nose_knob(13), (0, 31))
    sectors = [at(0, 10, path("M-2 -3.6L-6.5 -11.3Q0 -14.8 6.5 -11.3L2 -3.6Q0 -4.6 -2 -3.6Z", INK, 0), turn)
               for turn in (60, 180, 300)]
    pressure_bomb("NuclearBomb", [
        soft("-25 -50, 25 -50, 25 -36, 11 -20, -11 -20, -25 -36", IRON), ribs((-11, 0, 11), -36, 22, INK, 0, 1.6),
        bar(-27, 27, -48, 8, STEEL), oval(0, 8, 32, 36, YELLOW), stroke("M-23 -17Q0 -11 23 -17", INK, 1.5),
        dots((-17, 17), -19, YELLOW.shade), circle(0, 10, 17, YELLOW.light, 1.8), sectors, circle(0, 10, 2.5, INK, 0),
        stroke("M-26 3Q-26 -5 -23 -10", WHITE.light, 2.4),
    ], nose_knob(18), (0, 47))
    pressure_bomb("SkullBomb", [
        soft("-20 -35, -6 -31, 6 -31, 20 -35, 20 -24, 10 -12, -10 -12, -20 -24", IRON), bar(-2.5, 2.5, -27, 16, STONE),
        ball(0, 3, 26, WINE),
        tube("M-16 -8L16 16M16 -8L-16 16", CREAM, 2.6),
        solid("M-7 9C-19 4 -15 -13 0 -13C15 -13 19 4 7 9V16H-7Z", CREAM, depth=3),
        [[circle(x, -1, 3.8, INK, 0), circle(x, -0.5, 1.4, RED.light, 0)] for x in (-5.5, 5.5)],
        path("M0 4L2 8H-2Z", INK, 0), ribs((-2.4, 2.4), 13.5, 4, INK),
    ], nose_knob(14), (0, 32))
    pressure_bomb("Mine", [
        soft("-17 -6, 17 -6, 24 4, -24 4", OLIVE, 3), bar(-27, 27, 6, 9, YELLOW),
        ribs(range(-21, 24, 7), 6, 5, INK, 3, 2.6), dots((-11, 0, 11), -2, OLIVE.shade),
    ], bar(-9, 9, 0, 8, RED, 3), (0, -7))


def firework_box(spent):
    tones = (YELLOW, TEAL, RED, LIME)
    tubes = []
    for x, top, tone in zip((-18, -6, 6, 18), (-19, -26, -26, -19), tones):
        tubes += [
            bar(x - 5, x + 5, top + 11, 22, IRON if spent else tone, 1),
            polygon(star(x, top + 7, 3.2, 1.4), COAL.base if spent else WHITE.light, 0),
            ellipse(x, top, 5, 2.4, INK if spent else CREAM.base),
        ]
    burst = [at(0, 10, stroke("M0 -7V-10", STONE.base if spent else tones[index % 4].light, 2.2), index * 45)
             for index in range(8)]
    return [
        tubes, "" if spent else fuse("M24 19Q33 19 32 10", 32, 7),
        bar(-26, 26, 9, 36, COAL if spent else PURPLE, 3), bar(-27, 27, -7, 6, STONE if spent else YELLOW),
        burst, polygon(star(0, 10, 4.6, 2), STONE.base if spent else WHITE.light, 0),
        [polygon(star(x, y, 3.4, 1.2, 4), STONE.shade if spent else YELLOW.light, 0) for x, y in ((-18, 5), (18, 16))],
    ]


def fireworks():
    item("FireworkRocket", [
        bar(-6, -1, 16, 42, WOOD), fuse("M3 -3Q3 7 8 10", 9, 12), at(0, -17, rocket(), -90),
    ])
    item("FireworkBox", [firework_box(spent=False), part("Empty", firework_box(spent=True), hidden=True)])
    item("FireworkFountain", [
        fuse("M0 -12Q-1 -18 3 -19", 4, -20), solid("M-5 -11H5L18 21H-18Z", TEAL),
        path("M-8.2 -3L6.6 -7 8.6 -2 -10.7 3Z", PINK.base, 1.2), polygon(star(0, 10, 7, 3), YELLOW.base, 1.2),
        bar(-7, 7, -11, 5, YELLOW), bar(-21, 21, 22, 6, RED),
    ])


def draw():
    for family in (charges, pressure_bombs, fireworks):
        family()
