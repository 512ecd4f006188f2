"""The look that props, plants, blocks and machines share: outlines as lists of points, lit from one side."""

import math

from draw import *
from shapes import *

FIRED_BRICK = Tone("#b85545", BRICK.shade, BRICK.base)
PALE_STONE = Tone("#a5a5b4", STONE.base, "#cbcbd6")


def symmetric(d):
    """A whole outline from the path data of its right half."""
    half = trace(d)
    return half + [(-x, y) for x, y in reversed(half)]


def oval(x, y, rx, ry, sides=32):
    return [(x + rx * cos, y + ry * sin) for cos, sin in (polar(0, 0, 1, 360 * i / sides) for i in range(sides))]


def slab(x, y, width, height, radius=0):
    corners = [(x + width - radius, y + height - radius), (x + radius, y + height - radius),
               (x + radius, y + radius), (x + width - radius, y + radius)]
    steps = (0, 22.5, 45, 67.5, 90) if radius else (0,)
    return [polar(*corner, radius, 90 * i + step) for i, corner in enumerate(corners) for step in steps]


def scalloped(corners, bulge=0.45):
    """Swells each side of a clockwise polygon into a round lobe."""
    points = []
    for a, b in edges(corners):
        dx, dy = (b[1] - a[1]) * bulge, (a[0] - b[0]) * bulge
        points += [on_curve([a, (a[0] + dx, a[1] + dy), (b[0] + dx, b[1] + dy), b], step / 7) for step in range(7)]
    return points


def limb(d, start, end):
    """The outline of a stroke along `d` that tapers from one width to another."""
    spine = trace(d)
    left, right = [], []
    for i, point in enumerate(spine):
        before, after = spine[max(i - 1, 0)], spine[min(i + 1, len(spine) - 1)]
        heading = math.degrees(math.atan2(after[1] - before[1], after[0] - before[0]))
        half = (start + (end - start) * i / (len(spine) - 1)) / 2
        left.append(polar(*point, half, heading - 90))
        right.append(polar(*point, half, heading + 90))
    return left + [polar(*point, half, heading + turn) for turn in (-45, 0, 45)] + right[::-1]


def cut(points, a, b):
    """What lies of a polygon on the right hand of someone walking from `a` towards `b`."""
    def side(point):
        return (b[0] - a[0]) * (point[1] - a[1]) - (b[1] - a[1]) * (point[0] - a[0])

    kept = []
    for p, q in edges(points):
        if side(p) >= 0:
            kept.append(p)
        if side(p) * side(q) < 0:
            kept.append(mix(p, q, side(p) / (side(p) - side(q))))
    return kept


def clip(points, window):
    """What lies of a polygon inside a convex, clockwise window."""
    for a, b in edges(window):
        points = cut(points, a, b)
    return points


def flat(outline, fill, line=0):
    """A plain polygon from points or path data."""
    points = trace(outline) if isinstance(outline, str) else outline
    return polygon([(round(x, 1), round(y, 1)) for x, y in points], fill, line) if len(points) > 2 else ""


def _cross(a, b):
    return a[0] * b[1] - a[1] * b[0]


def _thickness(points, start, direction):
    """How far a ray from the edge of a polygon runs before it leaves again."""
    hits = []
    for a, b in edges(points):
        edge, offset = (b[0] - a[0], b[1] - a[1]), (a[0] - start[0], a[1] - start[1])
        slant = _cross(direction, edge)
        if abs(slant) > 1e-9 and 0 <= _cross(offset, direction) / slant <= 1:
            hits.append(_cross(offset, edge) / slant)
    return min((hit for hit in hits if hit > 1e-6), default=0)


def _rim(points, direction, depth, share, fill):
    """Bands along the edges through which `direction` enters a polygon, at most `share` of its thickness deep."""
    winding = sum(_cross(a, b) for a, b in edges(points))
    runs = [[]]
    for a, b in edges(points):
        if _cross((b[0] - a[0], b[1] - a[1]), direction) * winding > 1e-6:
            runs[-1] += [mix(a, b, share) for share in ((0.01, 0.15, 0.85, 0.99) if math.dist(a, b) > 12 else (0.01, 0.99))]
        elif runs[-1]:
            runs.append([])

    def sunk(point):
        reach = min(depth, share * _thickness(points, point, direction))
        return point[0] + direction[0] * reach, point[1] + direction[1] * reach

    def distinct(run):
        return [point for i, point in enumerate(run) if i == 0 or math.dist(point, run[i - 1]) > 0.3]

    if len(runs) > 1 and runs[0] and runs[-1] and math.dist(runs[-1][-1], runs[0][0]) < 3:
        runs[0] = runs.pop() + runs[0]
    return [flat(run + [sunk(point) for point in reversed(run)], fill) for run in map(distinct, runs)]


def solid(outline, tone, depth=5, marks=(), line=OUTLINE, sun=90):
    """A shape lit along one side and shaded along the other. `sun` is the heading of the light, 90 being down."""
    points = trace(outline) if isinstance(outline, str) else outline
    return [
        flat(points, tone.base),
        _rim(points, polar(0, 0, 1, sun), depth * 0.6 + 1, 0.3, tone.light),
        _rim(points, polar(0, 0, -1, sun), depth + 1, 0.38, tone.shade),
        marks,
        flat(points, "none", line) if line else "",
    ]


def post(outline, tone, depth=5, marks=()):
    """An upright shape, rounded by light from the left."""
    return solid(outline, tone, depth, marks, sun=0)


def bar(x, y, width, height, tone, radius=2, marks=()):
    """A rounded box, shaded along its length."""
    depth = min(4, min(width, height) / 4)
    return solid(slab(x, y, width, height, radius), tone, depth, marks, sun=0 if height > 1.5 * width else 90)


def ball(x, y, radius, tone, line=OUTLINE):
    return [
        circle(x, y, radius, tone.shade, 0),
        circle(x - radius * 0.08, y - radius * 0.16, radius * 0.82, tone.base, 0),
        ellipse(x - radius * 0.3, y - radius * 0.42, radius * 0.3, radius * 0.22, tone.light, 0),
        circle(x, y, radius, "none", line) if line else "",
    ]


def tube(d, tone, width):
    return [outlined(d, tone.base, width), stroke(d, tone.light, width / 3)]


def rivets(points, tone=STEEL, radius=1.8):
    return [[circle(x, y + 0.6, radius + 0.4, tone.shade, 0), circle(x, y, radius, tone.light, 0)] for x, y in points]


def segment(a, b):
    return f"M{a[0]:.1f} {a[1]:.1f}L{b[0]:.1f} {b[1]:.1f}"


def spokes(inner, outer, count, turn=0):
    """Path data of evenly spaced radial lines around the origin."""
    angles = [turn + 360 * i / count for i in range(count)]
    return "".join(segment(polar(0, 0, inner, angle), polar(0, 0, outer, angle)) for angle in angles)


def courses(window, width, height):
    """The bricks of a running bond that fills a convex window."""
    (left, right), (top, bottom) = [(min(values), max(values)) for values in zip(*window)]
    bricks = [slab(left + (column - row % 2 / 2) * width, top + row * height, width, height)
              for row in range(math.ceil((bottom - top) / height))
              for column in range(math.ceil((right - left) / width) + 1)]
    return [brick for brick in (clip(brick, window) for brick in bricks) if len(brick) > 2]


def cells(window, columns, rows, dice):
    """Splits a convex window into irregular cells, one around each point of a shaken grid."""
    (left, right), (top, bottom) = [(min(values), max(values)) for values in zip(*window)]
    seeds = [(left + (right - left) * (column + dice.uniform(0.15, 0.85)) / columns,
              top + (bottom - top) * (row + dice.uniform(0.15, 0.85)) / rows)
             for column in range(columns) for row in range(rows)]
    result = []
    for seed in seeds:
        cell = window
        for other in (other for other in seeds if other != seed):
            x, y = mix(seed, other, 0.5)
            cell = cut(cell, (x, y), (x + seed[1] - other[1], y + other[0] - seed[0]))
        result.append(cell)
    return [cell for cell in result if len(cell) > 2]


def worn(points, gap=1, rounding=0.25):
    """A convex, clockwise polygon shrunk by `gap` with its corners rubbed off."""
    for a, b in list(edges(points)):
        if math.dist(a, b) > 0.01:
            dx, dy = (a[1] - b[1]) * gap / math.dist(a, b), (b[0] - a[0]) * gap / math.dist(a, b)
            points = cut(points, (a[0] + dx, a[1] + dy), (b[0] + dx, b[1] + dy))
    return [mix(a, b, share) for a, b in edges(points) for share in (rounding, 1 - rounding)]


def masonry(stones, tones, dice, rounding=0.06):
    return [solid(worn(stone, 0.9, rounding), dice.choice(tones), 1.4, line=0) for stone in stones]


def ring(radius, width, tone):
    def band(at, colour, size):
        return f'<ellipse cx="0" cy="0" rx="{at:g}" ry="{at:g}" fill="none" stroke="{colour}" stroke-width="{size:g}"/>'

    return [band(radius, INK, width + 4), band(radius, tone.base, width),
            band(radius - width * 0.36, tone.shade, width * 0.28), band(radius + width * 0.38, tone.light, width * 0.2)]


def fir_tier(bottom, half, height, teeth):
    """One drooping skirt of a conifer."""
    hem = [(half - half * i / teeth, bottom + (-6 if i % 2 else 4 * (0 < i < 2 * teeth))) for i in range(2 * teeth + 1)]
    side = trace(f"M0 {bottom - height}Q{half * 0.4} {bottom - height * 0.35} {half} {bottom}")[:-1]
    return side + hem + [(-x, y) for x, y in reversed(side[1:])]


def save_item(name, shapes):
    """Saves untransformed shapes, drawn anywhere, as an item that is centred in a box hugging it."""
    left, top, right, bottom = extent(shapes)
    width, height = math.ceil(right - left - 0.05), math.ceil(bottom - top - 0.05)
    shift = f"translate({-(left + right) / 2:.1f} {-(top + bottom) / 2:.1f})"
    save(f"items/{name}", (-width / 2, -height / 2, width, height), group(shapes, shift))
