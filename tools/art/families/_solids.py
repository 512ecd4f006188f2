"""The weapons' look: shapes lit along their top and shaded along their bottom, and sprites that find their own box."""

import math
from itertools import groupby

from draw import *
from shapes import at, box_of, edges, mix, numbers, outlined, trace

KAPPA = 0.5523  # How far along its tangents a cubic curve reaches to make a quarter circle.


def _text(*points):
    return " ".join(f"{round(x, 1):g} {round(y, 1):g}" for x, y in points)


def _rim(points, inward, share, limit, colour):
    """A band inside the top (`inward` 1) or bottom (-1) of a shape: a share of its height there, up to a limit."""
    sides = [(a, b) for a, b in edges(points) if math.dist(a, b) > 1e-6]
    winding = math.copysign(1, sum(a[0] * b[1] - b[0] * a[1] for a, b in sides))

    def inside(point):
        x, y = point
        gaps = [(mix(a, b, (x - a[0]) / (b[0] - a[0]))[1] - y) * inward
                for a, b in sides if (a[0] < x) != (b[0] < x)]
        return x, y + inward * min(limit, share * min((gap for gap in gaps if gap > 1e-6), default=0))

    def is_on_rim(edge):
        return (edge[1][0] - edge[0][0]) * winding * inward > 1e-6

    bands = ""
    for on_rim, run in groupby(sides, is_on_rim):
        if on_rim:
            run = list(run)
            inner = []
            for a, b in run:
                steps = math.ceil(abs(b[0] - a[0]) / 3)
                inner += [inside(mix(a, b, min(max(step / steps, 0.001), 0.999))) for step in range(steps + 1)]
            bands += f"M{_text(run[0][0], *(b for _, b in run), *reversed(_without_straight_points(inner)))}Z"
    return path(bands, colour, 0)


def _without_straight_points(points):
    kept = points[:1]
    for point, following in zip(points[1:], points[2:]):
        if math.dist(kept[-1], point) + math.dist(point, following) - math.dist(kept[-1], following) > 0.002:
            kept.append(point)
    return kept + points[-1:]


def solid(d, tone, line=OUTLINE, depth=5):
    """A closed path with a highlight along its top and a shade, at most `depth` deep, along its bottom."""
    points = trace(d, 8)
    return [
        path(d, tone.base, 0),
        _rim(points, 1, 0.3, 1 + depth * 0.4, tone.light),
        _rim(points, -1, 0.36, depth, tone.shade),
        path(d, "none", line) if line else "",
    ]


def blade(d, tone=STEEL, bevel=6):
    """A closed path whose lower side is ground to a bright edge."""
    points = trace(d, 8)
    return [
        path(d, tone.base, 0),
        _rim(points, 1, 0.25, 2.6, tone.shade),
        _rim(points, -1, 0.46, bevel, tone.light),
        path(d, "none"),
    ]


def soft(corners, tone, radius=2, line=OUTLINE, depth=5):
    """A solid polygon with rounded corners, given as "x y, x y, ..."."""
    points = list(zip(*[iter(numbers(corners))] * 2))
    d = ""
    for before, corner, after in zip(points[-1:] + points, points, points[1:] + points[:1]):
        start, end = (mix(corner, to, min(0.5, radius / math.dist(corner, to))) for to in (before, after))
        d += f"{'L' if d else 'M'}{_text(start)}Q{_text(corner, end)}"
    return solid(d + "Z", tone, line, depth)


def bar(left, right, y, height, tone, radius=2, line=OUTLINE):
    """A solid rounded block from `left` to `right`, centred on `y`."""
    top, bottom = y - height / 2, y + height / 2
    corners = _text((left, top), (right, top), (right, bottom), (left, bottom))
    return soft(corners, tone, radius, line, depth=max(4, height / 5))


def oval(x, y, rx, ry, tone, line=OUTLINE):
    kx, ky = rx * KAPPA, ry * KAPPA
    d = f"M{_text((x - rx, y))}"
    for s in (1, -1):
        d += f"C{_text((x - s * rx, y - s * ky), (x - s * kx, y - s * ry), (x, y - s * ry))}"
        d += f"C{_text((x + s * kx, y - s * ry), (x + s * rx, y - s * ky), (x + s * rx, y))}"
    return solid(d + "Z", tone, line, depth=ry * 0.45)


def ball(x, y, radius, tone, line=OUTLINE):
    return oval(x, y, radius, radius, tone, line)


def tube(d, tone, width=3.5):
    """An outlined rod of even thickness bent along a path."""
    return [outlined(d, tone.base, width), group(stroke(d, tone.light, width / 3), f"translate(0 {-width / 4:g})")]


def star(x, y, outer, inner, count=5):
    """The corners of a star with one point straight up."""
    corners = []
    for index in range(2 * count):
        radius, angle = inner if index % 2 else outer, math.pi * index / count
        corners.append((round(x + radius * math.sin(angle), 1), round(y - radius * math.cos(angle), 1)))
    return corners


def ribs(xs, y, height, colour, lean=0, width=1.2):
    """Short upright lines centred on `y`: grooves, vents or the turns of a wrapping."""
    lines = (_text((x - lean / 2, y + height / 2), (x + lean / 2, y - height / 2)) for x in xs)
    return stroke("M" + "M".join(lines), colour, width)


def dots(xs, y, colour, radius=1.1):
    return [circle(x, y, radius, colour, 0) for x in xs]


def part(name, shapes, place=None, hidden=False):
    """A piece in the box that hugs it, with its origin at `place` in the whole picture."""
    return piece(name, box_of(shapes, 0.25, hidden=True), shapes, f"translate({_text(place)})" if place else "", hidden)


def sprite(name, shapes, **marks):
    save(name, box_of(shapes, 0.25, hidden=True), shapes, **marks)


def item(name, shapes, **marks):
    sprite(f"items/{name}", shapes, **marks)
