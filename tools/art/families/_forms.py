"""The characters' look: roundish bodies with a crescent of shade, and the outlines they are cut from."""

from contextlib import contextmanager

from draw import *
from shapes import at, box_of, mirrored, outlined, trace

FINE = 1.4  # The outline of small details.
MOODS = ("calm", "hurt", "dead")
_mood = ["calm"]


@contextmanager
def feeling(mood):
    """Draws the faces made within it as they look in that mood: "hurt" winces, "dead" has crosses for eyes."""
    _mood[0] = mood
    try:
        yield
    finally:
        _mood[0] = "calm"


def mood():
    return _mood[0]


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
    points = [complex(x, y) for x, y in trace(d, 12, lines=True)]
    left, top = min(point.real for point in points), min(point.imag for point in points)
    right, bottom = max(point.real for point in points), max(point.imag for point in points)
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
    return outlined(d, colour, width, 1.5)


def dots(colour, radius, *places, line=0):
    return [circle(x, y, radius, colour, line) for x, y in places]
