"""Hats and trimmings that both the characters and the loose outfits use."""

from ._forms import *


def dome(tone, marks=(), top=-29, rim=-10):
    control = rim + (top - rim) * 1.33
    return solid(f"M-23 {rim}C-23 {control:.1f} 23 {control:.1f} 23 {rim}Z", tone, marks)


def brim(tone, reach=30, y=-13):
    return solid(slab(-reach, y, 2 * reach, 5, 2.5), tone, gloss=False)


def peak(tone):
    return solid("M6 -14Q26 -17 35 -9Q20 -7 6 -10Z", tone, gloss=False)


def ball_cap(tone, bill=None, marks=()):
    return [circle(0, -29, 2.4, tone.shade, FINE), dome(tone, marks, rim=-11), peak(bill or tone)]


def beanie(tone, band):
    ribs = stroke("".join(f"M{x} -16v5" for x in range(-18, 20, 6)), band.shade, 1.2)
    return [dome(tone, top=-33, rim=-14), solid(slab(-23.5, -18, 47, 9, 3.5), band, ribs, gloss=False)]


def service_cap(tone, band, badge):
    return [solid("M-20 -15L-27 -24Q-6 -31 17 -36Q28 -35 26 -28L20 -15Z", tone),
            rect(-21.5, -18, 43, 7, band.base, 2), peak(COAL), at(13, -25, badge)]


def army_helmet(tone):
    spots = [ellipse(x, y, rx, 2.8, tone.shade, 0) for x, y, rx in ((-9, -16, 5), (9, -23, 5), (14, -14, 4))]
    return [dome(tone, spots, top=-31, rim=-9), solid("M-26 -4L-24 -12H24L28 -8H-6L-11 -3Z", tone, gloss=False)]


def top_hat(tone, band):
    return [solid("M-17 -15L-20 -48Q0 -53 20 -48L17 -15Z", tone, rect(-17.5, -25, 35, 7, band.base, 0, FINE)),
            solid("M-29 -19Q0 -14 29 -19Q29 -11 0 -11Q-29 -11 -29 -19Z", tone, gloss=False)]


def goggles(y, strap=BARK, lens=ICE):
    return [rect(-22, y - 2.5, 42, 5, strap.base, 2, FINE),
            [[circle(x, y, 6, STEEL.base, 1.6), ball(x, y, 3.9, lens, 1)] for x in (15, 3)]]


def horn(tone=CREAM):
    """Grows up and to the right from the origin."""
    return solid("M-2 -5Q10 -6 10 -21C21 -10 15 5 0 5Z", tone, gloss=False)


def collar(colour):
    return [path("M-6 -15L7 -11L2 -5Z", colour, 1.3), path("M13 -14L7 -11L12.5 -6Z", colour, 1.3)]


def tie(colour):
    return [path("M7.5 -9L4.5 7L8 11.5L11.5 7Z", colour, 1.3), circle(7.5, -9, 2.3, colour, 1.3)]


def bow(x, y, colour, size=1):
    return at(x, y, [mirrored(path("M0 0L6 -4Q8 0 6 4Z", colour, 1.3)), circle(0, 0, 1.9, colour, 1.3)], size=size)


def lapels(shirt, lapel):
    return [path("M-3 -15H13L12 -4L8 11Z", lapel, 1.3), path("M2 -15H12L8 5Z", shirt, 1.1)]


def buttons(colour, *heights, x=8):
    return dots(colour, 1.7, *((x, y) for y in heights), line=0.9)


def seam(colour=INK, width=1.3):
    """The front opening, as (chest marks, abdomen marks)."""
    return stroke("M8 -13V15", colour, width), stroke("M8 -9V8", colour, width)


def pocket(x, y, tone, width=8):
    return [rect(x, y, width, 8, tone.base, 1.5, 1.2), rect(x, y, width, 3, tone.shade, 1, 1.2)]


def bib(tone, half=14):
    """The top of a pair of overalls, as (chest marks, abdomen marks)."""
    top = f"M{-half} 15.5V10Q-4 10 -3 -1H12L{half} 10V15.5"
    return ([cord("M-3 -14L0 0M10 -13V0", tone.base, 2.4), path(top + "Z", tone.base, 0), stroke(top, INK, FINE),
             dots(YELLOW.base, 1.7, (0, 2), (9.5, 2), line=0.9)],
            path(f"M{-half} -12H{half}V0L{half - 1} 8Q0 11 {1 - half} 8L{-half} 0Z", tone.base, 0))


def scarf(tone):
    return [solid(slab(6, -11, 7.5, 19, 2), tone, stroke("M6.5 3H13", tone.light), 1.6, False),
            solid(slab(-13, -18, 28, 9, 4.5), tone, line=1.7, gloss=False)]


def heart(x, y, size, colour):
    return at(x, y, path("M0 5C-9 -1 -4 -8 0 -3C4 -8 9 -1 0 5Z", colour, 1.2), size=size)


def bolt(x, y, size, colour=YELLOW.base):
    return at(x, y, path("M2 -7L-4 1H-0.5L-2 7L4 -1.5H0.5Z", colour, 1.1), size=size)


def leaf(x, y, turn, size=1, tone=GREEN):
    return at(x, y, [path("M0 0Q7 -9 18 0Q8 7 0 0Z", tone.base, 1.6), stroke("M2 0H12", tone.shade, 1.2)], turn, size)


def first_aid(x, y, size):
    return at(x, y, [circle(0, 0, 6.5, TEAL.shade, 1.2), stroke("M-3.4 0H3.4M0 -3.4V3.4", WHITE.light, 2.4)], size=size)


def parachute(x, y, size):
    canopy = path("M-7 0C-7 -9 7 -9 7 0Z", YELLOW.base, FINE)
    return at(x, y, [stroke("M-6 0L0 8L6 0M0 0V8", YELLOW.light, 1.4), canopy], size=size)


def save_outfit(name, lying, **worn):
    """Writes an item: `lying` centred on the origin, and a hidden piece for each limb that it covers."""
    left, top, width, height = box_of(lying, 0.4)
    pieces = [piece(limb, box_of(shapes, 0.4), shapes, hidden=True) for limb, shapes in worn.items()]
    centred = at(-left - width / 2, -top - height / 2, lying)
    save(f"items/{name}", (-width / 2, -height / 2, width, height), [centred, pieces])
