"""Shapes that the backdrop, the effects and the interface have in common."""

from draw import *
from shapes import at, mirror, outlined, polar, star

PAPER = WHITE.light


def centred(width, height):
    return -width / 2, -height / 2, width, height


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
    return outline(star(0, 0, outer, inner, points))


def wedge(radius, start, end):
    (x0, y0), (x1, y1) = polar(0, 0, radius, start), polar(0, 0, radius, end)
    return f"M0 0L{x0:.1f} {y0:.1f}A{radius} {radius} 0 0 1 {x1:.1f} {y1:.1f}Z"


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
        outlined("M-2-13V-1H4M10-14V-1H16", ORANGE.base, 2.2, 1.6),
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
    return [path(d, outer, 0), at(0, 10, path(d, inner, 0), size=0.55)]


def chunky(d, tone, width=0, lip=3.5, line=3):
    """A toy-like shape, or with `width` a stroke, that has a shaded lip below it and one outline around both."""
    def layer(colour, grow, drop):
        edge = f' stroke="{colour}" stroke-width="{width + grow:g}"' if width + grow else ""
        return f'<path d="{d}" fill="{"none" if width else colour}"{edge} transform="translate(0 {drop:g})"/>'

    top, bottom = -lip / 2, lip / 2
    return [[layer(INK, 2 * line, drop) for drop in (top, 0, bottom)],
            [layer(tone.shade, 0, drop) for drop in (0, bottom)], layer(tone.base, 0, top)]


POSES = {  # The angles of the far arm, far leg, near leg and near arm, two each; 90 is down and 0 is ahead.
    "stand": ((55, 70), (75, 85), (105, 95), (125, 110)),
    "sit": ((50, 20), (-35, 45), (-5, 5), (125, 105)),
    "cheer": ((-15, -55), (65, 85), (115, 95), (195, 235)),
    "flail": ((-10, -50), (35, 90), (120, 160), (190, 150)),
    "leap": ((10, -50), (125, 175), (5, 85), (165, 110)),
    "aim": ((15, -10), (60, 90), (120, 100), (10, 0)),
    "throw": ((5, -10), (45, 90), (130, 115), (190, 250)),
    "punch": ((40, -40), (50, 95), (130, 110), (0, -5)),
}


def dummy(pose, tone, head=CREAM, mood="calm", line=2.2):
    """A jointed figure about 100 tall, with its hips at the origin and its feet at y = 38."""
    def limb(root, angles, length, colour, tip):
        (dx, dy), (ex, ey) = (polar(0, 0, length, angle) for angle in angles)
        x, y = root[0] + dx, root[1] + dy
        return [outlined(f"M{root[0]} {root[1]}L{x:.1f} {y:.1f}l{ex:.1f} {ey:.1f}", colour, 8, line),
                circle(x, y, 1.5, INK, 0), circle(x + ex, y + ey, 5.4, tip, line)]

    eyes = [ellipse(x, -44, 1.9, 2.8, INK, 0) for x in (1, 9)]
    faces = {
        "calm": [eyes, stroke("M1-37.5Q5-34.5 9-37.5", INK, 1.7)],
        "scared": [eyes, ellipse(5, -36, 2.6, 3.2, WINE.base, 1.2)],
        "cross": [eyes, stroke("M-2-49L3-47M12-49L7-47M2-36H8", INK, 1.7)],
        "dazed": stroke("M-2-46l4 4m0-4l-4 4M7-46l4 4m0-4l-4 4M2-36Q5-38 8-36", INK, 1.7),
    }
    far_arm, far_leg, near_leg, near_arm = POSES[pose]
    return [limb((5, -23), far_arm, 13, tone.shade, head.shade), limb((4, 0), far_leg, 17, tone.shade, head.shade),
            limb((-4, 0), near_leg, 17, tone.base, head.base),
            rect(-10.5, -30, 21, 34, tone.base, 8, line), stroke("M-10-8H10", INK, 1.4),
            stroke("M3-23V-15", tone.light, 3),
            circle(0, -44, 16, head.shade, 0), circle(1, -45.5, 14, head.base, 0), circle(0, -44, 16, "none", line),
            faces[mood], limb((-6, -22), near_arm, 13, tone.base, head.base)]


def pointing_hand():
    """A hand whose finger tip is at the origin."""
    d = ("M-10 12A10 10 0 0 1 10 12V40C14 32 27 34 28 44C33 37 45 40 45 50C51 44 61 48 61 58V76C61 90 56 96 53 104H3"
         "C-6 94-18 82-28 66C-34 55-21 47-10 64Z")
    return [chunky(d, SKIN, lip=6, line=4), stroke("M10 38V55M28 42V57M45 48V60", INK, 3),
            chunky(slab(-3, 102, 62, 15, 6), BLUE, lip=5, line=4)]


def bomb():
    return [outlined("M9-13Q13-26 21-22", CREAM.base, 3, 2.5), at(7, -10, chunky(slab(-7, -8, 14, 12), STEEL), 35),
            chunky(disc(-5, 8, 21), IRON), stroke("M-19 4Q-17-5-9-8", STEEL.base, 4),
            at(22, -22, [path(burst(11, 5.5, 7), YELLOW.base), circle(0, 0, 3, RED.base, 0)])]


def pistol():
    return [outlined("M-10 8H0Q6 8 6-2", STEEL.shade, 2.5, 2.5), chunky("M-24-4H-7L-12 22H-29Z", WOOD),
            chunky(slab(20, -15, 11, 9, 1), IRON), chunky("M-28-13L-25-18H18V-21H23L26-18V-3H-28Z", STEEL),
            stroke("M-20-15V-9M-15-15V-9", IRON.base, 2), stroke("M-7-15H19", PAPER, 2.5)]


def sword():
    return [chunky("M0 14V30", WOOD, 6, 0), path("M-8.5 14V-27L0-39L8.5-27V14Z", STEEL.light, 3),
            path("M0 13V-36L7-26.5V13Z", STEEL.base, 0), chunky("M-13 15H13", YELLOW, 6, 0),
            circle(0, 33, 5.5, YELLOW.base, 3)]


def pumpkin():
    return [chunky("M0-14Q0-24 7-25", GREEN, 6), chunky("M0-14C38-28 42 32 0 25C-42 32-38-28 0-14Z", ORANGE),
            stroke("M-8-15Q-26 4-11 23M8-15Q26 4 11 23", ORANGE.shade, 2),
            path("M-17 2L-11-8L-5 2ZM17 2L11-8L5 2ZM-17 8L-7 11L-4 8L0 12L4 8L7 11L17 8Q12 20 0 20Q-12 20-17 8Z",
                 YELLOW.light)]


def balloon(tone, line=4):
    return [outlined("M0 66Q-9 80 0 92T0 116", PAPER, 2, line * 0.375), path("M0 54L-9 70H9Z", tone.shade, line),
            chunky("M0-62C70-62 62 40 0 56C-62 40-70-62 0-62Z", tone, lip=8, line=line),
            stroke("M-35-22Q-32-44-14-50", PAPER, 8)]
