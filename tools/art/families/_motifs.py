"""Shapes that the backdrop, the effects and the interface have in common."""

from math import cos, radians, sin

from draw import *

PAPER = WHITE.light


def at(x, y, shapes, scale=1, turn=0):
    return group(shapes, f"translate({x:.5g} {y:.5g}) rotate({turn:.4g}) scale({scale:.4g})")


def mirrored(shapes):
    return group(shapes, "scale(-1 1)")


def centred(width, height):
    return -width / 2, -height / 2, width, height


def polar(radius, degrees):
    return radius * cos(radians(degrees)), radius * sin(radians(degrees))


def gradient(name, stops, radial=False):
    """A gradient from the top down, or from the centre out, of (percent, colour, opacity) stops."""
    tag = "radialGradient" if radial else "linearGradient"
    place = 'cx="50%" cy="50%" r="50%"' if radial else 'x1="0%" y1="0%" x2="0%" y2="100%"'
    body = "".join(f'<stop offset="{p}%" stop-color="{colour}" stop-opacity="{a:g}"/>' for p, colour, a in stops)
    return f'<defs><{tag} id="{name}" {place}>{body}</{tag}></defs>'


def outline(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"


def disc(x, y, r):
    return f"M{x - r:.1f} {y:.1f}a{r:g} {r:g} 0 0 1 {2 * r:g} 0a{r:g} {r:g} 0 0 1 {-2 * r:g} 0Z"


def slab(x, y, width, height, r=3):
    arc = f"a{r:g} {r:g} 0 0 1"
    return (f"M{x + r:g} {y:g}h{width - 2 * r:g}{arc} {r:g} {r:g}v{height - 2 * r:g}{arc} {-r:g} {r:g}"
            f"h{2 * r - width:g}{arc} {-r:g} {-r:g}v{2 * r - height:g}{arc} {r:g} {-r:g}Z")


def burst(outer, inner, points=5):
    return outline(polar(inner if i % 2 else outer, i * 180 / points - 90) for i in range(2 * points))


def wedge(radius, start, end):
    (x0, y0), (x1, y1) = polar(radius, start), polar(radius, end)
    return f"M0 0L{x0:.1f} {y0:.1f}A{radius} {radius} 0 0 1 {x1:.1f} {y1:.1f}Z"


def tube(d, colour, width, line=OUTLINE):
    """A thick stroke with an outline."""
    return [stroke(d, INK, width + 2 * line), stroke(d, colour, width)]


def puff(balls, base, shade):
    """A billow of (x, y, radius) balls, lit from above."""
    return [[circle(x, y, r, shade, 0) for x, y, r in balls],
            [circle(x - r * 0.06, y - r * 0.14, r * 0.85, base, 0) for x, y, r in balls]]


def cloud(balls, base=PAPER, shade="#dff1fb"):
    """A flat-bottomed cloud of (x, radius) domes, from left to right, that stand on y = 0."""
    (left, r), (right, _) = balls[0], balls[-1]

    def layer(colour, lift):
        return [rect(left, -2 * r, right - left, 2 * r - lift, colour, 0, 0),
                [ellipse(x, -size - lift / 2, size, size - lift / 2, colour, 0) for x, size in balls]]

    return [layer(shade, 0), layer(base, r * 0.55)]


def lark():
    """The game's crested bird, standing on y = 0."""
    body = "M-20-40C-6-40-6-64 12-64C27-64 32-52 30-40C30-22 18-12 2-12C-12-12-20-19-25-27L-46-38L-41-43L-43-51Z"
    return [
        tube("M-2-13V-1H4M10-14V-1H16", ORANGE.base, 2.2, 1.6),
        path("M18-62C16-72 10-77 3-78L6-71L-5-73L0-65L-8-64L2-56Z", BRICK.base),
        path("M28-53L43-47L28-42Z", YELLOW.base),
        path(body, WOOD.light, 0),
        path("M30-44C30-22 18-12 2-12C-6-12-12-15-17-19C4-18 6-44 30-44Z", CREAM.light, 0),
        path(body, "none", 2.4),
        path("M6-37C8-23-10-18-28-35C-16-36-2-47 6-37Z", WOOD.shade),
        stroke("M-15-32Q-6-28 0-32", WOOD.light, 1.8),
        circle(19, -51, 3.6, INK, 0), circle(20.2, -52.3, 1.2, PAPER, 0), ellipse(14, -43, 4, 2.6, RED.light, 0),
    ]


def flame(outer=ORANGE.base, inner=YELLOW.base):
    d = "M2-30C4-16 18-10 18 7C18 20 9 26 0 26C-10 26-18 19-18 8C-18 0-14-4-12-11L-7-5C-7-16-4-24 2-30Z"
    return [path(d, outer, 0), at(0, 10, path(d, inner, 0), 0.55)]
