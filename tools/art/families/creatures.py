"""Ragdolls: animals, monsters and a robot."""

from ._clothes import *
from ._faces import *
from ._rig import *


def sunny():
    head = [solid(burst(0, -1, 21, 21, 12, 10), ORANGE, gloss=False), ball(0, 0, 21, YELLOW),
            at(-3, -2, [happy_eyes(), blush(RED.light), laugh(8)])]
    rainbow = [stroke(f"M{5 - r} 7C{5 - r} {7 - r * 1.4:.1f} {5 + r} {7 - r * 1.4:.1f} {5 + r} 7", tone.base, 2.2)
               for r, tone in ((8, RED), (5.8, WHITE), (3.6, BLUE))]
    return figure(head, trunk(YELLOW, WHITE, neck=YELLOW, marks=rainbow), arm(YELLOW, YELLOW, cuff=ORANGE),
                  leg(YELLOW, shoe(ORANGE, WHITE), shorts=WHITE))


def drizzle():
    drop = "M-6 -39C6 -32 23 -16 23 2C23 15 13 22 0 22C-13 22 -22 14 -22 1C-22 -14 -6 -22 -6 -39Z"
    head = [solid(drop, BLUE, stroke("M-15 -2Q-14 -10 -9 -15", BLUE.light, 3), gloss=False), eyes(1, pupil=0.68),
            brows("worried", NAVY.base), blush(ICE.base), mouth(ellipse(9, 14, 3, 2.6, NAVY.shade, 1.3), 1.5, 11.5, 0.85)]
    bubbles = dots(BLUE.light, 1.8, (8, 11), (-2, 9))
    return figure(head, trunk(BLUE, BLUE, PLUMP, neck=BLUE, belly=bubbles,
                              marks=solid(cloud(5, 2, 7, 4, 7, 3.5), WHITE, line=1.3, gloss=False)),
                  arm(BLUE, BLUE, upper=circle(1, -4, 1.8, BLUE.light, 0)), leg(BLUE, shoe(YELLOW, COAL), boot=YELLOW))


def frog():
    def bulge(x, y):
        return [ball(x, y, 10, GREEN), eye(x + 1, y, 6)]

    spots = dots(GREEN.shade, 2.2, (-15, -4), (-10, 2), (-17, 5))
    head = [bulge(15, -17), solid(oval(2, 3, 26, 18.5), GREEN, [ellipse(8, 14, 15, 6.5, LIME.light, 0), spots]),
            bulge(-3, -17), mouth(stroke("M-6 5Q10 16 27 4M-8 7L-5 3", INK, 1.9), -1, 5, 1.4), dots(INK, 0.9, (13, -2), (18, -2))]
    flipper = solid("M-10 3V-3Q-9 -8 -3 -7Q2 -2 16 -4L14 -0.5L18 3Z", GREEN, gloss=False)
    return figure(head, trunk(GREEN, GREEN, neck=GREEN, over=bow(6, -9, RED.base, 1.1), **tummy(LIME.light)),
                  arm(GREEN, LIME, SLIM), leg(GREEN, flipper, upper=dots(GREEN.shade, 2.2, (2, -6), (-1, 1), (2, 7))))


def bear():
    def round_ear(x, y):
        return [ball(x, y, 8, BARK), circle(x + 0.5, y, 4, SAND.base, 0)]

    head = [round_ear(14, -19), solid(oval(0, 0, 23, 21.5), BARK), round_ear(-14, -18), beads(-4),
            solid(oval(11, 9, 12, 9), SAND, line=1.6, gloss=False), ellipse(13, 5, 4.4, 3, INK, 0),
            mouth(stroke("M13 7V11M6 11Q9 15 13 11Q16 14.5 19 11", INK, 1.5), 6.5, 9.5, 0.75)]
    return figure(head, trunk(BARK, BARK, PLUMP, neck=BARK, over=scarf(GREEN), tail=ball(-16, -1, 5, BARK),
                              **tummy(SAND.base, PLUMP)),
                  arm(BARK, build=PLUMP, fist=paw(BARK)), leg(BARK, bare_foot(BARK, CREAM), BURLY))


def eyeball():
    veins = stroke("M-21 -3l6 1l3 -4M-15 -2l3 4M-14 15l4 -5l5 1M-10 10l-1 -4", RED.light, 1.2)
    # Hurt, its lid comes down and the pupil shrinks to a pinpoint; dead, the pupil is a cross.
    lid = {"calm": "M-23 -3C-22 -29 19 -29 22 -8Q2 -16 -23 -3Z", "hurt": "M-23 5C-22 -29 19 -29 22 0Q2 -6 -23 5Z",
           "dead": "M-23 -1C-22 -29 19 -29 22 -5Q2 -12 -23 -1Z"}[mood()]
    pupil = {"calm": [circle(9, 2, 6, INK, 0), circle(12, -2, 2.8, WHITE.light, 0)],
             "hurt": [circle(9, 4, 2.6, INK, 0), stroke("M-2 10Q8 14 18 9", RED.base, 1.3)],
             "dead": cross(8, 3, 8, INK, 3)}[mood()]
    head = [solid(oval(0, 0, 23, 22.5), WHITE, veins), ball(8, 2, 12, TEAL, 1.6), pupil,
            stroke("M-8 -22L-11 -29M3 -23V-31M13 -19L17 -26"), solid(lid, WINE, gloss=False)]
    cape = solid("M-6 -14L-28 -27L-21 -8Q-29 10 -31 30L-22 25L-13 30L-12 10Z", RED, gloss=False)
    return figure(head, trunk(WINE, COAL, SLIM, neck=WINE, back=cape, belt=COAL.base,
                              marks=[lapels(WHITE.base, WINE.shade), bow(7, -8, TEAL.base)]),
                  arm(WINE, WHITE, SLIM, cuff=WHITE), leg(COAL, shoe(WINE), SLIM, cuff=WHITE))


def rabbit():
    def long_ear(x, turn):
        return at(x, -15, [solid(oval(0, -15, 7, 17), WHITE, gloss=False), ellipse(0.5, -15, 3, 11, PINK.base, 0)],
                  turn)

    head = [long_ear(8, 14), long_ear(-9, -24), solid(oval(1, 1, 22.5, 20.5), WHITE), beads(-2), blush(),
            mouth([rect(7.5, 11, 7, 7, WHITE.light, 1.5, 1.3), stroke("M11 7V17M4 10Q8 14 11 10Q15 14 18 10", INK, 1.3)],
                  3, 9.5, 0.9),
            path("M7.5 4H14.5L11 8Z", PINK.shade, 1.2), stroke("M20 6L29 4M20 9L29 10M-4 5L-13 3M-4 8L-13 10", INK, 1)]
    carrot = [leaf(8, -2, -100, 0.5), leaf(8, -2, -55, 0.5), path("M4.5 -2H11.5L7 13Z", ORANGE.base, 1.3)]
    return figure(head, trunk(LIME, PINK, neck=WHITE, marks=carrot, tail=solid(cloud(-17, -1, 7, 7, 8, 4), WHITE)),
                  arm(WHITE, WHITE, sleeve=LIME),
                  leg(WHITE, [solid(slab(-11, -7, 29, 10, 5), WHITE, gloss=False), stroke("M10 0V3M14 0V3", INK, 1)],
                      shorts=PINK))


def robot():
    def joint(y):
        return [circle(0, y, 5, IRON.base, 1.6), circle(0, y, 1.8, YELLOW.base, 0)]

    lamp = STONE if mood() == "dead" else YELLOW
    lamps = [[circle(x, -3, r, COAL.base, 1.5), ball(x, -3, r - 1.8, lamp, 0)] for x, r in ((15, 5), (2, 6.5))]
    lamps += feelings((15, -3, 3.6), (2, -3, 4.6))
    head = [cord("M-1 -20L-4 -25L2 -28L-1 -32", STEEL.base, 1), ball(-1, -34, 3.6, RED, 1.6),
            solid("M-20 21V-2C-20 -28 22 -28 22 -2V21Z", STEEL), lamps,
            solid(slab(-8, 9, 33, 13, 3), TEAL, gloss=False),
            gritted(11), ball(-14, 5, 6, RED), stroke("M-17 5H-11", INK, 1.4)]
    key = [cord("M-12 0H-24", YELLOW.shade), [[ball(-27, y, 6, YELLOW), circle(-27, y, 2, INK, 0)] for y in (-5, 5)]]
    dial = [circle(7, 1, 6.5, CREAM.base, 1.5), stroke("M7 2L10.5 -2.5", RED.base, 1.6),
            dots(STEEL.light, 1, (-9, 11), (-2, 11), (5, 11), (12, 11))]
    pincer = [cord("M-3 7Q-9 -1 0 -3Q9 -1 3 7", RED.base, 3.2), circle(0, -4, 3, IRON.base, 1.5)]
    return figure(head, trunk(TEAL, IRON, BURLY, neck=IRON, back=key, marks=dial,
                              belly=[rect(0, -3, 12, 8, COAL.base, 2, 1.2),
                                     stroke("M2 1h2l1 -2l2 4l1 -2h2", LIME.base, 1)]),
                  arm(STEEL, build=SLIM, stripes=STEEL.shade, upper=joint(-11), lower=joint(-10), fist=pincer),
                  leg(STEEL, shoe(TEAL, IRON), SLIM, stripes=STEEL.shade, boot=TEAL, lower=joint(-13)))


def yeti():
    head = [solid(burst(-1, -2, 23, 22, 17, 5.5), WHITE), solid(slab(-7, -10, 30, 29, 11), ICE, line=1.6, gloss=False),
            eyes(-1), brows("cross", NAVY.base, 3), ellipse(9.5, 5.5, 3.4, 2, NAVY.base, 0),
            mouth([rect(-1, 9.5, 20, 7, NAVY.shade, 3.5, 1.4), teeth(0.5, 16, 1, 5, -8), teeth(13, 16, 1, 5, -8)],
                  0, 9.5, 1.05)]
    return figure(head, trunk(WHITE, WHITE, BURLY, neck=WHITE, back=solid(burst(-1, -5, 20, 10, 14, 5), WHITE),
                              **tummy(ICE.base, BURLY)),
                  furry(WHITE, ICE, at(1, -0.6, bare_foot(ICE), size=1.2), BURLY))


def tangerine():
    peel = dots(ORANGE.shade, 0.9, (-15, 3), (-11, 8), (-16, 9), (-9, 14), (-10, 1))
    head = [cord("M0 -20L2 -27", BARK.base, 2), leaf(1, -25, -160, 1.2), solid(oval(0, 0, 25, 21.5), ORANGE, peel),
            solid("M-22 -14Q0 -18 22 -14L24.5 -7Q0 -11 -24.5 -7Z", TEAL, gloss=False), eye(2.5, 1, 4.9),
            calm(stroke("M19 -1L13 2L19 4")), feelings((15.5, 1.5, 4)), laugh(9.5)]
    note = [stroke("M5 6V-3L11 -5V4", INK, 1.6), dots(INK, 2.2, (3.5, 6), (9.5, 4))]
    return figure(head, trunk(WHITE, PURPLE, SLIM, neck=ORANGE, marks=note, belt=TEAL.base),
                  arm(ORANGE, ORANGE, SLIM, cuff=TEAL),
                  leg(ORANGE, shoe(WHITE, PINK), SLIM, shorts=PURPLE, boot=PINK, cuff=PINK))


def moth():
    def feeler(x, turn):
        barbs = stroke("M-3 -10L0 -8L3 -10M-3 -15L0 -13L3 -15M0 -4V-19", WOOD.shade, 1)
        return at(x, -20, [stroke("M0 0V-6"), path(oval(0, -13, 4.6, 9), YELLOW.light, 1.6), barbs], turn)

    head = [feeler(-6, -28), feeler(7, 26), solid(burst(0, -1, 18, 20, 20, 4), PINK), eye(14, -1, 5.5, pupil=0.75),
            eye(1, -1, 7, pupil=0.75), smile(10), calm(teeth(6.5, 13.2, 1, 4, 3.5))]
    wings = [solid("M-8 2C-34 2 -36 32 -20 30Q-10 24 -8 2Z", PINK),
             solid("M-8 -2C-24 -34 -50 -16 -36 4Q-24 12 -8 -2Z", YELLOW, circle(-30, -6, 4.5, PINK.shade, 1.2))]
    lanky = Build(11, 9, 10, 0.72)
    return figure(head, trunk(PINK, PINK, lanky, neck=PINK, back=wings, stripes=PINK.light,
                              over=solid(burst(0, -12, 13, 5, 12, 4), CREAM, gloss=False)),
                  furry(PINK, CREAM, bare_foot(CREAM), lanky))


def porcupine():
    def quills(x, y, rx, ry):
        return [path(burst(x, y, rx, ry, 15, 14), CREAM.base, 1.7), path(burst(x, y, rx, ry, 15, 6), COAL.light, 1.2)]

    head = [quills(-7, -5, 16, 15), solid("M0 -19Q14 -19 19 -4L31 4Q26 21 2 21C-24 21 -24 -19 0 -19Z", WOOD),
            ball(30, 4, 3.6, COAL, 1.4), ball(-11, -8, 5, SAND, 1.5), eyes(-4), brows("cross", y=-4),
            mouth([rect(14, 13, 6, 6, WHITE.light, 1, 1.2), stroke("M3 9Q12 16 24 11", INK, 1.7)], 5, 9.5, 1.1)]
    target = [circle(6, 3, 7, WHITE.base, 1.3), stroke(oval(6, 3, 4.4, 4.4), RED.base, 1.7),
              circle(6, 3, 1.6, RED.base, 0)]
    return figure(head, trunk(PINE, WOOD, neck=WOOD, back=quills(-15, -2, 8, 6), marks=target, belt=BARK.base),
                  arm(WOOD, sleeve=PINE, fist=paw(BARK)), leg(WOOD, bare_foot(BARK, CREAM), upper=tufts(WOOD, (0, 0))))


def plum():
    head = [cord("M0 -18Q-1 -26 5 -29", PINE.base),
            solid("M0 -21C16 -21 27 0 27 9C27 25 -26 25 -26 9C-26 0 -16 -21 0 -21Z", PURPLE),
            solid("M0 -24L17 -13L7 -14L3 -8L-4 -14L-17 -10Q-12 -22 0 -24Z", LIME, gloss=False), happy_eyes(),
            at(-4, 0, blush()), at(27, -1, blush()), laugh(8)]
    round_build = Build(16, 21, 18, 1.25)
    return figure(head, trunk(PURPLE, PURPLE, round_build, neck=PURPLE, **tummy(PURPLE.light, round_build),
                              over=path("M-5 -14H15L8 3Z", WHITE.base, 1.5)),
                  arm(PURPLE, PURPLE, round_build), leg(PURPLE, shoe(LIME), round_build, cuff=LIME))


def bull():
    head = [mirrored(at(16, -13, horn())), leaf(-17, -4, 165, 0.9, BRICK), skull(BRICK, JAW),
            solid(cloud(1, -21, 9, 4, 7, 4), COAL, gloss=False), eyes(-4, pupil=0.4), brows("cross", width=3, y=-4),
            solid(slab(-4, 3, 31, 19, 9), SAND), dots(INK, 1.9, (8, 10), (19, 10)),
            mouth(stroke("M-1 14Q2 18 7 17.5", INK, 1.5), 9, 12.5, 0.55),
            cord("M10 12C6 24 21 24 17 12", YELLOW.base, 1.3)]
    huge = Build(20, 15, 14, 1.42)
    singlet = [path("M-15 15.6Q-6 6 -5 -14H0Q5 6 12 -13L15 -12V15.6Z", NAVY.base, 0), star(6, 7, 6)]
    return figure(head, trunk(BRICK, NAVY, huge, neck=BRICK, marks=singlet,
                              tail=[cord("M-10 -3Q-24 -2 -24 12", BRICK.base, 2), ball(-24, 15, 4, COAL)]),
                  {"Abdomen": abdomen(NAVY, huge, belt=YELLOW.shade)},
                  arm(BRICK, BRICK, huge, cuff=WHITE, upper=stroke("M2 -5Q7 1 2 7", BRICK.shade, 1.6)),
                  leg(BRICK, shoe(COAL), BURLY, shorts=NAVY, boot=RED))


def cactus():
    def spines(*places):
        return stroke("".join(f"M{x - 1.5} {y - 2}l1.5 2l1.5 -2" for x, y in places), CREAM.light, 1)

    ribs = [stroke("M-9 -22Q-13 0 -10 17", PINE.shade, 1.3), spines((-15, -6), (-15, 8), (-3, -14), (10, -15))]
    head = [stroke("M-19 -10L-25 -13M-20 4H-26M20 -12L25 -15M21 4H26", INK, 1.4),
            solid(slab(-20, -26, 41, 47, 17), PINE, ribs), solid(cloud(2, -28, 8, 5, 6, 6), PINK, gloss=False),
            circle(2, -28, 3, YELLOW.base, 1.2), shades(WINE.base, YELLOW.base), laugh(9)]
    guitar = at(-20, 16, [rect(-2.5, -44, 5, 36, BARK.base, 0, 1.6), rect(-4.5, -51, 9, 10, WOOD.base, 2, 1.6),
                          solid("M0 -15C12 -15 6 -5 10 -1C19 16 -19 16 -10 -1C-6 -5 -12 -15 0 -15Z", ORANGE),
                          circle(0, -4, 3.6, INK, 0)], -18)
    return figure(head, trunk(YELLOW, WINE, neck=PINE, back=guitar, stripes=RED.base, belt=BARK.base,
                              over=cord("M11 -12L-12 12", BARK.base, 2.6)),
                  arm(PINE, PINE, PLUMP, upper=spines((1, -7), (0, 4)), lower=spines((1, -2), (0, 6))),
                  leg(WINE, shoe(WOOD), boot=WOOD, upper=dots(YELLOW.base, 1.2, (1, -6), (1, 1), (1, 8))))


def shark():
    jaw = path("M-8 21Q-6 6 6 3L32 -3Q29 21 4 21Z", WHITE.base, 0)
    head = [solid("M-16 -12Q-20 -28 -22 -36Q-4 -33 4 -18Z", STEEL, gloss=False),
            solid("M-21 0C-21 -26 18 -27 34 -5C31 10 22 21 2 21C-12 21 -21 14 -21 0Z", STEEL, jaw),
            path("M1 5Q16 7 29 3Q24 17 13 17Q4 16 1 5Z", WINE.shade, 1.5), teeth(3, 5.6, 5, 4.8, 4.4),
            teeth(8, 15.8, 3, 4.2, -3.6), eye(7, -7, 5), stroke("M1 -14L13 -11M24 -7l2 1"),
            stroke("M-14 -2q-2 5 0 10M-9.5 -2q-2 5 0 10", IRON.base, 1.4)]
    fin = solid("M-8 -8Q-20 -3 -26 -8L-33 -17Q-36 -6 -31 1Q-35 8 -32 15L-25 7Q-16 9 -8 5Z", STEEL, gloss=False)
    flowers = [star(x, y, 3.4, YELLOW.light, 0) for x, y in ((2, -10), (-2, -1))]
    return figure(head, trunk(STEEL, RED, BURLY, neck=STEEL, tail=fin, **tummy(WHITE.base, BURLY),
                              over=[stroke("M-2 -14L8 0L13 -13", RED.base, 1.4), ball(8, 2, 3, ORANGE, 1.3)]),
                  arm(STEEL, STEEL, PLUMP), leg(STEEL, bare_foot(STEEL), PLUMP, shorts=RED, upper=flowers))


def angler():
    def glow(*places):
        return dots(TEAL.light, 1.4, *places)

    head = [cord("M-2 -19C-2 -40 24 -40 28 -28", NAVY.light, 1.4),
            group(circle(29, -23, 9, YELLOW.light, 0), opacity=0.4),
            ball(29, -23, 5, YELLOW, 1.6),
            solid("M-14 -12L-33 -16L-28 -5L-35 2L-27 6L-30 16L-14 12Z", TEAL, gloss=False),
            solid(oval(0, 0, 23, 21.5), NAVY, glow((-14, -6), (-16, 1), (-13, 7))), eyes(-8, LIME.light, 0.3, LIME.light),
            path("M-6 5Q10 -1 24 2L26 14H0Z", INK), teeth(1, 2.5, 4, 5.4, 5), teeth(-2, 13.5, 5, 5.8, -8),
            solid("M-8 7Q2 15 29 11Q27 23 6 22Q-6 20 -8 7Z", NAVY, gloss=False)]
    spine = solid("M-10 -12L-27 -10L-21 -2L-28 5L-20 8L-24 17L-10 14Z", TEAL, gloss=False)
    return figure(head, trunk(NAVY, NAVY, PLUMP, neck=NAVY, back=spine, **tummy(TEAL.shade, PLUMP)),
                  arm(NAVY, upper=glow((1, -7), (1, 0), (1, 7)), lower=glow((1, -3), (1, 3)), fist=paw(TEAL)),
                  leg(NAVY, bare_foot(TEAL, CREAM), upper=glow((1, -6), (1, 2), (1, 9)), lower=glow((1, -5), (1, 2))))


def draw():
    save_figures({
        "Yellow": sunny, "Blue": drizzle, "Green": frog, "Brown": bear, "Eye": eyeball, "Rabbit": rabbit,
        "Robot": robot, "Yeti": yeti, "Tangerbop": tangerine, "Lankfuzz": moth, "Quillatoss": porcupine,
        "Purplump": plum, "Brawnzo": bull, "Strumbo": cactus, "Sharky": shark, "Morvendip": angler,
    })
