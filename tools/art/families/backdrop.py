"""The canyon behind the sandbox: sky, three strips of land, the ground, the walls and some scenery."""

from math import pi, sin
from random import Random

from draw import *

from ._motifs import *

STRIP = 1000
SOIL = "#a8694a"


def sky():
    stops = [(0, "#3f97e4", 1), (42, "#62b9f2", 1), (64, "#94d7f6", 1), (80, "#cdeef3", 1), (92, "#fff2d6", 1)]
    return [gradient("sky", stops), rect(-8, -128, 16, 256, "url(#sky)", 0, 0)]


def sun():
    return [
        gradient("halo", [(20, "#fffbe0", 0.8), (55, "#fffbe0", 0.22), (100, "#fffbe0", 0)], radial=True),
        circle(0, 0, 170, "url(#halo)", 0),
        group(circle(0, 0, 70, "#fffbe0", 0), opacity=0.4),
        circle(0, 0, 54, "#ffefa6", 0), circle(0, -2, 46, "#fff9d6", 0),
    ]


def mesa(x, width, height, tone):
    """A table mountain: a sheer cliff on a slope of scree, lit from the left."""
    half, foot = width / 2, height * 0.42
    spread = half + 14 + foot * 1.3
    right = (f"H{half - 14:g}q8 0 9 9l2 {height * 0.14:.0f}l7 5L{half + 12:g} {-foot:.0f}"
             f"Q{half + 36:g} {-foot * 0.5:.0f} {spread:.0f} 0")
    left = (f"M{-spread:.0f} 0Q{-half - 36:g} {-foot * 0.5:.0f} {-half - 12:g} {-foot:.0f}"
            f"l4 {-height * 0.24:.0f}l7-6L{4 - half:g} {9 - height}q1-9 9-9")
    edge = half * 0.35
    bands = [stroke(f"M{start * half:.0f} {-height * level:.0f}H{end * half:.0f}", tone.light, thickness)
             for start, end, level, thickness in ((-0.7, 0.1, 0.91, 6), (-0.8, -0.2, 0.76, 4), (-0.5, 0.2, 0.63, 5),
                                                  (-1, 0, 0.47, 4))]
    shade = f"M{half * 0.9:.0f} 0L{edge:.0f} {-foot:.0f}l6 {-height * 0.2:.0f}l-8-10V{-height}{right}Z"
    return at(x, 0, [path(left + right + "Z", tone.base, 0), path(shade, tone.shade, 0), bands])


def tiled(shapes, width=STRIP):
    return [at(shift, 0, shapes) for shift in (-width, 0, width)]


def ridge(x, level, waves, width=STRIP):
    """The y of a line of (cycles, height, phase) waves that repeats every `width`."""
    return level + sum(size * sin(2 * pi * cycles * x / width + phase) for cycles, size, phase in waves)


def land(level, waves, colour, width=STRIP, bottom=2):
    reach = width // 2 + 10
    crest = [(x, ridge(x, level, waves, width)) for x in range(-reach, reach + 1, 5)]
    return path(outline(crest + [(reach, bottom), (-reach, bottom)]), colour, 0)


def far_mesas():
    haze, rock = Tone("#d5dfec", "#cbd5e9", "#dde6ef"), Tone("#f0cdbf", "#dcbcc2", "#f8decc")
    far = [mesa(-470, 120, 255, haze), mesa(-120, 190, 235, haze), mesa(170, 50, 290, haze)]
    near = [mesa(-300, 180, 335, rock), mesa(-160, 44, 270, rock), mesa(50, 70, 225, rock), mesa(320, 130, 285, rock)]
    return [tiled(far), land(-120, [(2, 8, 0)], haze.base), tiled(near), land(-60, [(3, 8, 1)], rock.base)]


CACTUS = "M0-6V-92M0-36H-14Q-25-36-25-48V-66M0-50H13Q24-50 24-61V-78"


def mid_hills():
    back, front = [(2, 20, 0.5), (3, 12, 2)], [(1, 14, 3), (3, 14, 0.4)]
    plants = [at(x, ridge(x, -128, back) + 5, stroke(CACTUS, "#bcc39b", 17), size=size)
              for x, size in ((-390, 0.36), (-352, 0.24), (-40, 0.3), (228, 0.4), (410, 0.26))]
    return [plants, land(-128, back, "#f8d5ac"), land(-121, [(2, 21, 0.62), (3, 12, 2.15)], "#f1c39e"),
            land(-92, front, "#fad7a6"), land(-85, [(1, 14, 3), (3, 15, 0.6)], "#f3c896")]


def near_dunes():
    waves, random = [(2, 14, 2.4), (3, 8, 0)], Random(4)
    bushes = [at(x, ridge(x, -52, waves) + 4, puff([(-13, -4, 9), (0, -9, 13), (14, -3, 9)], "#bccb8c", "#a5b982"), size=s)
              for x, s in ((-300, 1), (90, 0.75), (370, 1.1))]
    ripples = [stroke(f"M{x} {-random.randint(8, 24)}q14-5 28-1t26-1", "#efc88a", 2) for x in range(-470, 440, 115)]
    return [bushes, land(-52, waves, "#ffe9ba"), land(-45, [(2, 15, 2.55), (3, 8, 0.15)], "#f9dba0"), ripples]


def pebble(x, y, size, tone):
    return [ellipse(x, y, size, size * 0.68, tone.shade, 0),
            ellipse(x - 0.5, y - 1, size * 0.85, size / 2, tone.base, 0)]


def ground():
    random = Random(7)
    strata = [(21, [(8, 3, 0), (3, 2, 1)], "#cf9455"), (27, [(8, 3, 0), (3, 2, 1)], "#e0a862"),
              (78, [(2, 6, 1), (5, 2, 0)], "#e9b874"), (87, [(2, 6, 1.2), (3, 3, 0)], "#d2935a"),
              (150, [(1, 7, 0), (4, 4, 2)], "#c47f52"), (205, [(2, 6, 4), (3, 3, 0)], "#cc8b5a"),
              (212, [(2, 7, 4.2), (5, 2, 0)], "#b6734d"), (268, [(1, 6, 2), (3, 5, 1)], SOIL)]
    stones = [pebble(x + random.randint(-16, 16), y + random.randint(-9, 9), random.uniform(3, 9), tone)
              for y, tone in ((50, SAND), (118, Tone("#e6b57a", "#b87a4c", "")), (178, TAN), (240, TAN))
              for x in range(-170, 200, 85)]
    grains = [circle(x + random.randint(-6, 6), random.randint(9, 15), 1.2, "#dfb068", 0) for x in range(-190, 200, 22)]
    return [rect(-210, 0, 420, 40, "#f7cf7f", 0, 0), rect(-210, 0, 420, 6, "#ffeab0", 0, 0),
            [land(level, waves, colour, 400, 302) for level, waves, colour in strata], stones, grains,
            rect(-210, -1, 420, 2.5, INK, 0, 0)]


def wall():
    random, blocks, y = Random(3), [], -200
    for height in (64, 42, 78, 50, 70, 40, 56):
        first = random.randint(60, 110)
        for x, width, tone in ((2, first, Tone("#dd9d62", "#c58252", "#efbc7c")),
                               (first + 5, random.randint(150, 188) - first, Tone("#c48254", "#b6734d", "#d1925e"))):
            blocks += [rect(x, y + 1.5, width, height - 3, tone.shade, 10, 0),
                       rect(x, y + 1.5, width - 4, height - 11, tone.base, 10, 0),
                       stroke(f"M{x + 10} {y + 8}h{width * 0.45:.0f}", tone.light, 4),
                       pebble(x + width * random.uniform(0.3, 0.7), y + height * 0.55, 4, tone)]
        y += height
    return [rect(0, -202, 202, 404, SOIL, 0, 0), blocks, rect(-1, -202, 2.5, 404, INK, 0, 0)]


def cactus():
    return [stroke(CACTUS, "#7fae7c", 19), at(-2, -1, stroke(CACTUS, "#9bc68a", 13)),
            stroke("M-3-14V-92M-28-50V-66M21-63V-78", "#bfdda0", 2.5),
            at(4, -101, [path(burst(8, 4.5, 6), PINK.light, 0), circle(0, 0, 2.5, YELLOW.light, 0)]),
            path("M-26 4Q0-14 26 4Z", "#efc88a", 0)]


def fence():
    posts = [at(x, 0, [path("M-6 4V-50L0-57L6-50V4Z", "#dcae7c", 0), path("M2 4V-54L6-50V4Z", "#c8966c", 0),
                       circle(-1, -39, 1.3, "#a87c5e", 0)], lean)
             for x, lean in ((-66, -4), (-22, 2), (22, -1), (66, 7))]
    return [stroke("M-80-40L0-38L82-41M-78-18L22-20L78-6", "#cf9f72", 7), posts]


def sign():
    board = "M-36-88H24L42-71L24-54H-36L-32-66L-36-71Z"
    return [rect(-5, -96, 10, 100, "#c8966c", 3, 0),
            at(0, 0, [at(0, 4, path(board, "#c8966c", 0)), path(board, "#e2b583", 0),
                      stroke("M-20-71H20M11-79L21-71L11-63", CREAM.light, 5)], -5)]


def sandcastle():
    def tower(x, height):
        return at(x, -height,
                  [path(f"M-12 0h6v5h3v-5h6v5h3v-5h6v12l-2 3L13 {height + 4}H-13L-10 15l-2-3Z", "#e9bd7c", 0),
                   path(f"M6 0h6v12l-2 3L13 {height + 4}H6Z", "#d9a86c", 0),
                   rect(-4, 16, 5, 9, "#c2905f", 2.5, 0)])

    return [stroke("M0-60V-84", "#c2905f", 2), path("M1-85L20-79L1-72Z", "#f5977f", 0),
            rect(-28, -26, 56, 30, "#dfb072", 0, 0), tower(0, 62), tower(-31, 40), tower(31, 40),
            rect(-7, -17, 13, 21, "#c2905f", 6, 0)]


def larks():
    bird = path("M0 0Q-8-12-20-7Q-9-6-2 4L0 7L2 4Q9-6 20-9Q8-13 0 0Z", "#6f93c0", 0)
    return [at(-42, 12, bird, -10, size=0.8), at(4, -12, bird, 6), at(44, 14, bird, 12, size=0.6)]


def draw():
    save("backdrop/Sky", centred(16, 256), sky())
    save("backdrop/Sun", centred(340, 340), sun())
    clouds = ([(-100, 20), (-58, 36), (0, 52), (58, 34), (102, 20)], [(-62, 16), (-24, 36), (26, 27), (64, 16)],
              [(-125, 12), (-92, 21), (-48, 29), (0, 20), (44, 33), (90, 20), (122, 12)])
    for number, balls in enumerate(clouds, 1):
        width, height = 2 * (max(abs(x) + r for x, r in balls) + 2), 2 * max(r for _, r in balls) + 4
        save(f"backdrop/Cloud{number}", centred(width, height), at(0, height / 2 - 2, cloud(balls)))
    for name, height, shapes in (("FarMesas", 340, far_mesas()), ("MidHills", 200, mid_hills()),
                                 ("NearDunes", 100, near_dunes())):
        save(f"backdrop/{name}", (-STRIP / 2, -height, STRIP, height), shapes)
    save("backdrop/Ground", (-200, -2, 400, 302), ground())
    save("backdrop/Wall", (-2, -200, 202, 400), wall())
    save("backdrop/Cactus", (-38, -112, 76, 116), cactus())
    save("backdrop/Fence", (-86, -60, 174, 66), fence())
    save("backdrop/Sign", (-46, -98, 88, 104), sign())
    save("backdrop/Sandcastle", (-46, -88, 92, 92), sandcastle())
    save("backdrop/Larks", (-60, -28, 120, 50), larks())
