"""Particles, flashes and wounds. The white ones are tinted in play."""

from draw import *

from ._motifs import *

GREY = "#d9d9de"


def flash():
    d = "M0 0L9-9L12-22L23-11L43-17L39-7L72 0L39 7L43 17L23 11L12 22L9 9Z"
    return [path(d, ORANGE.base, 0), at(1, 0, path(d, YELLOW.base, 0), size=0.76), at(2, 0, path(d, PAPER, 0), size=0.46)]


def blast():
    balls = [(*polar(0, 0, 52, i * 45 + 10), r) for i, r in enumerate((30, 25, 32, 26, 31, 24, 33, 27))] + [(0, 0, 50)]
    return [path(burst(100, 56, 11), YELLOW.base, 0), puff(balls, ORANGE.base, RED.base),
            at(0, -2, puff(balls, YELLOW.base, ORANGE.light), 20, size=0.68),
            at(0, -3, puff(balls, PAPER, YELLOW.light), -15, size=0.36)]


def ghost():
    d = "M-40-10C-40-62 40-62 40-10Q40 10 28 18Q30 40 22 56Q16 48 13 38Q8 56-2 64Q-4 50-11 39Q-16 50-25 52Q-22 34-28 18Q-40 10-40-10Z"
    dark = "#17594f"
    return [path(d, "#6ef0a8", 0), at(0, -3, path(d, "#dcffe6", 0), size=0.88),
            [at(side * 16, -9, ellipse(0, 0, 10, 12.5, dark, 0), side * 18) for side in (-1, 1)],
            [circle(side * 15, -7, 3.2, "#b6ff5e", 0) for side in (-1, 1)], path("M0 3L5 13H-5Z", dark, 0),
            stroke("M-14 23Q0 28 14 23M-8 20V30M0 21V32M8 20V30", dark, 2.6)]


def wound():
    d = "M-9-1Q-9-6-4-5Q-1-10 3-6Q9-7 8-2Q11 3 5 4Q5 10 1 9Q-1 8-1 5Q-8 7-7 2Z"
    return [path(d, RED.shade, 0), at(0, -0.5, path(d, RED.base, 0), size=0.75), ellipse(0, -0.5, 4, 2.4, WINE.base, 0),
            circle(-8, 7, 1.4, RED.shade, 0), circle(8, -8, 1.1, RED.shade, 0), circle(-4, -3, 1, RED.light, 0)]


def draw():
    glow = gradient("glow", [(0, PAPER, 1), (30, PAPER, 0.62), (65, PAPER, 0.16), (100, PAPER, 0)], radial=True)
    sprites = {
        "dot": (18, 18, circle(0, 0, 8, PAPER, 0)),
        "glow": (100, 100, [glow, circle(0, 0, 50, "url(#glow)", 0)]),
        "smoke1": (64, 64, puff([(-15, 7, 15), (14, 9, 16), (0, 12, 18), (-7, -11, 17), (12, -8, 15)], PAPER, GREY)),
        "smoke2": (64, 64, puff([(-18, 2, 12), (18, 4, 12), (-4, 11, 16), (2, -8, 19), (22, -19, 5)], PAPER, GREY)),
        "spark": (42, 8, path("M-20 0L12-3Q20-2 20 0Q20 2 12 3Z", PAPER, 0)),
        "star": (34, 34, path("M0-16Q3-3 16 0Q3 3 0 16Q-3 3-16 0Q-3-3 0-16Z", PAPER, 0)),
        "ring": (104, 104, [group(stroke(disc(0, 0, 43), PAPER, 9), opacity=0.3), stroke(disc(0, 0, 48), PAPER, 4)]),
        "drop": (16, 10, [path("M-7 0L2-3.8A4 4 0 1 1 2 3.8Z", RED.shade, 0), ellipse(3, -0.8, 3, 2.2, RED.base, 0)]),
        "chip": (18, 16, [path("M-8-2L-1-7L8-3L5 6L-4 7Z", GREY, 0), path("M-8-2L-1-7L8-3L0 2Z", PAPER, 0)]),
        "confetti": (16, 12, [path("M-7-4Q0-1 7-5V3Q0 7-7 4Z", PAPER, 0), path("M3-3.2L7-5V3L3 4.6Z", GREY, 0)]),
        "flame": (40, 62, flame()),
        "blast": (204, 204, blast()),
        "ghost": (84, 132, ghost()),
        "wound": (22, 22, wound()),
        "puncture": (12, 12, [path(burst(5.6, 3.8, 7), RED.base, 0), circle(0, 0, 3.2, RED.shade, 0),
                              circle(0, 0, 2, WINE.shade, 0)]),
    }
    for name, (width, height, shapes) in sprites.items():
        save(f"effects/{name}", centred(width, height), shapes)
    save("effects/flash", (-1, -23, 74, 46), flash())
