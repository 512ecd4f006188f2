"""Shapes that shade themselves, and the measuring that lets a box hug whatever was drawn."""

import math
import re
from xml.etree import ElementTree

from draw import *

FINE = 1.4  # The outline of small details.


def _curve(points):
    """Samples a Bezier curve of any degree."""
    for step in range(1, 13):
        rest, t = points, step / 12
        while len(rest) > 1:
            rest = [a + (b - a) * t for a, b in zip(rest, rest[1:])]
        yield rest[0]


def _trace(d):
    """Points along a path of M, L, H, V, Q and C commands, as complex numbers."""
    points, here = [], 0j
    for command, text in re.findall(r"([MLHVQC])([^MLHVQCZ]*)", d, re.IGNORECASE):
        values = [float(value) for value in re.findall(r"-?\d*\.?\d+(?:e-?\d+)?", text)]
        origin = here if command.islower() else 0j
        if command in "Hh":
            controls = [complex(origin.real + values[0], here.imag)]
        elif command in "Vv":
            controls = [complex(here.real, origin.imag + values[0])]
        else:
            controls = [origin + complex(x, y) for x, y in zip(values[::2], values[1::2])]
        points += controls if command in "Mm" else _curve([here] + controls)
        here = controls[-1]
    return points


def _extent(points):
    xs, ys = [point.real for point in points], [point.imag for point in points]
    return min(xs), min(ys), max(xs), max(ys)


def _transformed(points, transform):
    for kind, text in reversed(re.findall(r"(\w+)\(([^)]*)\)", transform)):
        values = [float(value) for value in text.split()]
        if kind == "translate":
            points = [point + complex(*values) for point in points]
        elif kind == "rotate":
            points = [point * 1j ** (values[0] / 90) for point in points]
        else:
            points = [complex(point.real * values[0], point.imag * values[-1]) for point in points]
    return points


def _painted(element):
    """Points around all that an element shows."""
    if element.get("opacity") == "0":
        return []
    if element.tag == "g":
        return _transformed([point for child in element for point in _painted(child)], element.get("transform", ""))
    if element.tag == "path":
        d = element.get("d")
    elif element.tag == "ellipse":
        d = oval(*(float(element.get(name)) for name in ("cx", "cy", "rx", "ry")))
    else:
        d = slab(*(float(element.get(name, 0)) for name in ("x", "y", "width", "height", "rx")))
    reach = float(element.get("stroke-width", 0)) / 2
    return [point + reach * 1j ** side for point in _trace(d) for side in range(4)]


def box_around(shapes):
    left, top, right, bottom = _extent(_painted(ElementTree.fromstring(group(shapes))))
    left, top = math.floor(left - 0.4), math.floor(top - 0.4)
    return left, top, math.ceil(right + 0.4) - left, math.ceil(bottom + 0.4) - top


def at(x, y, shapes, turn=0, size=1):
    rotation = f" rotate({turn:g})" if turn else ""
    scale = f" scale({size:g})" if size != 1 else ""
    return group(shapes, f"translate({x:.4g} {y:.4g}){rotation}{scale}")


def mirrored(shapes):
    """The shapes and their mirror image across x = 0."""
    return [group(shapes, "scale(-1 1)"), shapes]


def _pair(point):
    return f"{round(point.real, 1):g} {round(point.imag, 1):g}"


def oval(x, y, rx, ry):
    def point(unit):
        return _pair(complex(x + unit.real * rx, y + unit.imag * ry))

    quarters = ("C" + " ".join(point(unit * 1j ** side) for unit in (1 + 0.55j, 0.55 + 1j, 1j)) for side in range(4))
    return f"M{point(1)}{''.join(quarters)}Z"


def slab(x, y, width, height, r):
    w, h = width - 2 * r, height - 2 * r
    return (f"M{x + r:g} {y:g}h{w:g}q{r:g} 0 {r:g} {r:g}v{h:g}q0 {r:g} {-r:g} {r:g}"
            f"h{-w:g}q{-r:g} 0 {-r:g} {-r:g}v{-h:g}q0 {-r:g} {r:g} {-r:g}Z")


def _rim(x, y, rx, ry, count, depth, command):
    def point(step, extra):
        unit = -1j * 1j ** (4 * step / count)
        return _pair(complex(x + unit.real * (rx + extra), y + unit.imag * (ry + extra)))

    edges = (command.format(point(step, depth), point(step + 0.5, 0)) for step in range(count))
    return f"M{point(-0.5, 0)}{''.join(edges)}Z"


def cloud(x, y, rx, ry, count=10, depth=5):
    return _rim(x, y, rx, ry, count, depth, "Q{} {}")


def burst(x, y, rx, ry, count=12, depth=5):
    return _rim(x, y, rx, ry, count, depth, "L{}L{}")


def star(x, y, radius, colour=YELLOW.base, line=1.1):
    return path(burst(x, y, radius * 0.48, radius * 0.48, 5, radius * 0.52), colour, line)


def solid(d, tone, marks=(), line=OUTLINE, gloss=True):
    """A roundish body with a crescent of shade, a highlight, and `marks` painted under its outline."""
    points = _trace(d)
    left, top, right, bottom = _extent(points)
    width, height = right - left, bottom - top
    centre = complex(left + width / 2, top + height / 2)

    def towards(degrees):
        def alignment(point):
            unit = complex((point - centre).real / width, (point - centre).imag / height)
            return (unit * 1j ** (-degrees / 90)).real / (abs(unit) or 1)

        return max(points, key=alignment)

    sx, sy = max(0.84, 1 - 5 / width), max(0.84, 1 - 4.5 / height)
    anchor = towards(-55)
    shift = complex(anchor.real * (1 - sx), anchor.imag * (1 - sy))
    lit = group(path(d, tone.base, 0), f"translate({_pair(shift)}) scale({sx:.2f} {sy:.2f})")
    a, b, c = (centre + (towards(degrees) - centre) * 0.76 for degrees in (-122, -102, -82))
    highlight = stroke(f"M{_pair(a)}Q{_pair(2 * b - (a + c) / 2)} {_pair(c)}", tone.light, min(2.6, height / 7))
    return [path(d, tone.shade, 0), lit, gloss and highlight, marks, path(d, "none", line)]


def ball(x, y, radius, tone, line=OUTLINE):
    return solid(oval(x, y, radius, radius), tone, line=line)


def cord(d, colour, width=3):
    """An outlined line: a strap, a stalk, a tail."""
    return [stroke(d, INK, width + 3), stroke(d, colour, width)]


def dots(colour, radius, *places, line=0):
    return [circle(x, y, radius, colour, line) for x, y in places]
