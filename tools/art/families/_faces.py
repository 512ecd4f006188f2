"""Heads, features and hair, seen three-quarters on and looking right, around the centre of the head's box."""

from ._forms import *

SKULL = "M0 -22C13 -22 21 -14 21 -2C21 3 22 5 22 9C22 18 13 21.5 3 21.5C-11 21.5 -21 14 -21 -1C-21 -14 -13 -22 0 -22Z"
JAW = "M0 -22C13 -22 21 -15 21 -3L23 13Q23 22 13 22H-4Q-21 20 -21 -1C-21 -14 -13 -22 0 -22Z"


def ear(skin):
    return [path("M-12 0C-20 -4 -21 10 -12 9", skin.base, 1.6), stroke("M-14 2.5Q-16.5 3.5 -14.5 6", skin.shade, FINE)]


def skull(skin, shape=SKULL, marks=()):
    return solid(shape, skin, marks)


# The middle of a face between its eyes: an eye nearer the back of the head winces the other way.
_MIDDLE = 8.5


def wince(x, y, radius, ink=INK, width=2):
    """A shut eye, squeezed against the pain."""
    w, h, side = radius * 0.8, radius * 0.62, 1 if x < _MIDDLE else -1
    return stroke(f"M{x - side * w:.1f} {y - h:.1f}L{x + side * w:.1f} {y + 0.3:.1f}L{x - side * w:.1f} {y + h:.1f}",
                  ink, width)


def cross(x, y, radius, ink=INK, width=2.2):
    r = radius * 0.72
    return stroke(f"M{x - r:.1f} {y - r:.1f}L{x + r:.1f} {y + r:.1f}M{x + r:.1f} {y - r:.1f}L{x - r:.1f} {y + r:.1f}",
                  ink, width)


def feelings(*places, ink=INK, width=None):
    """Eyes that only show how it feels, where calm ones would be hidden: under a visor or a lens, say."""
    if mood() == "calm":
        return []
    mark = wince if mood() == "hurt" else cross
    return [mark(x, y, r, ink, width or max(1.8, r * 0.45)) for x, y, r in places]


def calm(*shapes):
    """What only a calm face has: a wink, a tongue poked out, a gold tooth."""
    return list(shapes) if mood() == "calm" else []


def grimace():
    """Teeth clenched and the corners drawn down, from x 0 to 17 and y 0 to 7."""
    outline = "M0.5 2.5Q8.5 -1.5 16.5 2.5Q17 6 15 7Q8.5 4.8 2 7Q0 6 0.5 2.5Z"
    return [path(outline, WHITE.light, 0), stroke("M1.5 4.3Q8.5 1.6 15.5 4.3", IRON.light, 1),
            stroke("M5 1.4V5.8M8.5 0.9V5.4M12 1.4V5.8", INK, 0.9), path(outline, "none", 1.6)]


def slack():
    """A mouth fallen open a little to one side, the tongue out, from x 0 to 17."""
    return [path("M2 1.5Q9 4 16 0.5Q14 4.5 9 4.6Q4 4.6 2 1.5Z", WINE.shade, 1.5),
            path("M8.5 3.8Q8 9.5 11.2 9.6Q14.4 9.5 13.6 3.4Q11 4.4 8.5 3.8Z", PINK.base, 1.4),
            stroke("M11 5V7.6", PINK.shade, 1)]


def mouth(shapes=(), x=0, y=12, size=1):
    """A mouth of its own while calm; hurt or dead, the common one in its place, 17 wide at size 1."""
    if mood() == "calm":
        return shapes
    return at(x, y, grimace() if mood() == "hurt" else slack(), size=size)


def eye(x, y, radius, white=WHITE.light, pupil=0.55, ink=INK):
    if mood() != "calm":
        return feelings((x, y, radius), ink=ink, width=2 if radius < 6 else 2.4)
    look, size = x + radius * 0.22, radius * pupil
    return [ellipse(x, y, radius, radius * 1.15, white, FINE), ellipse(look, y + 0.2, size, size * 1.15, INK, 0),
            circle(look + size * 0.3, y - size * 0.4, size * 0.36, WHITE.light, 0)]


def eyes(y=0, white=WHITE.light, pupil=0.55, ink=INK):
    return [eye(14.5, y, 4.2, white, pupil, ink), eye(2.5, y, 4.9, white, pupil, ink)]


def beads(y=0):
    if mood() != "calm":
        return feelings((3, y, 3.9), (14.5, y, 3.6))
    return [[ellipse(x, y, 2.6, 3.7, INK, 0), circle(x + 0.7, y - 1.4, 1, WHITE.light, 0)] for x in (3, 14.5)]


def lids(skin, y=0):
    return calm([path(f"M{x - r:g} {y - 1}c0 -6.4 {2 * r} -6.4 {2 * r} 0Z", skin.shade, FINE)
                 for x, r in ((14.5, 4.3), (2.5, 5))])


def happy_eyes():
    if mood() != "calm":
        return feelings((3, 0, 4.2), (14.8, 0, 3.8))
    return stroke("M-1 1.5Q3 -4 7 1.5M11.5 1.5Q15 -4 18 1.5", INK, 2.1)


def lashes():
    return stroke("M-1.6 -3L-4.6 -5M0 -5L-2 -7.4M18 -3L20.5 -5", INK, FINE)


def brows(look="calm", colour=INK, width=2.2, y=0):
    """A hurt face knits them; a dead one lets them go."""
    shapes = {"calm": "M-2 -8Q2 -10.5 6 -8.6M12 -8.4Q15 -10 18 -7.6", "cross": "M-3 -8L7 -4.2M11.5 -4.2L19 -7.6",
              "worried": "M-3 -7L6 -10M12 -9.6L18.5 -6.6", "limp": "M-2 -7.6Q2 -8.6 6 -7.8M12 -7.8Q15 -8.6 18 -7.4"}
    look = {"calm": look, "hurt": "worried", "dead": "limp"}[mood()]
    return at(0, y, stroke(shapes[look], colour, width))


def shades(lens=COAL.shade, frame=INK):
    glint = stroke("M-1 1L2 -2M14 1L17 -2", ICE.light, 1.2)
    return [stroke("M-13 -2L20 -3", frame, 2), path("M-4 -4H8Q8 5 2 5Q-4 5 -4 -4Z", lens, 1.6),
            path("M11 -4H22Q22 5 16.5 5Q11 5 11 -4Z", lens, 1.6), calm(glint),
            feelings((2, 0.3, 3.6), (16.5, 0.3, 3.2), ink=WHITE.light, width=1.8),
            mood() == "hurt" and stroke("M-3 -8L6 -10.5M12 -10L19 -7.5", frame, 2)]


def glasses(frame=INK):
    return [beads(), stroke(oval(2.5, 0, 6, 6) + oval(16, 0, 5.5, 6) + "M-3.5 -1L-13 -1M8.5 -1H10.5", frame, 1.7)]


def nose(skin, size=1):
    return at(10, 6, [ellipse(1, 0, 3.4, 2.6, skin.shade, 0), stroke("M1 -2.6C6 -2.6 6 2.8 0.5 2.8", INK, 1.3)],
              size=size)


def blush(colour=PINK.base):
    if mood() == "dead":
        return []
    return group(ellipse(-4, 9, 4, 2.6, colour, 0), opacity=0.65)


def smile(y=12):
    if mood() != "calm":
        return mouth(y=y - 2)
    return stroke(f"M2 {y}Q8 {y + 6} 15 {y}", INK, 1.8)


def smirk(y=14):
    if mood() != "calm":
        return mouth(y=y - 3)
    return stroke(f"M2 {y - 1.5}Q8 {y + 2.5} 14 {y}M1 {y - 0.5}L3 {y - 3}", INK, 1.7)


def frown(y=15):
    if mood() != "calm":
        return mouth(y=y - 3)
    return stroke(f"M3 {y + 1}Q9 {y - 3} 15 {y + 0.5}", INK, 1.8)


def laugh(y=11):
    if mood() != "calm":
        return mouth(y=y)
    shape = "M1 0Q8 1.5 16 0Q15 8 8.5 8Q2 8 1 0Z"
    return at(0, y, [path(shape, WINE.shade, 0), ellipse(8, 6.2, 4, 1.9, RED.light, 0),
                     path("M2 0.5H15.5L14.5 3H3Z", WHITE.light, 0), path(shape, "none", 1.5)])


def gritted(y=11.5):
    if mood() != "calm":
        return mouth(y=y)
    return [rect(0, y, 17, 6, WHITE.light, 2.8, 1.5), stroke(f"M4.5 {y}v6M8.7 {y}v6M12.8 {y}v6", INK, 0.9)]


def teeth(left, y, count, width=4, length=4):
    """A row of pointed teeth; they point up if `length` is negative."""
    return path(f"M{left} {y}" + f"l{width / 2} {length}l{width / 2} {-length}" * count + "Z", WHITE.light, 1)


def moustache(tone):
    return path("M10 8C4 5 1 11 -4 10C-2 16 7 15 10 12C13 15 21 15 23 9C19 11 15 5 10 8Z", tone.base, FINE)


def beard(tone, length=28):
    return solid(f"M-13 3Q-7 11 2 9Q10 6 22 7C26 20 18 {length} 7 {length}C-8 {length} -16 18 -13 3Z", tone,
                 gloss=False)


def stubble(colour=IRON.base):
    return group(path("M-10 10Q0 11 5 9H21C21 18 13 21 3 21Q-7 20 -10 10Z", colour, 0), opacity=0.28)


def _hair(d, tone):
    return [path(d, tone.base), stroke("M-12 -17Q-7 -22 1 -22", tone.light, 2.2),
            stroke("M-19.5 -9Q-21 -3 -19 3", tone.shade, 2.6)]


def short_hair(tone):
    return _hair("M-19 9C-28 -8 -20 -26 0 -26Q10 -26 17 -28Q25 -21 20 -12Q8 -17 -6 -13Q-9 -8 -8 0L-13 -1Z", tone)


def fringe(tone):
    return _hair("M-19 10C-29 -8 -20 -26 0 -26C16 -26 24 -16 22 -5Q14 -8 10 -15Q2 -7 -8 -7Q-9 4 -19 10Z", tone)


def back_hair(tone):
    """What shows under a hat."""
    return path("M-19 -13H-7L-8 1L-13 -1L-18 10Q-25 -1 -19 -13Z", tone.base, 1.7)


def headphones(tone):
    return [cord("M-13 -3Q-15 -26 2 -26", COAL.base, 3.4), solid(oval(-13, 3, 7.5, 9.5), tone),
            ellipse(-13.5, 3, 3.2, 4.6, COAL.base, 1.2)]
