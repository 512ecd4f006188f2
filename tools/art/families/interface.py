"""Panels, buttons and other parts of the interface, the logo and the application's icon."""

from draw import *

from ._motifs import *
from .props import box

LINE = 4
BUTTON = Tone("#f5f5f8", "#b9bacb", PAPER)

LETTERS = {  # Each letter's width and centre line, 100 tall.
    "S": (58, "M54-40C36-58 2-52 2-26C2 2 58-6 58 25C58 54 18 57 0 38"),
    "A": (72, "M0 50L29-42Q36-56 43-42L72 50M12 25H60"),
    "N": (64, "M0 50V-48L64 48V-50"),
    "D": (64, "M0-49V49H16C80 49 80-49 16-49Z"),
    "L": (48, "M0-50V49H48"),
    "R": (60, "M0 50V-49H24C70-49 70 9 24 9H0M30 11L60 50"),
    "K": (60, "M0-50V50M56-50L4 8M24-8L60 50"),
}


def card(width, height, radius, tone, lip, line=LINE):
    """A rounded face on a darker lip, inside an outline."""
    x, y, inner = line - width / 2, line - height / 2, width - 2 * line
    face = height - 2 * line - lip
    return [rect(*centred(width, height), INK, radius, 0), rect(x, y, inner, face + lip, tone.shade, radius - line, 0),
            rect(x, y, inner, face, tone.light, radius - line, 0),
            rect(x, y + 4, inner, face - 4, tone.base, radius - line, 0)]


def header():
    tail = [path("M-110-26H-176L-158 10L-176 46H-110Z", BUTTON.shade, LINE),
            path("M-138 28L-110 46V28Z", IRON.base, LINE)]
    return [tail, mirror(tail), at(0, -7, card(284, 84, 16, BUTTON, 8))]


def radius_ring():
    dashes = "".join("M{:.1f} {:.1f}A248 248 0 0 1 {:.1f} {:.1f}".format(*polar(0, 0, 248, a), *polar(0, 0, 248, a + 5.5))
                     for a in range(0, 360, 10))
    return [group(circle(0, 0, 248, PAPER, 0), opacity=0.16), group(stroke(dashes, INK, 11), opacity=0.35),
            stroke(dashes, PAPER, 6)]


def resize_frame():
    corners = [at(0, 0, outlined("M-56-34V-56H-34", PAPER, 8, 3), turn) for turn in range(0, 360, 90)]
    return [group(rect(-56, -56, 112, 112, PAPER, 0, 0), opacity=0.12), outlined("M-56-56H56V56H-56Z", PAPER, 3, 1.5),
            corners]


def select_frame():
    """Brackets round the thing that an action menu acts on, in the gold of a chosen tile."""
    return [at(0, 0, [outlined("M-56-33V-44Q-56-56-44-56H-33", YELLOW.base, 9, 3),
                      stroke("M-56-36V-44Q-56-56-44-56H-36", YELLOW.light, 3)], turn) for turn in range(0, 360, 90)]


def joystick_base():
    """A dark, see-through well with a rim for the knob to run along and a notch at each of the four ways."""
    notch = outlined("M-12 0L0-11L12 0", PAPER, 6, 2.5)
    return [group(circle(0, 0, 146, INK, 0), opacity=0.3), group(circle(0, 0, 104, PAPER, 0), opacity=0.08),
            group(stroke(disc(0, 0, 138), INK, 16), opacity=0.45), stroke(disc(0, 0, 138), PAPER, 9),
            group([at(0, 0, at(0, -110, notch), turn) for turn in (0, 90, 180, 270)], opacity=0.75)]


def joystick_knob():
    """A fat button to hold with the thumb, with a groove round its top."""
    return [chunky(disc(0, 0, 58), BUTTON, lip=10, line=LINE), circle(0, -5, 36, BUTTON.shade, 0),
            circle(0, -3, 34, BUTTON.base, 0), stroke("M-24-22A34 34 0 0 1 24-22", PAPER, 5)]


def rays():
    beams = "".join(wedge(256, angle, angle + 15) for angle in range(0, 360, 30))
    return [gradient("fade", [(0, PAPER, 0.95), (45, PAPER, 0.55), (100, PAPER, 0)], radial=True),
            path(beams, "url(#fade)", 0), circle(0, 0, 150, "url(#fade)", 0)]


def logo():
    placed, x = [], -411
    for index, letter in enumerate("SANDLARK"):
        width, d = LETTERS[letter]
        placed.append((x + width / 2, 40 + (4 if index % 2 else -4), 3 if index % 2 else -3, width, d,
                       YELLOW if index < 4 else TEAL))
        x += width + (39 if letter in "ALS" else 45)

    def layer(paint):
        return [at(x, y, at(-width / 2, 0, paint(d, tone)), turn) for x, y, turn, width, d, tone in placed]

    return [layer(lambda d, tone: [at(0, drop, stroke(d, PAPER, 64)) for drop in (-5, 8)]),
            at(268, -30, lark(), size=1.5),
            layer(lambda d, tone: [chunky(d, tone, 33, 12, 7), at(-4, -13, stroke(d, tone.light, 7))])]


def app_icon():
    return [gradient("sky", [(0, "#4aa6ec", 1), (80, "#cdeef3", 1)]), rect(-128, -128, 256, 256, "url(#sky)", 52, 0),
            circle(0, 0, 98, "#e6f9ff", 0),
            path("M-128 58Q-60 34 0 62T128 50V76A52 52 0 0 1 76 128H-76A52 52 0 0 1-128 76Z", "#f7cf7f", 0),
            path("M-126 90Q0 72 126 90A52 52 0 0 1 76 128H-76A52 52 0 0 1-126 90Z", "#e0a862", 0),
            at(70, 86, box(), size=0.85), at(74, 61, mirror(lark()), size=0.9),
            at(-32, 30, dummy("cheer", RED, line=2.6), -4, size=1.9)]


def draw():
    sliced = {
        "panel": (128, 128, 40, card(128, 128, 32, Tone("#353463", "#2b2a52", "#504f8c"), 6)),
        "window": (192, 192, 60, card(192, 192, 44, Tone("#fff4da", CREAM.shade, PAPER), 12, 5)),
        "frame": (96, 96, 34, card(96, 96, 24, BUTTON, 9)),
        "cell": (96, 96, 28, card(96, 96, 20, BUTTON._replace(shade="#d3d4e0"), 5, 3)),
        "well": (96, 96, 30, [group(rect(-48, -48, 96, 96, INK, 22, 0), opacity=0.16),
                              group(path("M-48-20V-26A22 22 0 0 1-26-48H26A22 22 0 0 1 48-26V-20A22 22 0 0 0 26-42H-26"
                                         "A22 22 0 0 0-48-20Z", INK, 0), opacity=0.16)]),
        "round": (64, 64, 22, rect(-32, -32, 64, 64, PAPER, 20, 0)),
        "pill": (128, 64, 31, card(128, 64, 30, BUTTON, 4)),
        "track": (96, 32, 15, card(96, 32, 15, BUTTON._replace(light=BUTTON.shade), 0, 3)),
        "resize_frame": (128, 128, 40, resize_frame()),
        "select_frame": (128, 128, 40, select_frame()),
    }
    for name, (width, height, border, shapes) in sliced.items():
        save(f"ui/{name}", centred(width, height), shapes, border=[border] * 4)
    save("ui/header", centred(360, 100), header(), border=(76, 0, 76, 0))
    save("ui/circle", centred(128, 128), circle(0, 0, 63.5, PAPER, 0))
    save("ui/knob", centred(72, 72), [chunky(disc(0, 0, 28), BUTTON, lip=6, line=LINE),
                                      stroke("M-6-12V6M6-12V6", BUTTON.shade, 4)])
    save("ui/radius_ring", centred(512, 512), radius_ring())
    save("ui/joystick_base", centred(300, 300), joystick_base())
    save("ui/joystick_knob", centred(136, 136), joystick_knob())
    save("ui/hand", (-36, -6, 104, 132), pointing_hand())
    for name, tone in dict(red=RED, yellow=YELLOW, green=GREEN, blue=BLUE, purple=PURPLE, pink=PINK).items():
        save(f"ui/balloons/{name}", (-58, -72, 116, 194), balloon(tone))
    save("ui/dot", centred(40, 40), circle(0, 0, 15, PAPER, LINE))
    save("ui/badge", centred(56, 56), circle(0, 0, 26, PAPER, LINE))
    save("ui/rays", centred(512, 512), rays())
    save("ui/logo", centred(910, 304), logo())
    save("icon", centred(256, 256), app_icon())
