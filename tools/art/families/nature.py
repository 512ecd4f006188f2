"""Trees, low plants and stones. All are drawn standing on y = 0, on a foot wide enough to keep them upright."""

from random import Random

from draw import *
from families._scenery import *

LEAF = trace("M0 0Q4 -3.6 10 0Q4 3.6 0 0")
BLOSSOM = Tone(PINK.light, PINK.base, "#ffe9f2")
DRY_WOOD = Tone("#7a6a70", "#564a58", "#a08f8e")
LAVENDER = Tone(PURPLE.light, PURPLE.base, "#e0ccff")


def wood(outlines, tone=BARK, depth=4):
    """Overlapping limbs under one outline, the last in front."""
    return [[flat(outline, INK, 2 * OUTLINE) for outline in outlines],
            [solid(outline, tone, depth, line=0, sun=15) for outline in outlines]]


def trunk(height, width, tone=BARK, branches=(), lean=0):
    """A stem that flares into roots. A branch is (path data, width at its start)."""
    half, foot = width / 2, width / 2 + 31
    stem = trace(f"M{-foot} 0V-4Q{-half} -8 {-half} -42Q{-half} {-height * 0.7} {lean - half * 0.7} {-height}"
                 f"H{lean + half * 0.7}Q{half} {-height * 0.7} {half} -42Q{half} -8 {foot} -4V0")
    grain = stroke(f"M{-half * 0.5} -3Q-2 -12 -2 -30M{half * 0.8} -3L{half * 0.4} -12M2 -40V-52", tone.shade, 1.5)
    return [wood([limb(d, size, 6) for d, size in branches] + [stem], tone, width / 5), grain]


def mound(half, tone=GREEN, height=13):
    crumbs = [ellipse(half * x, -height * y, 2, 1.3, tone.shade, 0) for x, y in ((-0.5, 0.5), (0.1, 0.6), (0.55, 0.45))]
    return solid(symmetric(f"M0 {-height}Q{half} {-height} {half} -4V0"), tone, 2, crumbs)


def foliage(x, y, rx, ry, tone):
    dice = Random(int(x * 7 + y))
    lobes = max(7, round((rx + ry) / 7))
    turns = [360 * (i + dice.uniform(-0.2, 0.2)) / lobes for i in range(lobes)]
    outline = scalloped([(x + rx * cos, y + ry * sin) for cos, sin in (polar(0, 0, 1, turn) for turn in turns)], 0.4)
    glow = scalloped(oval(x - rx * 0.25, y - ry * 0.42, rx * 0.42, ry * 0.28, 7), 0.35)
    body = scalloped(oval(x - rx * 0.05, y - ry * 0.17, rx * 0.85, ry * 0.73, lobes - 1), 0.35)
    dabs = [flat(placed(LEAF, x + rx * dx, y + ry * dy, dice.uniform(30, 130), 0.8), colour)
            for dx, dy, colour in ((0.4, -0.5, tone.light), (0.55, -0.2, tone.light), (-0.5, 0.05, tone.shade),
                                   (0.2, 0.1, tone.shade), (-0.2, 0.2, tone.shade))]
    return [flat(outline, tone.shade), flat(body, tone.base), flat(glow, tone.light), dabs, flat(outline, "none", 2)]


def crown(tone, *clumps):
    return [foliage(*clump, tone) for clump in clumps]


def flower(x, y, radius, petal, heart=YELLOW, petals=5, line=1.4):
    return [flat(scalloped(oval(x, y, radius * 0.62, radius * 0.62, petals), 0.12 * petals + 0.15), petal.base, line),
            circle(x, y, radius * 0.33, heart.base, 0)]


def frond(d, width, notch=0.0):
    """A leaf along `d`, widest in the middle; `notch` cuts its edges into leaflets."""
    spine = trace(d)
    spine = [point for a, b in zip(spine, spine[1:]) for point in (a, mix(a, b, 0.5))] + spine[-1:]
    left, right = [], []
    for i, (a, b) in enumerate(zip(spine, spine[1:])):
        heading = math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))
        half = 1.8 + (width / 2 - 1.8) * math.sin(math.pi * (i + 0.5) / len(spine)) * (1 - notch * (i % 2))
        left.append(polar(*a, half, heading - 90 + 60 * notch))
        right.append(polar(*a, half, heading + 90 - 60 * notch))
    return left + spine[-1:] + right[::-1]


def fronds(paths, width, tones, notch=0.0):
    return [solid(frond(d, width, notch), tone, width / 4, stroke(d, tone.shade, 1.1))
            for d, tone in zip(paths, tones * len(paths))]


def oak():
    return [trunk(130, 36, branches=[("M0 -70Q-30 -90 -58 -130", 20), ("M0 -76Q34 -92 56 -134", 18)]),
            crown(GREEN, (0, -208, 62, 42), (-66, -156, 48, 38), (66, -160, 48, 38), (0, -156, 52, 36))]


def spruce():
    tiers = [(-48, 72, 96, 5), (-94, 61, 88, 4), (-138, 50, 80, 4), (-180, 38, 70, 3), (-218, 25, 58, 2)]
    return [trunk(80, 20), [solid(fir_tier(*tier), PINE, 11) for tier in tiers]]


def birch():
    marks = [flat(placed(LEAF, side * 8, -y, 90 + side * 90, 0.95), COAL.base)
             for y, side in zip(range(28, 140, 15), (1, -1) * 4)]
    return [trunk(190, 16, WHITE, [("M0 -100Q-20 -116 -34 -150", 9), ("M0 -120Q24 -134 30 -170", 9)]), marks,
            crown(LIME, (0, -244, 32, 36), (-28, -204, 28, 30), (30, -190, 30, 36), (-40, -154, 22, 22),
                  (0, -188, 24, 28))]


def palm():
    stem = [solid(placed(trace("M-9 2L-12 -22H12L9 2"), x, y, turn, 1.15 - i * 0.03), WOOD, 3, sun=0)
            for i, (x, y, turn) in enumerate((0.42 * i * i - 8, -6 - 22 * i, 2.2 * i) for i in range(9))]
    leaves = ["M24 -206Q-10 -272 -48 -252", "M24 -206Q46 -274 86 -256", "M24 -206Q-44 -246 -76 -190",
              "M24 -206Q90 -246 116 -188", "M24 -206Q-30 -210 -40 -152", "M24 -206Q76 -208 82 -150"]
    return [stem, mound(60, SAND, 16), fronds(leaves, 30, [PINE, PINE, GREEN, GREEN, LIME, LIME], 0.45),
            [ball(x, y, 9, BARK) for x, y in ((15, -200), (33, -200), (24, -189))]]


def apple_tree():
    apples = [[stroke(f"M{x} {y}L{x + 2} {y - 11}", BARK.shade, 2), ball(x, y, 7.5, RED, 1.5)]
              for x, y in ((-46, -120), (-24, -164), (18, -178), (48, -142), (4, -134), (30, -104), (-18, -100))]
    return [trunk(100, 22, branches=[("M0 -50Q-18 -62 -28 -96", 12)]), foliage(0, -140, 72, 62, GREEN), apples]


def cherry_tree():
    branches = [("M-6 -70Q-40 -84 -72 -122", 14), ("M-8 -80Q30 -96 66 -128", 15), ("M-12 -90Q-16 -130 0 -170", 14)]
    return [trunk(104, 24, Tone(BARK.shade, "#472c30", BARK.base), branches, -14),
            crown(BLOSSOM, (-32, -178, 42, 26), (36, -184, 44, 28), (-76, -134, 38, 22), (74, -142, 42, 24),
                  (0, -152, 34, 20)),
            [flower(x, y, 6, WHITE, RED, line=0)
             for x, y in ((-84, -126), (-48, -168), (12, -146), (56, -180), (90, -134))]]


def willow():
    def curtain(strands, tone):
        return [solid(frond(f"M{x * 0.2} {top}Q{x * 1.15} {top - 12} {x} {end}", 25, 0.25), tone, 4, sun=20)
                for x, top, end in strands]

    return [trunk(160, 28), curtain([(x, -200, -52 - abs(x) // 9 % 3 * 8) for x in (-96, 96, -66, 66)], PINE),
            curtain([(-80, -212, -84), (80, -212, -78), (-42, -200, -70), (44, -200, -76)], GREEN),
            curtain([(-56, -216, -116), (58, -216, -110), (-24, -216, -108), (24, -216, -118), (1, -216, -126)], LIME),
            foliage(0, -208, 40, 16, LIME)]


def maple():
    leaf = symmetric("M0 -9L2.5 -3L8 -5L6 1L8 4L1 4V8")

    def leaves(x, y, radius, tone):
        return [foliage(x, y, radius * 0.9, radius * 0.8, tone),
                [flat(placed(leaf, *polar(x, y + 4, radius * 0.42, turn), turn), tone.light) for turn in (30, 140)]]

    return [trunk(120, 22, branches=[("M0 -60Q-26 -76 -42 -116", 12), ("M0 -70Q26 -84 40 -120", 12)]),
            leaves(0, -210, 48, RED), leaves(-50, -140, 44, RED), leaves(50, -144, 46, ORANGE),
            leaves(-28, -182, 40, ORANGE), leaves(30, -188, 36, RED), leaves(0, -142, 38, YELLOW)]


def cypress():
    side = [(3, -300), (12, -270), (19, -238), (25, -204), (30, -168), (33, -132), (33, -96), (28, -62), (14, -38)]
    flame = scalloped([(0, -312), *side, *[(-x, y) for x, y in reversed(side)]], 0.14)
    sprigs = [stroke(f"M{x - 5} {y}Q{x - 5} {y - 10} {x} {y - 17}Q{x + 5} {y - 10} {x + 5} {y}", PINE.shade, 1.6)
              for x, y in zip((-10, 10, -4, 12, -10, 6, -4, 2), range(-56, -270, -27))]
    return [trunk(60, 16), solid(flame, PINE, 14, sprigs, sun=10)]


def baobab():
    tops = [(-82, -186), (-42, -212), (10, -222), (54, -206), (86, -176)]
    boughs = [limb(f"M{x * 0.2} -130Q{x * 0.4} -170 {x} {y}", 26, 8) for x, y in tops]
    body = symmetric("M0 -158Q30 -158 30 -134C30 -100 56 -50 44 -16Q46 -6 60 -4V0")
    return [wood(boughs + [body], TAN, 12), stroke("M-16 -120Q-28 -70 -22 -40M6 -104V-70M16 -54V-18M-6 -44V-14",
                                                   TAN.shade, 1.8),
            crown(OLIVE, *[(x, y - 6, 27, 13) for x, y in tops])]


def acacia():
    branches = [("M4 -60Q-40 -96 -70 -146", 13), ("M6 -70Q50 -100 74 -136", 12), ("M8 -80Q0 -130 14 -174", 12)]
    return [trunk(90, 18, COCOA, branches, 8),
            crown(Tone(OLIVE.light, OLIVE.base, LIME.light),
                  (-68, -154, 54, 14), (76, -144, 48, 13), (4, -180, 84, 17))]


def dead_tree():
    branches = [("M0 -80C-40 -90 -40 -130 -76 -134", 18), ("M-44 -116Q-54 -146 -44 -168", 10),
                ("M4 -104C44 -104 44 -150 76 -160", 17), ("M44 -132Q66 -122 82 -128", 9),
                ("M4 -110C12 -170 10 -190 -8 -226", 28), ("M6 -176Q30 -182 36 -210", 10)]
    return [trunk(140, 32, DRY_WOOD, branches, 6), ellipse(0, -76, 9, 14, INK, 0),
            [ellipse(x, -77, 2.2, 3, YELLOW.base, 0) for x in (-3.6, 3.6)]]


def saguaro():
    arms = ["M0 -78Q-50 -70 -46 -110V-140", "M0 -104Q50 -96 46 -136V-168"]
    return [[[stroke(d, INK, 28), stroke(d, GREEN.shade, 24), stroke(d, GREEN.base, 15), stroke(d, GREEN.light, 2)]
             for d in arms],
            post(slab(-18, -204, 36, 202, 18), GREEN, 7, stroke("M-5 -192V-10M5 -192V-10", GREEN.shade, 1.5)),
            [stroke(f"M{x - 3} {y - 3}L{x} {y}L{x + 3} {y - 3}", CREAM.light, 1.2)
             for x, y in [*zip((-9, 8) * 5, range(-30, -190, -18)), (-48, -118), (-42, -92), (48, -148), (42, -120)]],
            flower(4, -204, 12, PINK), mound(54, SAND, 16)]


def snowy_fir():
    def tier(bottom, half, height):
        snow = [(0, bottom - height - 2), (half * 0.72, bottom - height * 0.24)]
        snow += scalloped([(half * 0.72 * x, bottom - height * 0.24) for x in (1, 0.33, -0.33, -1)], 0.35)[:22]
        return [solid(fir_tier(bottom, half, height * 1.1, 4), Tone(TEAL.shade, PINE.shade, TEAL.base), 7),
                solid(snow, WHITE, 4)]

    return [bar(-11, -60, 22, 56, BARK), mound(58, WHITE, 15),
            tier(-42, 84, 104), tier(-98, 64, 88), tier(-150, 42, 72)]


def bamboo():
    canes = [(-24, 5, -3), (0, 7, 0), (24, 6, 4)]
    stems = [post(placed(slab(-7, -36 * joint - 38, 14, 36, 3), x, -4, turn), LIME, 2.5)
             for x, joints, turn in canes for joint in range(joints)]
    leaves = ["M-32 -150Q-56 -176 -80 -164", "M-32 -150Q-58 -150 -70 -128", "M-28 -80Q-48 -104 -70 -96",
              "M0 -222Q-22 -254 -48 -248", "M0 -222Q-28 -224 -44 -204", "M0 -254Q12 -280 36 -282",
              "M36 -186Q58 -214 82 -206", "M36 -186Q64 -186 76 -164", "M32 -114Q54 -136 76 -124"]
    return [fronds(leaves, 15, [GREEN]), stems, mound(52, COCOA, 15)]


def redwood():
    boughs = [(side * reach * 0.62, y + side * 7, reach * 0.62, 13)
              for y, reach in ((-150, 58), (-188, 50), (-224, 40), (-258, 28)) for side in (-1, 1)]
    return [trunk(270, 42, Tone(BRICK.shade, WINE.shade, BRICK.base)),
            stroke("M-8 -60V-120M8 -70V-150M-4 -140V-200", WINE.shade, 1.8), crown(PINE, *boughs, (0, -286, 19, 22))]


def topiary():
    zigzag = stroke("M-28 -14L-17 -23L-6 -14L6 -23L17 -14L28 -23", CREAM.base, 2.4)
    pot = [solid("M-40 -40H40L35 0H-35Z", BRICK, 4, zigzag), bar(-44, -46, 88, 13, BRICK, 3)]
    return [bar(-6, -180, 12, 140, BARK), pot, crown(GREEN, (0, -92, 40, 30), (0, -156, 29, 23), (0, -204, 18, 16))]


def banana_tree():
    leaves = ["M0 -120Q-8 -190 8 -232", "M0 -120Q-30 -206 -72 -200", "M0 -120Q36 -208 76 -194",
              "M0 -120Q-60 -178 -98 -120", "M0 -120Q62 -172 98 -114"]
    bananas = [solid(frond(f"M22 {y}Q{22 + x} {y + 4} {22 + x * 0.9} {y + 27}", 10), YELLOW, 2, line=1.5, sun=0)
               for y in (-104, -120) for x in (-18, 20, -6, 8)]
    return [trunk(130, 20, OLIVE), fronds(leaves, 40, [LIME, GREEN, GREEN, LIME, LIME], 0.08), bananas]


def wisteria():
    def raceme(x, y):
        return solid(scalloped([(x - 10, y), (x + 10, y), (x + 9, y + 16), (x + 6, y + 31), (x + 3, y + 45),
                                (x - 3, y + 45), (x - 6, y + 31), (x - 9, y + 16)]), LAVENDER, 5, sun=30)

    return [trunk(150, 20, DRY_WOOD, [("M0 -60Q-16 -110 -26 -160", 12)]),
            [raceme(x, -160 + x % 3 * 6) for x in (-83, -58, -32, 34, 59, 84)],
            crown(PURPLE, (0, -200, 54, 26), (-52, -170, 44, 22), (52, -170, 44, 22), (0, -166, 32, 19))]


def mountain_pine():
    stem = [limb("M-4 -70Q-36 -74 -66 -100", 13, 7), limb("M26 -108Q54 -104 80 -124", 12, 7),
            limb("M-10 -22C-50 -70 70 -96 6 -170", 30, 10)]
    return [wood(stem), boulder("M-62 0L-54 -22L-22 -34L24 -30L52 -18L62 0", (-12, -16), STONE),
            crown(PINE, (-68, -110, 36, 14), (78, -134, 36, 14), (-14, -172, 42, 15), (14, -190, 36, 15))]


def giant_mushroom():
    spots = [ellipse(x, y, r, r * 0.7, ICE.light, 0)
             for x, y, r in ((-52, -158, 12), (-14, -188, 14), (36, -176, 11), (4, -154, 9), (62, -150, 8))]
    gills = stroke("".join(segment((x * 0.3, -122), (x, -136)) for x in range(-70, 71, 20)), PURPLE.shade, 1.4)
    return [ellipse(0, -134, 84, 17, LAVENDER.base), gills, trunk(126, 32, CREAM),
            solid("M-14 -104H14L26 -82Q14 -74 8 -82Q0 -72 -8 -82Q-16 -74 -26 -82Z", CREAM, 3),
            solid(symmetric("M0 -212C50 -212 88 -174 92 -140Q92 -130 70 -134Q30 -140 0 -138"), BLUE, 9, spots)]


def mangrove():
    roots = [limb(f"M0 -92Q{x} -84 {x} -6", 12, 8) for x in (-62, 62, -36, 36, -10, 12)]
    return [wood(roots + [limb("M0 -110Q-30 -120 -44 -156", 12, 8), limb("M0 -110Q30 -120 44 -156", 12, 8),
                          limb("M0 -84Q-4 -120 2 -170", 24, 14)], COCOA), mound(78, OLIVE, 15),
            crown(TEAL, (0, -196, 50, 28), (-50, -166, 38, 24), (50, -166, 38, 24))]


def blades(tips, width, tones):
    return [solid(frond(f"M{x * 0.45} -6Q{x * 0.5} {y * 0.7} {x} {y}", width), tone, 2, sun=10)
            for (x, y), tone in zip(tips, tones * len(tips))]


def stalk(x, y):
    return tube(f"M{x * 0.6} -8Q{x * 0.7} {y / 2} {x} {y}", GREEN, 4)


def tuft():
    return [blades([(-34, -32), (35, -34), (-22, -50), (22, -54), (0, -60)], 11, [GREEN]),
            blades([(-14, -36), (15, -34), (1, -40)], 11, [LIME]), mound(28, COCOA, 10)]


def berry_bush():
    berries = [ball(x + dx, y + dy, 3.6, RED, 1.2) for x, y in ((-30, -24), (-4, -50), (26, -30))
               for dx, dy in ((-3, 0), (4, 1), (0, 6))]
    return [crown(GREEN, (0, -42, 28, 20), (-23, -22, 21, 16), (23, -22, 21, 16), (0, -19, 17, 13)), berries,
            mound(42, COCOA, 9)]


def daisies():
    heads = [(-22, -40), (2, -58), (23, -36)]
    return [[stalk(*head) for head in heads], blades([(-30, -20), (31, -18), (8, -30)], 10, [GREEN]),
            [flower(*head, 14, WHITE, petals=9) for head in heads], mound(29, COCOA, 10)]


def toadstool(x, height, half, tone):
    spots = [ellipse(x + half * dx, -height - half * dy, half * r, half * r * 0.75, CREAM.light, 0)
             for dx, dy, r in ((-0.5, 0.3, 0.17), (0.05, 0.62, 0.19), (0.52, 0.28, 0.14))]
    cap = symmetric(f"M0 {-half}Q{half * 0.9} {-half} {half} -2Q{half} 3 0 3")
    return [post(slab(x - half * 0.3, -height, half * 0.6, height - 2, 3), CREAM, 2),
            solid(placed(cap, x, -height), tone, 3, spots)]


def toadstools():
    return [toadstool(-8, 34, 25, RED), toadstool(20, 18, 14, RED), mound(32, GREEN, 10)]


def fern():
    leaves = ["M0 -6Q-4 -50 6 -72", "M0 -6Q-14 -62 -38 -56", "M0 -6Q18 -62 42 -52", "M0 -6Q-24 -44 -50 -22",
              "M0 -6Q26 -42 52 -20"]
    return [fronds(leaves, 19, [GREEN, PINE, PINE, GREEN, GREEN], 0.6), mound(32, COCOA, 11)]


def tulips():
    heads = [(-20, -42, YELLOW), (0, -56, RED), (20, -40, PINK)]
    cup = symmetric("M0 -19L4 -12L10 -18Q14 3 0 3")
    return [[stalk(x, y) for x, y, _ in heads], blades([(-32, -28), (32, -26), (-8, -34), (9, -32)], 11, [PINE, GREEN]),
            [post(placed(cup, x, y, x / 2), tone, 3) for x, y, tone in heads], mound(28, COCOA, 10)]


def sunflower():
    seeds = [circle(*polar(0, -84, 1.9 * i ** 0.5, 137.5 * i), 0.9, WOOD.light, 0) for i in range(1, 24)]
    return [stalk(0, -80), fronds(["M0 -24Q-14 -46 -32 -38", "M0 -32Q16 -54 32 -44"], 17, [GREEN]),
            [flat(placed(LEAF, 0, -84, turn, 2.7), YELLOW[turn // 30 % 2], 1.4)
             for start in (30, 0) for turn in range(start, 360, 60)],
            circle(0, -84, 12, BARK.shade, 1.5), seeds, mound(30, COCOA, 12)]


def reeds():
    heads = [(-15, -76), (2, -94), (18, -68)]
    return [blades([(-32, -56), (33, -50)], 10, [OLIVE]), [stalk(x, y - 6) for x, y in heads],
            [post(placed(slab(-5.5, 0, 11, 27, 5.5), x, y, x / 3), BARK, 2) for x, y in heads],
            blades([(-16, -42), (12, -38)], 10, [LIME]), mound(30, BLUE, 10)]


def prickly_pear():
    pads = [(-19, -48, -30, 0.8), (18, -52, 25, 0.9), (0, -24, 0, 1.15)]
    return [[solid(placed(oval(0, 0, 14, 18), *pad), GREEN, 4, sun=50,
                   marks=[circle(x, y, 1.1, CREAM.light, 0)
                          for x, y in placed([(-6, -7), (4, -10), (0, 0), (7, 2), (-6, 6)], *pad)]) for pad in pads],
            flower(25, -67, 9, PINK), ball(-26, -62, 5, RED), mound(30, SAND, 11)]


def pumpkin():
    ribs = [solid(oval(x, -27, rx, 21), ORANGE, 4, line=1.6)
            for x, rx in ((-17, 14), (17, 14), (-8, 12), (8, 12), (0, 8))]
    return [tube("M0 -44Q0 -54 7 -57", OLIVE, 5), ribs, fronds(["M-2 -47Q-14 -60 -28 -50"], 15, [GREEN], 0.3),
            mound(36, GREEN, 11)]


def boulder(d, peak, tone):
    """A rock cut into facets that meet around `peak`, each toned by the way it faces."""
    corners = trace(d)
    top = [mix(corner, peak, 0.5) for corner in corners]

    def colour(a, b):
        run, drop = b[0] - a[0], b[1] - a[1]
        return tone.light if run > 0 and drop < run * 0.4 else tone.base if drop < 0 else tone.shade

    facets = [flat([a, b, d, c], colour(a, b)) for (a, b), (c, d) in zip(edges(corners), edges(top))]
    return [flat(corners, tone.base), facets, stroke(segment(top[0], top[1]), tone.shade, 1), flat(corners, "none", 2)]


def crystal(x, turn, length, half, tone):
    def face(d, colour, line=0):
        return flat(placed(trace(d), x, -8, turn), colour, line)

    neck = half * 1.4 - length
    body = f"M{-half * 0.7} 0L{-half} {neck}L0 {-length}L{half} {neck}L{half * 0.7} 0"
    return [face(body, tone.base),
            face(f"M{-half * 0.7} 0L{-half} {neck}L0 {-length}L{-half * 0.4} {neck + 2}V0", tone.light),
            face(f"M{half * 0.7} 0L{half} {neck}L0 {-length}L{half * 0.4} {neck + 2}V0", tone.shade),
            face(body, "none", 2)]


def grey_boulder():
    return [boulder("M-46 0L-50 -26L-28 -58L12 -64L42 -42L52 -14L44 0", (-6, -34), STONE),
            stroke("M12 -63L8 -50L15 -43L11 -34", INK, 1.4),
            boulder("M24 0L28 -16L46 -21L59 -10L58 0", (42, -9), STONE)]


def mossy_rock():
    moss = trace("M-37 -26Q-30 -50 -2 -50Q28 -50 37 -24") + scalloped([(37, -24), (20, -29), (4, -25), (-16, -31),
                                                                         (-37, -26)], 0.5)[:28]
    return [solid("M-38 0Q-48 -44 -2 -47Q46 -46 40 0Z", STONE, 8, stroke("M-20 -12H-14M12 -10L20 -13", STONE.shade, 2)),
            solid(moss, LIME, 4), flower(-10, -40, 5, WHITE, line=0), flower(14, -37, 4, WHITE, line=0)]


def cairn():
    return [solid(slab(x - half, y, 2 * half, height, height * 0.48), tone, 4)
            for x, y, half, height, tone in ((0, -22, 36, 22, IRON), (2, -41, 27, 20, PALE_STONE),
                                             (-2, -57, 20, 17, TAN), (1, -71, 12, 15, STEEL))]


def rune_stone():
    rune = "M-3 -88V-58M-3 -82L9 -74L-3 -66M-9 -46L0 -52L9 -46L0 -38L-9 -46M0 -38V-24"
    return [boulder("M-28 0L-24 -84L-8 -112L18 -102L26 -60L29 0", (0, -56), IRON), stroke(rune, TEAL.shade, 5),
            stroke(rune, TEAL.light, 2.2), mound(38, GREEN, 11)]


def amethyst():
    return [[crystal(*shard, PURPLE) for shard in ((-12, -38, 46, 9), (12, 34, 52, 10), (0, -4, 74, 13))],
            boulder("M-34 0L-28 -14L-6 -19L24 -16L35 0", (0, -8), IRON)]


def ice_spikes():
    return [[boulder(f"M{x - half} 0L{x - half * 0.5} {-height * 0.6}L{x + 2} {-height}"
                     f"L{x + half * 0.6} {-height * 0.5}L{x + half} 0", (x, -height * 0.4), ICE)
             for x, half, height in ((0, 19, 92), (-22, 14, 54), (22, 14, 64))], mound(42, WHITE, 12)]


def desert_arch():
    bands = stroke("M-46 -18H-30M30 -16H50M-42 -36H-26M28 -34H44M-34 -60H-8M6 -64H34", ORANGE.light, 2.4)
    return solid("M-56 0L-46 -32L-48 -56L-34 -74L4 -78L42 -70L50 -48L48 -30L60 0"
                 "H20L24 -26Q18 -50 -2 -50Q-22 -48 -22 -26L-18 0Z", BRICK, 7, bands, sun=60)


def volcanic_rock():
    veins = "M-2 -54L-6 -38L4 -26L-2 -12L2 -3M-6 -38L-22 -28L-27 -12M4 -26L20 -22L28 -8"
    return [boulder("M-42 0L-38 -28L-16 -56L10 -58L32 -36L43 0", (-4, -28), COAL), stroke(veins, RED.base, 5),
            stroke(veins, YELLOW.base, 2)]


def geode():
    return [boulder("M-28 0L-38 -24L-28 -54L0 -66L28 -56L39 -28L29 0", (0, -32), COCOA),
            ellipse(0, -33, 26, 24, CREAM.base, 1.5), ellipse(0, -33, 22, 20, TEAL.shade, 0),
            flat(star(0, -33, 20, 13, 12), TEAL.light), flat(star(0, -33, 14, 8, 9), TEAL.base),
            flat(star(0, -33, 8, 4, 6), NAVY.shade), flat(star(-13, -45, 7, 1.7, 4), WHITE.light)]


def fossil():
    spiral = [polar(0, -31, 1 + turn / 45, turn) for turn in range(0, 901, 15)]
    ribs = [segment(polar(0, -31, max(1, turn / 45 - 7), turn), polar(0, -31, 1 + turn / 45, turn))
            for turn in range(240, 901, 30)]
    return [boulder("M-38 0L-41 -36L-24 -62L22 -64L40 -42L39 0", (0, -32), SAND), flat(spiral[-25:], CREAM.light),
            stroke("".join(ribs), SAND.shade, 1.3),
            stroke("".join(map(segment, spiral, spiral[1:])) + ribs[-1], BARK.base, 2)]


def basalt():
    def column(x, height):
        top = placed(trace("M-10 0L-5 -5H5L10 0L5 5H-5"), x, -height)
        return [post(slab(x - 10, -height, 20, height), IRON, 4), flat(top, STEEL.base, 2),
                stroke(f"M{x - 9} {-height * 0.45}L{x + 2} {2 - height * 0.45}", INK, 1.2)]

    return [column(*place) for place in ((-20, 58), (0, 80), (20, 64), (-32, 28), (-10, 40), (12, 22), (33, 36))]


TREES = [oak, spruce, birch, palm, apple_tree, cherry_tree, willow, maple, cypress, baobab, acacia, dead_tree, saguaro,
         snowy_fir, bamboo, redwood, topiary, banana_tree, wisteria, mountain_pine, giant_mushroom, mangrove]
PLANTS = [tuft, berry_bush, daisies, toadstools, fern, tulips, sunflower, reeds, prickly_pear, pumpkin]
STONES = [grey_boulder, mossy_rock, cairn, rune_stone, amethyst, ice_spikes, desert_arch, volcanic_rock, geode, fossil,
          basalt]


def draw():
    for kind, pictures in (("Tree", TREES), ("Grass", PLANTS), ("Stone", STONES)):
        for number, picture in enumerate(pictures, 1):
            save_item(f"{kind}{number}", picture())
