"""The level modes' pictures: the shootout's gun, bullet, obstacles and enemies, the archer's knife and the things that
knives stick in or break, the ninja run's hazard strip, the destroy mode's health bar and sweep field, and the markers
and emblems of their HUD."""

import math
from random import Random

from draw import *
from shapes import at, polar

from . import _clothes as clothes, _faces as faces, _motifs as motifs, _rig as rig, _scenery as scenery
from . import _solids as solids

BRASS = Tone(YELLOW.shade, ORANGE.shade, YELLOW.base)
COPPER = Tone(ORANGE.base, BRICK.shade, ORANGE.light)
PAPER = motifs.PAPER
UNEARNED = Tone(WHITE.shade, WHITE.shade, WHITE.shade)  # The flat grey that a gift is filled over.
centred = motifs.centred


# The shootout's gun turns on its mount around the origin; its barrel lies along y = 0, so a shot leaves the muzzle
# along the line from the swivel to the pointer.

MUZZLE = (69, 0)


def gun():
    barrel = [solids.bar(24, 64, 0, 10, STEEL), solids.bar(28, 60, -6.5, 4, IRON, 1)]
    drum = [solids.bar(7, 29, 0.5, 20, STEEL, 4), solids.ribs((12, 18, 24), 0.5, 14, STEEL.shade, 0, 2)]
    frame = solids.soft("-19 -9, 6 -9, 32 -6, 32 7, 8 10, -19 10", RED, 3)
    grip = [solids.soft("-19 4, 0 4, -6 21, -24 19", WOOD, 4), solids.dots((-12,), 13, WOOD.light, 1.8)]
    return [
        solids.tube("M4 9Q4 18 12 17Q18 16 18 9", IRON, 1.8), stroke("M11 8Q10 11 12 13", INK, 2),
        solids.soft("-17 -6, -23 -16, -18 -17, -10 -8", IRON, 1.5), grip, frame, drum, barrel,
        path("M62 -7L64 -12H66V-7Z", IRON.base, 1.5), solids.bar(59, 69, 0, 15, YELLOW, 3),
        solids.ball(0, 0, 7.5, YELLOW), circle(0, 0, 2.6, INK, 0),
    ]


def mount():
    legs = solids.tube("M0 38L-13 57M0 38L13 57M0 38V57", IRON, 4.5)
    return [
        legs, [solids.bar(x - 6, x + 6, 59, 5, COAL, 2) for x in (-13, 0, 13)],
        solids.bar(-5.5, 5.5, 22, 36, STEEL, 2), solids.bar(-9, 9, 25, 8, YELLOW, 2), solids.bar(-8, 8, 39, 7, IRON, 2),
        solids.soft("-11 -2, 11 -2, 7 10, -7 10", IRON, 3), solids.ball(0, 0, 8, STEEL), circle(0, 0, 2.6, INK, 0),
    ]


def bullet():
    glow = motifs.gradient("heat", [(0, YELLOW.light, 1), (50, ORANGE.light, 0.8), (100, ORANGE.base, 0)], True)
    shell = "M-3 -3H2Q6 -3 6.6 0Q6 3 2 3H-3Q-5 3-5 0Q-5 -3-3 -3Z"
    return [glow, ellipse(0, 0, 8, 5, "url(#heat)", 0), path("M-5 -2L-8 0L-5 2Z", ORANGE.base, 0),
            path(shell, YELLOW.base, 0), path("M-3 -3H2Q5.5 -3 6.3 -1H-5Q-5 -3-3 -3Z", WHITE.light, 0),
            path("M-5 1.2H6.4Q5.6 3 2 3H-3Q-5 3-5 1.2Z", ORANGE.base, 0), path(shell, "none", 1.4)]


def wall():
    face = scenery.slab(-99, -14, 198, 28, 3)
    seams = stroke("M-33 -10V10M33 -10V10", STEEL.shade, 1.6)
    glints = [scenery.flat(scenery.clip(scenery.limb(f"M{x} 16L{x + 26} -16", width, width), face), STEEL.light)
              for x, width in ((-80, 7), (-68, 3), (-14, 7), (-2, 3), (52, 7), (64, 3))]
    studs = scenery.rivets([(x, y) for x in (-92, -40, -26, 26, 40, 92) for y in (-7, 7)], IRON, 2)
    panel = [scenery.flat(scenery.slab(-93, -8.5, 186, 17, 2), STEEL.shade),
             scenery.flat(scenery.slab(-93, -8.5, 186, 15, 2), STEEL.base)]
    return scenery.solid(face, STEEL, 4, [panel, glints, seams, studs])


def crate():
    dark = rect(-28, -28, 56, 56, BARK.shade, 0, 0)
    slats = [scenery.bar(-23, y, 46, 11.5, SAND, 1.5, stroke(f"M-18 {y + 7}H-8M4 {y + 4}H16", SAND.shade, 1.1))
             for y in (-20, -6, 8)]
    rails = [scenery.bar(-29, y, 58, 8, WOOD, 2) for y in (-29, 21)]
    posts = [scenery.bar(x, -29, 8, 58, WOOD, 2) for x in (-29, 21)]
    nails = [circle(x, y, 1.3, BARK.shade, 0) for x in (-25, 25) for y in (-25, -14.5, -2, 10.5, 25)]
    arrows = stroke("M-14 -10.5V-19M-17.5 -15.5L-14 -19L-10.5 -15.5M-5 -10.5V-19M-8.5 -15.5L-5 -19L-1.5 -15.5",
                    BARK.base, 2.2)
    code = [rect(x, 11, w, 5, BARK.base, 0.8, 0) for x, w in ((-17, 3), (-12, 7), (-3, 3), (2, 5))]
    mark = at(12, 0, [stroke(motifs.disc(0, 0, 5.5), BARK.base, 1.8), path(motifs.burst(3.6, 1.6), BARK.base, 0)])
    return [dark, slats, group([arrows, code, mark], opacity=0.85), rails, posts, nails]


def plank():
    grain = stroke("M-64 -2H-30M-20 3H14M24 -3H52M-44 4H-34M60 3H70", WOOD.shade, 1.3)
    knot = [ellipse(-6, -2, 4.5, 2.4, WOOD.shade, 1), ellipse(-6, -2.3, 1.8, 1, BARK.base, 0)]
    nails = [circle(x, 0, 1.5, IRON.base, 0) for x in (-72, 72)]
    return scenery.bar(-79, -8, 158, 16, WOOD, 2.5, [grain, knot, nails])


def hazard_barrel():
    outline = scenery.symmetric("M18 -28Q22.5 0 18 28")
    band = scenery.slab(-20, -8, 40, 16, 0)
    chevrons = [scenery.flat(scenery.clip([(x, -8), (x + 6, -8), (x - 2, 8), (x - 8, 8)], band), COAL.base)
                for x in range(-22, 30, 12)]
    sign = [circle(0, 0, 9.5, YELLOW.base, 1.6), path(motifs.burst(7.5, 3.6, 8), INK, 0),
            circle(0, 0, 2.4, YELLOW.base, 0)]
    return [
        scenery.post(outline, RED, 7), scenery.flat(band, YELLOW.base), chevrons,
        stroke("M-20 -8H20M-20 8H20", INK, 1.6), sign, [scenery.bar(-20, y, 40, 4.5, RED, 1.5) for y in (-20, 15.5)],
        scenery.bar(-18.5, -29, 37, 5, IRON, 2), scenery.bar(-18.5, 24, 37, 5, IRON, 2),
    ]


def toilet():
    tank = scenery.bar(-28, -64, 21, 30, WHITE, 4, [stroke("M-24 -56H-12", WHITE.light, 1.5)])
    lid = scenery.bar(-29, -69, 24, 6, WHITE, 2.5)
    seat_lid = scenery.post("M-10 -37L-8 -63Q-4 -67 0 -63L-1 -37Z", WHITE, 2)
    bowl = "M-12 -35H27Q30 -35 29 -31Q27 -17 10 -14L12 -4Q13 -1 16 -1H-14Q-10 -4 -9 -14Q-13 -20 -12 -35Z"
    bowl = scenery.solid(bowl, WHITE, 6, stroke("M-3 -8Q0 -11 4 -9", WHITE.shade, 1.4))
    seat = scenery.bar(-8, -40, 37, 5.5, WHITE, 2.5)
    handle = [solids.tube("M-25 -58H-19", STEEL, 2), circle(-25, -58, 2.2, STEEL.base, 1.2)]
    pipe = solids.tube("M-18 -34V-28", STEEL, 4)
    return [pipe, tank, lid, bowl, seat, seat_lid, handle]


def ledge():
    face, dice = scenery.slab(-59, -4, 118, 14, 0), Random(7)
    stones = scenery.cells(face, 6, 1, dice)
    underside = "M-59 -4H59V5Q56 10 48 10H-48Q-56 10 -59 5Z"
    moss = [scenery.solid(f"M{x - 11} -4H{x + 11}Q{x + 10} 1 {x + 7} 0Q{x + 5} 5 {x + 1} 1Q{x - 3} 4 {x - 5} 0"
                          f"Q{x - 9} 2 {x - 11} -4Z", GREEN, 1.5, line=1.4) for x in (-38, 26)]
    return [scenery.flat(underside, IRON.shade, 0), scenery.masonry(stones, [scenery.PALE_STONE, STONE], dice, 0.2),
            scenery.flat(underside, "none", 2), scenery.bar(-59, -11, 118, 9, scenery.PALE_STONE, 3), moss]


def punisher():
    """Spikes on a hazard-striped rail over a lava pit, glowing up into the view."""
    width, count = 1100, 30
    pitch = width / count
    glow = motifs.gradient("lava", [(0, ORANGE.base, 0), (45, ORANGE.base, 0.35), (100, RED.base, 0.85)])
    heat = motifs.gradient("heat", [(0, ORANGE.light, 0), (100, ORANGE.base, 0.75)])
    spikes = []
    for i in range(count):
        x = -width / 2 + pitch * (i + 0.5)
        tip = -35 if i % 2 else -25
        spikes += [scenery.solid([(x - 13, 10), (x, tip), (x + 13, 10)], STEEL, 3, line=0, sun=20),
                   scenery.flat([(x - 13, 10), (x - 6.5, -8), (x + 6.5, -8), (x + 13, 10)], "url(#heat)"),
                   scenery.flat([(x - 13, 10), (x, tip), (x + 13, 10)], "none", 2)]
    rail = scenery.slab(-549, 6, 1098, 12)
    stripes = [scenery.flat(scenery.clip([(x, 6), (x + 12, 6), (x + 2, 18), (x - 10, 18)], rail), COAL.base)
               for x in range(-556, 560, 24)]

    def lava(level, shift):
        waves = "".join(f"Q{-525 + 50 * k + shift:g} {level + (-4 if k % 2 else 4)} {-500 + 50 * k:g} {level}"
                        for k in range(22))
        return f"M-550 {level}{waves}V40H-550Z"

    bubbles = [circle(x, 28 + x % 5, 1.8 + x % 3 * 0.7, YELLOW.base, 0) for x in range(-530, 540, 47)]
    return [glow, heat, rect(-550, -40, 1100, 80, "url(#lava)", 0, 0), spikes,
            scenery.flat(rail, YELLOW.base), stripes, scenery.flat(rail, "none", 2),
            stroke("M-546 8.8H546", YELLOW.light, 1.4),
            path(lava(20, 0), YELLOW.base, 0), path(lava(23, 10), ORANGE.base, 0), path(lava(31, 30), RED.base, 0),
            bubbles]


# The shootout's enemies.

def bandit():
    mask = [path("M-21 -6Q2 -10 23 -7L23 3Q12 6 8 2Q5 5 -1 4Q-12 4 -21 3Z", COAL.base, 1.4), faces.eyes(-1)]
    head = [faces.skull(SKIN, marks=faces.stubble()), faces.back_hair(BARK), faces.ear(SKIN), mask,
            faces.brows("cross", y=-2), faces.nose(SKIN), faces.smirk(), at(0, -1, clothes.ball_cap(COAL, COAL))]
    sack = [rig.cord("M-12 -12L-18 -20", BARK.base, 2),
            rig.solid("M-20 -18C-36 -18 -38 12 -24 14H-12Q-6 -6 -20 -18Z", SAND), rig.star(-24, 1, 5.5)]
    scarf = path("M-7 -15H14L10 -9L4 -5L-2 -9Z", RED.base, 1.4)
    return rig.figure(head, rig.trunk(WHITE, IRON, neck=SKIN, stripes=NAVY.base, back=sack, marks=scarf,
                                      belt=BARK.base),
                      rig.arm(WHITE, SKIN, stripes=NAVY.base, cuff=NAVY), rig.leg(IRON, rig.shoe(COAL, BARK)))


def goon():
    head = [faces.skull(SKIN, faces.JAW, faces.stubble()), faces.ear(SKIN),
            rig.cord("M-13 6Q-16 14 -12 20", COAL.light, 1), faces.shades(), faces.frown(16), faces.nose(SKIN),
            stroke("M-10 -15Q-4 -20 4 -20", WHITE.light, 2.4)]
    suit = [clothes.lapels(WHITE.base, COAL.light), clothes.tie(COAL.shade), rect(12, -1, 3, 2, WHITE.base, 0, 0)]
    return rig.figure(head, rig.trunk(COAL, COAL, rig.BURLY, neck=SKIN, marks=suit,
                                      belly=[clothes.seam()[1], clothes.buttons(IRON.light, -3)]),
                      rig.arm(COAL, SKIN, rig.BURLY, cuff=WHITE), rig.leg(COAL, rig.shoe(COAL, IRON), rig.BURLY))


# The archer's throwing knife has its pivot where the hand grips it, and points right.

def throwing_knife():
    ring = [stroke(motifs.disc(-16, 0, 4.5), INK, 5), stroke(motifs.disc(-16, 0, 4.5), STEEL.base, 2.4)]
    grip = [solids.bar(-12, 2, 0, 8, RED, 2), solids.ribs((-8.5, -5, -1.5), 0, 8, RED.shade, 2, 1.3)]
    return [ring, grip, solids.blade("M3 -4.5H20Q34 -4 42 0Q34 4 20 4.5H3Z"), stroke("M7 0H30", STEEL.shade, 1.2),
            solids.bar(0, 4, 0, 14, IRON, 1.5)]


def wood_block():
    """A square of planks, which repeats into walls and posts."""
    boards = [scenery.bar(-50, y, 100, 25, WOOD, 2, stroke(f"M{-40 + (y % 3) * 9} {y + 9}H{-18 + (y % 3) * 9}M{12 - (y % 2) * 14} {y + 15}H{34 - (y % 2) * 14}", WOOD.shade, 1.4))
              for y in (-50, -25, 0, 25)]
    nails = [circle(x, y, 1.6, IRON.base, 0) for x in (-42, 42) for y in (-37.5, -12.5, 12.5, 37.5)]
    return [rect(-50, -50, 100, 100, BARK.shade, 0, 0), boards, nails, rect(-50, -50, 100, 100, "none", 0, 2.5)]


def clay_vase():
    outline = scenery.symmetric("M8 -34Q9 -28 15 -24Q27 -14 26 2Q24 22 12 28Q6 31 0 31")
    bands = [scenery.flat(scenery.clip(scenery.slab(-30, y, 60, 4), outline), BRICK.shade) for y in (-14, 12)]
    wave = stroke("M-20 -2Q-13 -7 -7 -2Q0 3 7 -2Q13 -7 20 -2", CREAM.base, 2.4)
    return [scenery.post(outline, BRICK, 7, [bands, wave]), scenery.bar(-11, -37, 22, 6, BRICK, 2)]


def press_ring():
    """The hint's circle on the thrower's hand: where a stroke begins."""
    return [group(circle(0, 0, 40, YELLOW.light, 0), opacity=0.3), stroke(motifs.disc(0, 0, 40), INK, 11),
            stroke(motifs.disc(0, 0, 40), YELLOW.base, 6), stroke(motifs.disc(0, 0, 40), YELLOW.light, 2),
            group(stroke(motifs.disc(0, 0, 30), WHITE.light, 3), opacity=0.7)]


def thrower():
    """The archer mode's knife thrower: a headband whose tails fly back, a pine vest over his shirt, and a bandolier
    of knives."""
    tails = [rig.cord("M-18 -8Q-30 -6 -37 3", RED.shade, 3.4), rig.cord("M-18 -6Q-27 1 -28 12", RED.base, 3.4)]
    band = [path("M-21.6 -14Q0 -21 21.4 -13L21.9 -6.5Q0 -13.5 -21.9 -7.5Z", RED.base, 1.6),
            stroke("M-12 -14.5Q0 -17.5 14 -14.5", RED.light, 1.4), circle(-20, -10, 3.2, RED.shade, 1.4)]
    head = [tails, faces.skull(TAN, faces.JAW, faces.stubble()), faces.short_hair(COAL), faces.ear(TAN), band,
            faces.eyes(1), faces.brows("cross", y=1), faces.nose(TAN), faces.smirk()]
    shirt = path("M1 -15L7.5 -4L14 -15Z", CREAM.base, 1.4)
    strap = [path("M-13 -12L-8 -15L14 9L10 13Z", BARK.base, 1.4),
             [at(x, y, solids.blade("M0 -2H6Q9 -1.5 11 0Q9 1.5 6 2H0Z"), 45, size=0.9) for x, y in ((-4, -7), (3, 0))]]
    belly = [clothes.buttons(CREAM.shade, -5), stroke("M7 -14V-2", PINE.shade, 1.3)]
    return rig.figure(head, rig.trunk(PINE, BARK, neck=TAN, marks=[shirt, strap], belly=belly, belt=COAL.base),
                      rig.arm(CREAM, TAN, cuff=CREAM, upper=stroke("M-5 -2H5", CREAM.shade, 1.3)),
                      rig.leg(BARK, rig.shoe(COAL, BARK), boot=COAL))


# The destroy mode.

def health_bar():
    back = [rect(-45.5, -10, 91, 20, INK, 10, 0), rect(-43.5, -8, 87, 16, COAL.shade, 8, 0)]
    fill = [rect(-42.5, -6, 85, 12, RED.base, 6, 0), rect(-42.5, 1, 85, 5, RED.shade, 3, 0),
            rect(-38.5, -4.5, 72, 3.5, RED.light, 1.75, 0)]
    return [piece("Back", (-45.5, -10, 91, 20), back), piece("Fill", (-42.5, -6, 85, 12), fill)]


def post():
    """The shootout's wall stood upright, which repeats upwards."""
    face = scenery.slab(-14, -99, 28, 198, 3)
    seams = stroke("M-10 -33H10M-10 33H10", STEEL.shade, 1.6)
    glints = [scenery.flat(scenery.clip(scenery.limb(f"M16 {y}L-16 {y + 26}", width, width), face), STEEL.light)
              for y, width in ((-80, 7), (-68, 3), (-14, 7), (-2, 3), (52, 7), (64, 3))]
    studs = scenery.rivets([(x, y) for y in (-92, -40, -26, 26, 40, 92) for x in (-7, 7)], IRON, 2)
    panel = [scenery.flat(scenery.slab(-8.5, -93, 17, 186, 2), STEEL.shade),
             scenery.flat(scenery.slab(-8.5, -93, 15, 186, 2), STEEL.base)]
    return scenery.solid(face, STEEL, 4, [panel, glints, seams, studs], sun=0)


def pipe():
    """A steel pipe that a figure stands in: a body that repeats downwards from its pivot at its top, the collar
    around that top, and the dark mouth that lies behind the figure."""
    body = [scenery.bar(-30, -20, 60, 40, STEEL, 0), rect(-30, -20, 60, 40, "none", 0, 0),
            scenery.bar(-30, -6, 60, 12, IRON, 0, stroke("M-24 0H24", IRON.light, 1.4)),
            scenery.rivets([(-22, -13), (22, -13), (-22, 13), (22, 13)], IRON, 1.6)]
    collar = [scenery.bar(-37, -11, 74, 22, RED, 5, stroke("M-30 -6H30", RED.light, 2)),
              scenery.rivets([(x, 3) for x in (-26, -9, 9, 26)], IRON, 1.8)]
    mouth = ellipse(0, 0, 33, 8, INK, 0)
    body = at(0, 20, [body, stroke("M-30 -20V20M30 -20V20", INK, 2)])
    return [piece("Body", (-31, 0, 62, 40), body),
            piece("Collar", (-38, -12, 76, 24), collar), piece("Mouth", (-33, -8, 66, 16), mouth)]


def hole():
    """The lip of sand in front of a hole that a figure stands in, and the dark of the hole behind it."""
    lip = scenery.solid("M-52 8Q-50 -6 -36 -7Q0 -11 36 -7Q50 -6 52 8Z", SAND, 4,
                        stroke("M-34 -2Q-18 -5 -4 -4M14 -4Q26 -4 34 -1", SAND.shade, 1.4))
    pit = ellipse(0, 0, 44, 12, INK, 0)
    return [piece("Lip", (-53, -12, 106, 21), lip), piece("Pit", (-44, -12, 88, 24), pit)]


def sweep_field():
    """A wave of light, faint inside and bright at its rim, of radius 1 at scale 1."""
    stops = [(0, ICE.light, 0.04), (72, ICE.base, 0.14), (90, BLUE.light, 0.36), (96, ICE.light, 0.9),
             (100, ICE.light, 0)]
    return [motifs.gradient("field", stops, True), circle(0, 0, 100, "url(#field)", 0)]


# The HUD. Markers are chunky like the icons, with a 3 pixel outline.

LINE = 3


def cartridge(lit):
    """Stands on its rim, the bullet up."""
    case, rim = motifs.slab(-11, -12, 22, 36, 3), motifs.slab(-14, 23, 28, 8, 2)
    if not lit:
        return [motifs.chunky(case, IRON), motifs.chunky(rim, IRON), ellipse(0, -12, 8.5, 3.2, INK, LINE),
                stroke("M-6 -4V18", IRON.light, 3)]
    return [motifs.chunky("M-10 -11Q-10 -28 0 -31Q10 -28 10 -11Z", COPPER),
            motifs.chunky(case, BRASS), motifs.chunky(rim, BRASS),
            stroke("M-6 -4V18", YELLOW.light, 3), stroke("M-5 -20Q-5 -25 -1 -27", ORANGE.light, 2.4)]


def level(tone, glow=False):
    halo = glow and [motifs.gradient("halo", [(0, YELLOW.light, 1), (74, YELLOW.base, 0.75), (100, YELLOW.base, 0)],
                                     True), circle(0, 0, 44, "url(#halo)", 0)]
    return [halo, motifs.chunky(motifs.disc(0, 0, 33), tone, lip=5),
            group(stroke(motifs.disc(0, -2.5, 27.5), tone.shade, 2), opacity=0.6),
            stroke("M-22 -16Q-16 -26 -4 -29", tone.light, 4)]


def gift(colour):
    """A coloured box, or with `colour` false its flat grey ground, of one and the same outline."""
    def paint(tone):
        return tone if colour else UNEARNED

    paper, ribbon = paint(RED), paint(YELLOW)
    bow = "M0-22C-16-50-44-24 0-22C44-24 16-50 0-22Z"
    shapes = [motifs.chunky(bow, ribbon, lip=2.5), motifs.chunky(motifs.slab(-34, -6, 68, 44, 4), paper),
              motifs.chunky(motifs.slab(-40, -21, 80, 16, 4), paper),
              rect(-8, -23, 16, 63, ribbon.base, 1, LINE), circle(0, -23, 6.5, ribbon.base, LINE)]
    return shapes + ([stroke("M-31 -16H-16M-29 2V10", RED.light, 3), stroke("M-3.5 -18V-9", YELLOW.light, 2.6),
                      [circle(x, y, 2.8, RED.shade, 0) for x, y in ((-22, 14), (-16, 28), (21, 9), (25, 25))]]
                     if colour else [])


HEART = "M0 28C-50-4-34-44 0-20C34-44 50-4 0 28Z"


def heart(full):
    tone = RED if full else COAL
    return [motifs.chunky(HEART, tone, lip=4), stroke("M-22-12Q-22-22-12-23", tone.light, 4.5)]


def strip():
    rim = "M-280 0A55 55 0 0 1-225-55H225A55 55 0 0 1 280 0V5A50 50 0 0 0 230-50H-230A50 50 0 0 0-280 5Z"
    lip = "M-280 0A55 55 0 0 0-225 55H225A55 55 0 0 0 280 0V-6A48 48 0 0 1 232 42H-232A48 48 0 0 1-280-6Z"
    return [group(rect(-280, -55, 560, 110, INK, 55, 0), opacity=0.55), group(path(rim, PAPER, 0), opacity=0.14),
            group(path(lip, INK, 0), opacity=0.35)]


def confetti(dice, count, reach_x, reach_y, keep_out):
    tones = (RED, BLUE, LIME, PINK, TEAL, PURPLE)
    bits = []
    while len(bits) < count:
        x, y = dice.uniform(-reach_x, reach_x), dice.uniform(-reach_y, reach_y)
        if (x / keep_out[0]) ** 2 + (y / keep_out[1]) ** 2 < 1:
            continue
        tone = tones[len(bits) % len(tones)]
        bits.append(at(round(x, 1), round(y, 1), rect(-4, -2.5, 8, 5, tone.base, 1, 1.5), dice.randrange(0, 180, 15)))
    return bits


def won():
    rays = [motifs.gradient("rays", [(0, YELLOW.light, 1), (55, YELLOW.base, 0.7), (100, YELLOW.base, 0)], True),
            path("".join(motifs.wedge(74, a, a + 16) for a in range(0, 360, 30)), "url(#rays)", 0),
            circle(0, 0, 46, "url(#rays)", 0)]
    cup = [motifs.chunky("M-24-30H-40Q-42-4-17 0M24-30H40Q42-4 17 0", YELLOW, 5, 2),
           motifs.chunky("M-27-42H27V-16Q27 6 6 11V22L14 30H-14L-6 22V11Q-27 6-27-16Z", YELLOW),
           motifs.chunky(motifs.slab(-25, 30, 50, 12, 3), WOOD), stroke("M-18-34V-18Q-18-8-10-3", YELLOW.light, 4),
           at(0, -16, path(motifs.burst(12, 5.5), ORANGE.shade, 0))]
    sparkle = path("M0-10Q2-2 10 0Q2 2 0 10Q-2 2-10 0Q-2-2 0-10Z", PAPER, 2.4)
    sparkles = [at(x, y, sparkle, size=s) for x, y, s in ((-64, -44, 1.1), (66, -36, 0.9), (58, 46, 0.7))]
    return [at(0, -6, rays), confetti(Random(5), 18, 96, 68, (62, 64)), at(0, -2, cup, size=1.5), sparkles]


CRACK = [(0, -46), (6, -29), (-3, -13), (5, 2), (-4, 17), (3, 32), (0, 46)]


def crack_x(y):
    for (x0, y0), (x1, y1) in zip(CRACK, CRACK[1:]):
        if y0 <= y <= y1:
            return x0 + (x1 - x0) * (y - y0) / (y1 - y0)
    return 0


def split_disc(radius, side, y=0):
    """The part of a disc on one side of the crack, as points."""
    rows = sorted({round(radius * math.sin(math.pi * (i / 40 - 0.5)), 2) for i in range(41)}
                  | {cy for _, cy in CRACK if abs(cy - y) < radius})
    inner, outer = [], []
    for row in rows:
        reach = math.sqrt(max(radius ** 2 - (row - y) ** 2, 0))
        inner.append((max(-reach, min(crack_x(row), reach)), row))
        outer.append((side * reach, row))
    return inner + outer[::-1]


def failed():
    rings = ((40, STONE.base), (30, WHITE.shade), (20, STONE.base), (9, WHITE.shade))

    def half(side):
        lip = scenery.flat([(x, y + 4) for x, y in split_disc(40, side)], STONE.shade, LINE)
        faces_ = [scenery.flat(split_disc(r, side, -1 if r < 40 else 0), colour, LINE) for r, colour in rings]
        shine = stroke("M-20 -28Q-29 -21 -32 -9", STEEL.light, 3.5) if side < 0 else ""
        return [lip, faces_, shine]

    bits = [at(x, y, scenery.flat([(-4, -3), (4, -4), (1, 4)], STONE.base, 2), turn)
            for x, y, turn in ((-3, 52, 20), (8, 47, -40), (-48, 44, 75), (50, 42, 10))]
    dust = stroke("M-66-14L-76-18M-68 0H-80M-66 14L-76 18M66-14L76-18M68 0H80M66 14L76 18", STONE.light, 3)
    return at(0, -6, [group(path("M-60 50Q0 42 60 50Q0 58-60 50Z", INK, 0), opacity=0.22), dust,
                      at(-9, -2, half(-1), -10), at(9, -2, half(1), 10), bits], size=1.3)


def restart():
    """A circle arrow that turns back to its start."""
    radius, start, end = 19, -52, 192
    (x0, y0), (x1, y1) = polar(0, 2, radius, start), polar(0, 2, radius, end)
    ring = f"M{x0:.1f} {y0:.1f}A{radius} {radius} 0 1 1 {x1:.1f} {y1:.1f}"
    tip = [polar(0, 2, radius + 14, start + 4), polar(0, 2, radius - 14, start + 4), polar(0, 2, radius, start - 44)]
    return [motifs.chunky(ring, ORANGE, 11), motifs.chunky(motifs.outline(tip), ORANGE),
            stroke("M-22 12Q-17 22-6 24", ORANGE.light, 3)]


def next_arrow():
    return [motifs.chunky("M-28-9H2V-25L29 0L2 25V9H-28Z", GREEN), stroke("M-23-4H6V-15", GREEN.light, 3)]


def revive():
    badge = [motifs.chunky(motifs.slab(-13, -9, 26, 18, 4), PURPLE, lip=2.5), path("M-3.5-5L5.5 0L-3.5 5Z", PAPER, 2)]
    return [at(-4, -5, heart(True), size=0.84), at(-4, -7, motifs.chunky("M-8 0H8M0-8V8", WHITE, 5.5, 2)),
            at(19, 20, badge)]


def draw():
    sprite = solids.sprite
    sprite("shoot/Gun", gun(), muzzle=MUZZLE)
    sprite("shoot/Mount", mount())
    save("shoot/Bullet", centred(16, 10), bullet())
    save("shoot/Wall", centred(200, 30), wall())
    save("shoot/Crate", centred(60, 60), crate())
    save("shoot/Plank", centred(160, 18), plank())
    save("shoot/Barrel", centred(44, 60), hazard_barrel())
    save("shoot/Toilet", (-30, -70, 60, 70), toilet())
    save("shoot/Target", centred(120, 24), ledge())
    sprite("archer/Knife", throwing_knife())
    save("archer/Wood", centred(100, 100), wood_block())
    save("archer/Press", centred(100, 100), press_ring())
    # Stretched along each segment of a drawn path, its halves meet as one dot at every point.
    save("archer/Dots", centred(24, 24), [circle(x, 0, 9, WHITE.light, 2.5) for x in (-12, 12)], border=(12, 0, 12, 0))
    save("archer/Vase", (-31, -41, 62, 73), clay_vase())
    save("ninja/Punisher", centred(1100, 80), punisher())
    rig.save_figures({"Bandit": bandit, "Goon": goon, "Thrower": thrower})
    save("destroy/Bar", centred(91, 20), health_bar())
    save("destroy/Field", centred(200, 200), sweep_field())
    save("destroy/Pipe", (-38, -12, 76, 52), pipe())
    save("destroy/Post", centred(30, 200), post())
    save("destroy/Hole", centred(106, 24), hole())

    hud = {
        "bullet_on": ((40, 72), cartridge(True)), "bullet_off": ((40, 72), cartridge(False)),
        "level_done": ((88, 88), level(GREEN)), "level_current": ((88, 88), level(BRASS, glow=True)),
        "level_next": ((88, 88), level(STEEL)),
        "gift": ((96, 96), gift(True)), "gift_empty": ((96, 96), gift(False)),
        "heart": ((72, 66), heart(True)), "heart_empty": ((72, 66), heart(False)),
        "won": ((220, 160), won()), "failed": ((220, 160), failed()),
    }
    for name, (size, shapes) in hud.items():
        save(f"ui/event/{name}", centred(*size), shapes)
    save("ui/event/strip", centred(560, 110), strip(), border=(56, 0, 56, 0))
    for name, shapes in {"restart": restart(), "next": next_arrow(), "revive": revive()}.items():
        save(f"ui/icons/{name}", centred(72, 72), shapes)
