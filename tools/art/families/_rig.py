"""The limbs that all ragdolls are built from, and the standing figure that holds them (see docs/art.md)."""

import re
from typing import NamedTuple

from ._forms import *


class Build(NamedTuple):
    """Half widths of the trunk, and how thick the limbs are."""

    shoulders: float
    waist: float
    hem: float
    limbs: float


SLIM = Build(13, 11, 11.5, 0.86)
PLAIN = Build(15.5, 14, 13.5, 1)
PLUMP = Build(15.5, 18, 16.5, 1.12)
BURLY = Build(19, 15.5, 14, 1.27)


def chest(tone, build, marks=(), stripes=None):
    """Open at the bottom, so that it and the abdomen read as one body."""
    s, w = build.shoulders, build.waist
    back = f"M{-w} 14C{-w} 8 {-s} 3 {-s} -4Q{-s} -15 -4 -15"
    edge = f"{back}H4Q{s} -15 {s} -4C{s} 3 {w} 8 {w} 14"
    rows = ((-6, s - 0.6), (2, 0.7 * s + 0.3 * w), (10, 0.1 * s + 0.9 * w))
    return [
        path(f"{edge}L{w - 1.5} 15.5H{1.5 - w}Z", tone.base, 0),
        path(f"{back}Q{4.5 - s} -13 {4.5 - s} -4C{4.5 - s} 3 {4.5 - w} 8 {4.5 - w} 15.5H{1 - w}Z", tone.shade, 0),
        stroke(f"M5 -12Q{s - 4} -11.5 {s - 3} -6", tone.light),
        stripes and [rect(-half, y - 1.8, 2 * half, 3.6, stripes, 0, 0) for y, half in rows],
        marks,
        stroke(edge),
    ]


def abdomen(tone, build, marks=(), stripes=None, belt=None):
    w, h = build.waist, build.hem
    edge = f"M{-w} -8C{-w} -24 {w} -24 {w} -8Q{w} 2 {h} 8Q0 11 {-h} 8Q{-w} 2 {-w} -8Z"
    return [
        path(edge, tone.base, 0),
        path(f"M{-w} -8Q{-w} 2 {-h} 8L{5 - h} 9Q{4.5 - w} 2 {4.5 - w} -8V-16Q{-w} -13 {-w} -8Z", tone.shade, 0),
        stripes and rect(-w, -3.8, 2 * w, 3.6, stripes, 0, 0),
        marks,
        stroke(edge),
        belt and [rect(-h - 1, 3.5, 2 * h + 2, 6, belt, 2, 1.6), rect(5, 3, 6.5, 7, YELLOW.base, 1.5, FINE)],
    ]


def trunk(top, pants, build=PLAIN, *, neck=SKIN, marks=(), belly=(), stripes=None, belt=None, over=(), back=(),
          tail=()):
    """`marks` and `belly` are painted on the chest and abdomen; `over`, `back` and `tail` may stick out."""
    k = build.hem - 1
    seat = f"M{-k} -7C{-k} -20 {k} -20 {k} -7C{k} 4 8 8.5 0 8.5C-8 8.5 {-k} 4 {-k} -7Z"
    return {
        "Hip": [tail, solid(seat, pants, gloss=False)],
        "Abdomen": abdomen(top, build, belly, stripes, belt),
        "Chest": [back, rect(-6, -23, 12, 14, neck.shade, 5), chest(top, build, marks, stripes), over],
    }


def _limb(half, r0, r1, tone, marks=(), closed=False):
    """Runs from the joint at -half to the one at +half. An open top melts into the piece under it."""
    r0, r1, half = round(r0, 1), round(r1, 1), round(half, 1)
    sides = f"M{-r0} {-half}L{-r1} {half}C{-r1} {half + r1 * 1.33:.1f} {r1} {half + r1 * 1.33:.1f} {r1} {half}"
    sides += f"L{r0} {-half}"
    cap = r0 if closed else round(r0 - 1, 1)
    edge = f"{sides}H{cap}C{cap} {-half - cap * 1.33:.1f} {-cap} {-half - cap * 1.33:.1f} {-cap} {-half}Z"
    return [
        path(edge, tone.base, 0),
        stroke(f"M{2 - r0:.1f} {-half}L{2 - r1:.1f} {half}", tone.shade, 2.8),
        marks,
        stroke(edge if closed else sides),
    ]


def _cuff(y, height, half, tone):
    return tone and solid(slab(-half - 0.8, y, 2 * half + 1.6, height, 1.8), tone, line=1.7, gloss=False)


def _rings(colour, half, r0, r1):
    rows = ((-0.55 * half, 0.8 * r0 + 0.2 * r1), (0.3 * half, 0.35 * r0 + 0.65 * r1))
    return colour and [rect(-r, y - 1.7, 2 * r, 3.4, colour, 0, 0) for y, r in rows]


def mitt(tone):
    return [
        ellipse(5.3, -0.8, 3, 2.5, tone.base, 1.7),
        solid(oval(0, 0.3, 5.9, 6.3), tone, gloss=False),
        ellipse(4.6, -0.8, 2.6, 1.6, tone.base, 0),
        stroke("M-1.2 3.6V6M2 3.4V5.6", INK, 1),
    ]


def paw(tone, claws=CREAM):
    return [[path(f"M{x - 2} 4L{x + 1} 10.5L{x + 2} 3Z", claws.base, 1.2) for x in (-3.5, 0, 3.5)], mitt(tone)]


def arm(tone, hand=SKIN, build=PLAIN, *, sleeve=None, cuff=None, stripes=None, upper=(), lower=(), fist=None):
    """`sleeve` is a short one over an arm of `tone`; `upper` and `lower` are drawn over the two halves."""
    shoulder, elbow, wrist = (radius * build.limbs for radius in (6, 5.3, 4.8))
    r = round(shoulder + 0.8, 1)
    short = sleeve and solid(f"M{-r} 1V-11C{-r} -20.5 {r} -20.5 {r} -11V1Z", sleeve, gloss=False)
    return {
        "UpperArm": [_limb(11.5, shoulder, elbow, tone, _rings(stripes, 11.5, shoulder, elbow), True), short, upper],
        "Forearm": [_limb(10.5, elbow, wrist, tone, _rings(stripes, 10.5, elbow, wrist)),
                    _cuff(3.5, 6, wrist, cuff), lower],
        "Hand": at(0, 0, fist or mitt(hand), size=round(max(1, build.limbs * 0.95), 2)),
    }


def shoe(tone, sole=None):
    upper = "M-10.5 3V-3Q-10.5 -8 -4 -8Q1 -8 2.5 -5Q12.5 -5.5 12.5 3Z"
    return [solid(upper, tone, stroke("M4 -2.6Q7 -2.6 8.5 -1.2", tone.light, 1.5), gloss=False),
            sole and rect(-11, 0.4, 24, 3, sole.base, 1.4, FINE)]


def bare_foot(tone, claws=None):
    nails = claws and [path(f"M{x} -1.5Q{x + 4} -1 {x + 5} 3H{x}Z", claws.base, 1.2) for x in (10, 5.5)]
    return [shoe(tone), nails or stroke("M5.5 0.5V3M9 0.5V3", INK, 1)]


def leg(tone, foot, build=PLAIN, *, shorts=None, boot=None, cuff=None, stripes=None, upper=(), lower=()):
    top, knee, ankle = 8 * build.limbs, 6.7 * build.limbs, min(6.2, 5.7 * build.limbs)
    r = round(top + 0.6, 1)
    hem = f"M{-r} -14L{-r - 0.6:.1f} 5H{r + 0.6:.1f}L{r} -14"
    short = shorts and [path(f"{hem}C{r} {-14 - top * 1.3:.1f} {-r} {-14 - top * 1.3:.1f} {-r} -14Z", shorts.base, 0),
                        stroke(f"M{2.2 - r:.1f} -14V3.5", shorts.shade, 3), stroke(hem)]
    return {
        "Thigh": [_limb(14, top, knee, tone, _rings(stripes, 14, top, knee)), short, upper],
        "Shin": [at(0, -0.7, _limb(12.8, knee, ankle, tone, _rings(stripes, 12.8, knee, ankle))),
                 _cuff(-2, 15, ankle + 0.3, boot), _cuff(-4 if boot else 3, 5.5, ankle + 1, cuff), lower],
        "Foot": foot,
    }


def tufts(tone, *places):
    return [stroke(f"M{x - 2.5} {y}l1.3 2.6l1.3 -2l1.3 2l1.3 -2.6", tone.shade, 1.2) for x, y in places]


def furry(tone, hand, foot, build, **details):
    """Shaggy arms and legs."""
    def frill(y, radius):
        return solid(burst(0, y, radius * build.limbs, 4.5, 9, 3.2), tone, line=1.6, gloss=False)

    return (arm(tone, hand, build, upper=tufts(tone, (0, -8), (1, 2)), lower=frill(2, 5.4), **details)
            | leg(tone, foot, build, upper=tufts(tone, (1, -7), (0, 4)), lower=[tufts(tone, (1, -8)), frill(3, 6.2)]))


def tummy(colour, build=PLAIN):
    """A pale front, as the `marks` and `belly` of trunk()."""
    w = build.waist
    return {"marks": path(f"M-2 15.6C-2 -6 {w - 3} -8 {w} 12V15.6Z", colour, 0),
            "belly": path(f"M-2 -12H{w}V-6Q{w} 2 {build.hem} 8L5 9Q-2 6 -2 -7Z", colour, 0)}


def _darker(shapes):
    def dim(match):
        channels = zip(bytes.fromhex(match[1]), (0.78, 0.78, 0.84))
        return "#" + bytes(round(value * share) for value, share in channels).hex()

    return re.sub(r"#([0-9a-f]{6})", dim, flatten(shapes))


def _chain(joint, links):
    """Places limbs, given as (name, length, degrees), one after the other from a joint. Returns the far end too."""
    places = {}
    for name, length, turn in links:
        along = length * 1j ** (1 + turn / 90)
        centre, joint = joint + along / 2, joint + along
        places[name] = f"translate({centre.real:.1f} {centre.imag:.1f}) rotate({turn})"
    return places, joint


def _arm_pose(x, upper, lower):
    return _chain(complex(x, -107), [("UpperArm", 23, upper), ("Forearm", 21, lower), ("Hand", 10, lower)])[0]


def _leg_pose(x, upper, lower):
    places, ankle = _chain(complex(x, -61), [("Thigh", 28, upper), ("Shin", 27, lower)])
    return places | {"Foot": f"translate({ankle.real + 4:.1f} {ankle.imag + 2:.1f})"}


def _upright(**heights):
    return {name: f"translate(0 {-height})" for name, height in heights.items()}


# The standing figure is turned a little towards the viewer, so that the near arm leaves the chest in sight.
FAR_POSE = _arm_pose(9, -28, -38) | _leg_pose(4, -13, -2)
NEAR_POSE = _upright(Hip=64, Abdomen=79, Chest=101) | _leg_pose(-4, 4, 10) | _upright(Head=138) | _arm_pose(-10, 30, 2)


def figure(head, *parts):
    """Gathers a head and the results of trunk(), arm() and leg() into the pieces of one ragdoll."""
    return {"Head": head} | {name: shapes for part in parts for name, shapes in part.items()}


def save_figures(figures, folder="ragdolls"):
    for name, draw_figure in figures.items():
        pieces = draw_figure()
        places = NEAR_POSE | ({"Saw": NEAR_POSE["Hand"]} if "Saw" in pieces else {})
        shapes = [group(_darker(pieces[limb]), place) for limb, place in FAR_POSE.items()]
        shapes += [piece(limb, box_of(pieces[limb], 0.4), pieces[limb], place, hidden=limb == "Saw")
                   for limb, place in places.items()]
        if "Saw" in pieces:
            shapes.append(group(pieces["Saw"], places["Saw"]))
        # The hidden heads that a sandbox ragdoll shows when it is hurt and once it is dead.
        for mood, face in (("hurt", "HeadHurt"), ("dead", "HeadDead")) if folder == "ragdolls" else ():
            with feeling(mood):
                head = draw_figure()["Head"]
            shapes.append(piece(face, box_of(head, 0.4), head, NEAR_POSE["Head"], hidden=True))
        save(f"{folder}/{name}", box_of(shapes, 0.4), shapes)
