"""Syringes, held by the barrel with the needle to the right."""

from draw import *
from families._arms import *
from families._solids import *


def syringe(name, plunger, barrel):
    needle = path("M14 -1.8H36L41 1.8H14Z", STEEL.light, 1.6)
    item(name, [needle, bar(-25, -10, 0, 5, STEEL, 1), plunger, barrel], needle=(41, 1))


def draw():
    syringe("HealSyringe", bar(-28, -23, 0, 14, RED), [
        bar(12, 21, 0, 7, RED), bar(-13, 15, 0, 14, WHITE, 3), bar(-5, 13.5, 0, 10.5, PINK, 2, 0),
        path("M4 4Q-3 -1 1 -3.4Q3 -4 4 -2Q5 -4 7 -3.4Q11 -1 4 4Z", WHITE.light, 0), ribs((-9,), 0, 7, STEEL.shade),
        bar(-16, -11, 0, 22, WHITE),
    ])
    syringe("GreenSyringe", ball(-26, 0, 5.5, GREEN), [
        bar(12, 21, 0, 7, GREEN), oval(1, 0, 14, 11, ICE),
        solid("M-11.5 -2Q-6 -7 1 -3Q8 0 13.5 -3C16 14 -14 14 -11.5 -2Z", LIME, 0),
        [circle(x, y, radius, CREAM.light, 0) for x, y, radius in ((-4, 2, 2), (3, 4, 1.3), (7, 2, 1))],
        circle(4, -6, 1.5, LIME.shade, 0), bar(-15, -10, 0, 16, GREEN),
    ])
    syringe("DeathSyringe", tube("M-24 0C-24 -8 -35 -8 -35 0C-35 8 -24 8 -24 0Z", STEEL, 1.6), [
        bar(12, 22, 0, 7, IRON), bar(-13, 14, 0, 15, PURPLE, 1),
        bar(11, 16, 0, 16, IRON), bar(-16, -11, 0, 26, IRON, 3),
        skull(0, -0.3, WHITE.light, INK),
    ])
