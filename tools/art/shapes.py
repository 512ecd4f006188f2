"""Geometry that every family draws with: points along path data, placing shapes, and boxes that hug a drawing.

Points are (x, y) in SVG pixels, y down. Path data may use M, L, H, V, Q, C and Z, absolute or relative.
"""

import math
import re
from xml.etree import ElementTree

from draw import *


def polar(x, y, radius, degrees):
    return x + radius * math.cos(math.radians(degrees)), y + radius * math.sin(math.radians(degrees))


def mix(a, b, share):
    return a[0] + (b[0] - a[0]) * share, a[1] + (b[1] - a[1]) * share


def edges(points):
    return list(zip(points, points[1:] + points[:1]))


def on_curve(controls, share):
    """A point on a Bezier curve of any degree."""
    while len(controls) > 1:
        controls = [mix(a, b, share) for a, b in zip(controls, controls[1:])]
    return controls[0]


def numbers(text):
    return [float(value) for value in re.findall(r"-?\d*\.?\d+(?:e-?\d+)?", text)]


def trace(d, steps=10, lines=False):
    """The points along path data: each curve, and with `lines` each straight line too, cut into `steps` pieces."""
    points, here = [], (0, 0)
    for command, text in re.findall(r"([MLHVQC])([^MLHVQCZ]*)", d, re.IGNORECASE):
        values = numbers(text)
        origin = here if command.islower() else (0, 0)
        if command in "Hh":
            controls = [(origin[0] + values[0], here[1])]
        elif command in "Vv":
            controls = [(here[0], origin[1] + values[0])]
        else:
            controls = [(origin[0] + x, origin[1] + y) for x, y in zip(values[::2], values[1::2])]
        if command in "Mm" or command in "LlHhVv" and not lines:
            points += controls
        else:
            ends = [[end] for end in controls] if command in "LlHhVv" else [controls]
            for end in ends:
                points += [on_curve([here, *end], step / steps) for step in range(1, steps + 1)]
                here = end[-1]
        here = controls[-1]
    return points


def star(x, y, outer, inner, tips=5):
    """The corners of a star with one tip straight up."""
    return [polar(x, y, inner if i % 2 else outer, 180 * i / tips - 90) for i in range(2 * tips)]


def placed(points, x, y, degrees=0, scale=1):
    cos, sin = polar(0, 0, scale, degrees)
    return [(x + px * cos - py * sin, y + px * sin + py * cos) for px, py in points]


def at(x, y, shapes, turn=0, size=1):
    """Shapes scaled by `size`, turned clockwise by `turn` degrees, and then moved."""
    rotation = f" rotate({turn:g})" if turn else ""
    scale = f" scale({size:g})" if size != 1 else ""
    return group(shapes, f"translate({x:.5g} {y:.5g}){rotation}{scale}")


def outlined(d, colour, width, line=OUTLINE):
    """A thick line along path data with an outline: a strap, a stalk, a pipe."""
    return [stroke(d, INK, width + 2 * line), stroke(d, colour, width)]


def mirror(shapes):
    """The shapes' mirror image across x = 0."""
    return group(shapes, "scale(-1 1)")


def mirrored(shapes):
    """The shapes and their mirror image."""
    return [mirror(shapes), shapes]


def _transformed(discs, transform):
    for kind, text in reversed(re.findall(r"(\w+)\(([^)]*)\)", transform)):
        values = numbers(text)
        if kind == "translate":
            discs = [(x + values[0], y + values[1], r) for x, y, r in discs]
        elif kind == "rotate":
            discs = [(*placed([(x, y)], 0, 0, values[0])[0], r) for x, y, r in discs]
        elif kind == "scale":
            discs = [(x * values[0], y * values[-1], r * max(map(abs, values))) for x, y, r in discs]
        else:
            a, b, c, d, e, f = values
            discs = [(a * x + c * y + e, b * x + d * y + f, r * math.hypot(a, b)) for x, y, r in discs]
    return discs


def _painted(element, hidden):
    """Discs (x, y, radius) that together reach as far as an element shows."""
    if element.get("opacity") == "0" and not hidden:
        return []
    if element.tag == "g":
        children = [disc for child in element for disc in _painted(child, hidden)]
        return _transformed(children, element.get("transform", ""))

    def number(name):
        return float(element.get(name, 0))

    if element.tag == "path":
        points = trace(element.get("d"), 12)
    elif element.tag == "rect":
        points = [(number("x") + u, number("y") + v) for u in (0, number("width")) for v in (0, number("height"))]
    elif element.tag == "ellipse":
        angles = (math.pi * step / 12 for step in range(24))
        points = [(number("cx") + number("rx") * math.cos(a), number("cy") + number("ry") * math.sin(a)) for a in angles]
    else:
        return []
    return [(x, y, number("stroke-width") / 2) for x, y in points]


def extent(shapes, hidden=False):
    """The left, top, right and bottom of what shapes show, with their transforms, and with `hidden` also what is
    hidden for now."""
    discs = _painted(ElementTree.fromstring(group(shapes)), hidden)
    return (min(x - r for x, _, r in discs), min(y - r for _, y, r in discs),
            max(x + r for x, _, r in discs), max(y + r for _, y, r in discs))


def box_of(shapes, margin, hidden=False):
    """The box of whole pixels around what shapes show, at least `margin` clear of it."""
    left, top, right, bottom = extent(shapes, hidden)
    left, top = math.floor(left - margin), math.floor(top - margin)
    return left, top, math.ceil(right + margin) - left, math.ceil(bottom + margin) - top
