"""Details that several families of weapons and their projectiles share."""

import math

from draw import *
from families._solids import *


def wrapped(left, right, height, tone, y=0):
    """A handle wound with cord or tape."""
    turns = range(left + 4, right - 2, 4)
    return [bar(left, right, y, height, tone), ribs(turns, y, height - 2.5, tone.shade, 2)]


def lightning(x, y, colour):
    return at(x, y, path("M2 -8L-5 1.5H-.8L-2 8 5 -2H.8Z", colour, 0))


def flame(x, y, colour, core):
    return at(x, y, [
        path("M0 -9Q1 -4 4.5 -1Q8 4 3 7.500Q0 9 -3 7.500Q-8 4 -4.5 -3L-2.5 0Q-3.5 -5 0 -9Z", colour, 0),
        path("M0 1Q5 6 0 7.500Q-4 6 0 1Z", core, 0),
    ])


def snowflake(x, y, radius, colour):
    return [at(x, y, stroke(f"M0 {-radius}V{radius}", colour, 1.4), turn) for turn in (0, 60, 120)]


def skull(x, y, colour, sockets):
    return at(x, y, [
        ellipse(0, -0.8, 4.2, 3.6, colour, 0), rect(-2.4, 1, 4.8, 3.4, colour, 1, 0),
        dots((-1.7, 1.7), -0.5, sockets, 1.2),
    ])


def saw_disc(x, y, radius):
    teeth = []
    for tooth in range(12):
        for reach, lag in ((radius, 0), (radius * 0.78, 0.08)):
            angle = math.tau * tooth / 12 + lag
            teeth.append((round(reach * math.cos(angle), 1), round(reach * math.sin(angle), 1)))
    return at(x, y, [
        polygon(teeth, STEEL.light), circle(0, 0, radius * 0.58, STEEL.base, 0),
        circle(0, 0, radius * 0.28, RED.base, 1.4), circle(0, 0, 1, INK, 0),
    ])


def snowball(x, y, radius):
    return ball(x, y, radius, Tone(WHITE.base, ICE.base, WHITE.light))


def bolt():
    """A crossbow bolt around its middle, pointing right."""
    return [
        path("M-22 -5H-15L-10 0 -15 5H-22L-19 0Z", RED.base, 1.6),
        rect(-20, -1.8, 34, 3.6, SAND.light, 1, 1.6),
        solid("M12 -4.500L23 0 12 4.5 14 0Z", STEEL, 1.6),
    ]


def rocket():
    """A paper rocket without its stick, around its middle, pointing right."""
    return [
        bar(-16, 6, 0, 14, WHITE),
        [path(f"M{x} 6H{x + 4}L{x + 8} -6H{x + 4}Z", RED.base, 0) for x in (-14, -5)],
        solid("M5 -9.500Q13 -6 20 0Q13 6 5 9.500Z", BLUE),
        polygon(star(10, 0, 3.2, 1.4), YELLOW.light, 0),
    ]
