"""Ragdolls: the test dummy and the people of the town."""

from ._clothes import *
from ._faces import *
from ._rig import *


def dummy():
    def marker(x, y, r):
        quarters = "M0 0H5Q4.6 -4.6 0 -5V5Q-4.6 4.6 -5 0Z"
        return at(x, y, [circle(0, 0, 5, YELLOW.base, 1.2), path(quarters, INK, 0)], size=r / 5)

    def pin(y):
        return circle(0, y, 2.3, STEEL.base, 1.2)

    head = [skull(CREAM), marker(-11, -3, 5.6), beads(), brows(colour=SAND.shade), blush(ORANGE.light), smile(10)]
    ribs = stroke("M-13 -4H13M-13 2H13", CREAM.shade, 1.6)
    return figure(head, trunk(CREAM, ORANGE, neck=IRON, marks=marker(7, 2, 5), belly=ribs),
                  arm(CREAM, CREAM, cuff=ORANGE, upper=pin(-11), lower=pin(-10)),
                  leg(CREAM, shoe(ORANGE), shorts=ORANGE, lower=pin(-13)))


def friend():
    cap = group(ball_cap(TEAL, YELLOW), "scale(-1 1)")
    head = [skull(COCOA), back_hair(COAL), ear(COCOA), eyes(), nose(COCOA), laugh(), at(0, -1, cap)]
    hood = solid(oval(-9, -13, 12, 7), ORANGE)
    return figure(head, trunk(ORANGE, BLUE, neck=COCOA, back=hood, marks=heart(6, 2, 1.2, WHITE.base),
                              belly=path("M0 -3H10L12 5H-3Z", ORANGE.shade, 1.2)),
                  arm(ORANGE, COCOA, cuff=ORANGE), leg(COCOA, shoe(TEAL, WHITE), shorts=BLUE, cuff=WHITE))


def office_guy():
    head = [skull(SKIN), short_hair(BARK), ear(SKIN), stroke("M0 8Q3 9.5 6 8", SKIN.shade, 1.3), glasses(),
            nose(SKIN), mouth(stroke("M4 15Q7 13 9 15Q11 16.5 14 14.5", INK, 1.7), 1, 12), cord("M-22 2L-9 -6", YELLOW.base, 1.8)]
    return figure(head, trunk(WHITE, IRON, belt=BARK.shade, marks=[collar(WHITE.light), tie(RED.base)]),
                  arm(SKIN, sleeve=WHITE,
                      lower=[rect(-5, 4, 10, 3, COAL.base, 1, 1), circle(0, 5.5, 2.6, ICE.base, 1)]),
                  leg(IRON, shoe(BARK)))


def soldier():
    def camouflage(*places):
        return [ellipse(x, y, 3, 2.1, OLIVE.shade, 0) for x, y in places]

    head = [skull(TAN, JAW, stubble()), ear(TAN), eyes(1), brows("cross", y=1), nose(TAN), frown(16),
            stroke("M-6 8H2M-5 11H1", PINE.shade, 1.6), stroke("M-10 -4Q-9 14 -1 21", BARK.shade), army_helmet(OLIVE)]
    pack = [solid(slab(-27, -9, 16, 24, 4), SAND), ball(-20, -13, 5.5, PINE)]
    vest = [cord("M6 -14V4", SAND.shade), pocket(-3, 4, SAND), pocket(6, 4, SAND), camouflage((-7, -4), (12, -4))]
    return figure(head, trunk(OLIVE, OLIVE, BURLY, neck=TAN, back=pack, marks=vest, belt=BARK.base),
                  arm(OLIVE, TAN, cuff=OLIVE, upper=[star(0, -7, 4), camouflage((1, 4))], lower=camouflage((0, -4))),
                  leg(OLIVE, shoe(COAL, IRON), boot=COAL, upper=camouflage((2, -6), (-1, 2), (2, 9))))


def grandpa():
    head = [skull(SKIN), solid(cloud(-17, -4, 6, 8, 7, 4), WHITE), ear(SKIN), glasses(BARK.base),
            stroke("M1 -17H13M3 -14H11", SKIN.shade, 1.2), stroke("M-3 -22Q-6 -28 -1 -29M3 -22Q3 -27 7 -27", INK, 1.2),
            beard(WHITE, 31), mouth(stroke("M6 17Q10 20 14 17", INK, 1.6), 4, 15, 0.65), moustache(WHITE), nose(SKIN, 1.2),
            cord("M-3 -8L5 -10M13 -10L20 -8", WHITE.base, 2.2)]
    knit = stroke("M-12 6l4 -4l4 4l4 -4l4 4l4 -4l4 4", CREAM.base, 1.8)
    return figure(head, trunk(WINE, WOOD, marks=knit, belly=[seam()[1], buttons(CREAM.base, -3, 4, x=5)]),
                  arm(WINE, cuff=CREAM, upper=ellipse(-1, 5, 3, 4, SAND.base, 1)),
                  leg(WOOD, [shoe(NAVY), ball(7, -5, 3, RED, 1.3)], SLIM, cuff=WOOD))


def clown():
    head = [solid(cloud(17, -14, 8, 8, 7), TEAL), skull(WHITE), solid(cloud(-19, -6, 9, 12, 8), TEAL),
            path("M2.5 -12L6 0L2.5 10L-1 0Z", BLUE.base, 0), eyes(-1),
            path("M-4 8Q8 12 20 8Q19 21 8 21Q-3 21 -4 8Z", RED.base, 0), laugh(), ball(12, 6, 4.8, RED, 1.6),
            at(1, -20, [solid("M-9 0L0 -20L9 0Z", PURPLE, dots(YELLOW.base, 1.6, (-2, -4), (2, -9)), gloss=False),
                        ball(0, -21, 3.4, YELLOW, 1.6)], -10)]
    over = [solid(cloud(0, -13, 16, 4, 12, 4), WHITE, gloss=False), ball(9, 0, 3.2, RED, 1.3),
            ball(10, 10, 3.2, BLUE, 1.3)]
    return figure(head, trunk(YELLOW, PURPLE, PLUMP, over=over, belly=ball(10, 1, 3.2, GREEN, 1.3)),
                  arm(WHITE, WHITE, stripes=RED.base, cuff=YELLOW),
                  leg(PURPLE, [shoe(RED), solid(oval(10, -2.5, 8, 5.8), RED)], PLUMP, stripes=PINK.base, cuff=WHITE))


def astronaut():
    face = [solid(oval(6, 1, 16, 15), NAVY, gloss=False), ellipse(7, 3, 12.5, 12, TAN.base, 0),
            at(0, 1, [beads(), blush(RED.light), smile(9)], size=0.85), stroke("M-5 -4Q-2 -11 6 -11", ICE.light, 2.2)]
    head = [cord("M-17 -8L-21 -29", STEEL.base, 1), ball(-21, -30, 2.8, RED, FINE), ball(0, -1, 24, WHITE), face,
            solid(slab(-24, -7, 10, 16, 4), ORANGE), solid(slab(-15, 19, 31, 6, 3), STEEL, gloss=False)]
    panel = [rect(0, -3, 14, 12, IRON.base, 2, FINE), circle(4, 1, 1.7, RED.light, 0), circle(10, 1, 1.7, LIME.base, 0),
             stroke("M3 5.5H11", ICE.base, 1.6)]
    return figure(head, trunk(WHITE, WHITE, PLUMP, marks=panel, back=solid(slab(-29, -14, 19, 33, 5), STEEL),
                              belt=IRON.base),
                  arm(WHITE, ORANGE, PLUMP, cuff=STEEL,
                      upper=[circle(0, -6, 4, BLUE.base, 1.2), star(0, -6, 3, line=0)]),
                  leg(WHITE, shoe(STEEL, IRON), PLUMP, boot=STEEL, cuff=ORANGE))


def biker():
    spots = dots(WHITE.base, 1.3, (-12, -15), (-3, -20), (4, -14), (11, -19), (16, -13))
    head = [leaf(-20, -11, 130, 0.9, RED), leaf(-20, -11, 180, 0.8, RED), skull(SKIN, JAW), ear(SKIN),
            dome(RED, spots, top=-25, rim=-9), beard(COAL, 30), shades(), gritted(15), moustache(IRON), nose(SKIN),
            circle(-15, 11, 2.3, "none", 1.2)]
    studs = dots(STEEL.light, 1.1, (0, -10), (2, -4), (4, 2))
    tattoo = heart(0.5, -3, 0.85, RED.base)
    return figure(head, trunk(COAL, NAVY, BURLY, marks=[lapels(WHITE.base, COAL.light), studs], belt=BARK.base,
                              tail=stroke("M-12 -4Q-20 10 -8 6", STEEL.base)),
                  arm(SKIN, COAL, BURLY, upper=tattoo, cuff=COAL), leg(NAVY, shoe(COAL, STEEL), PLUMP, boot=COAL))


def punk():
    crest = "M-19 -2L-33 -9L-22 -14L-30 -28L-15 -24L-15 -41L-4 -28L4 -44L8 -27L21 -36L15 -14Z"
    head = [solid(crest, PINK, gloss=False), skull(SKIN, marks=dots(SKIN.shade, 0.9, (-10, -12), (-5, -15), (-14, -7))),
            ear(SKIN), eyes(), lids(PURPLE), brows("cross", y=-2), nose(SKIN), smirk(),
            calm(path("M7 15.5Q7 23 11 22Q14 21 13 14.5Z", RED.light, 1.3)),
            dots(STEEL.light, 1.4, (-16, 10), (-18, 2), line=1)]
    return figure(head, trunk(COAL, RED, SLIM, marks=bolt(5, 2, 1.4, LIME.base), belt=IRON.base),
                  arm(SKIN, SKIN, SLIM, cuff=COAL, lower=dots(STEEL.light, 1.1, (-2.5, 6.5), (2, 6.5))),
                  leg(RED, shoe(PURPLE, COAL), SLIM, stripes=WINE.base, boot=PURPLE))


def cop():
    head = [skull(SKIN), back_hair(BARK), ear(SKIN), shades(BARK.shade), mouth(stroke("M6 17H14", INK, 1.6), 3, 14.5, 0.7), moustache(BARK),
            nose(SKIN), service_cap(NAVY, COAL, star(0, 0, 5))]
    return figure(head, trunk(BLUE, NAVY, PLUMP, belt=COAL.base,
                              marks=[collar(BLUE.light), tie(NAVY.base), star(-1, 4, 4.6)],
                              tail=cord("M-15 -8L-21 13", COAL.base)),
                  arm(SKIN, sleeve=BLUE, upper=stroke("M-3 -8L0 -5L3 -8", YELLOW.base, 1.6)),
                  leg(NAVY, shoe(COAL), PLUMP))


def gas_mask():
    grille = stroke("M-3 -3H3M-4 0H4M-3 3H3", INK, 1.1)
    head = [solid(oval(-1, -1, 23, 23.5), YELLOW), solid(oval(7, 3, 16, 17), IRON),
            [[circle(x, -2, r, STEEL.base, 1.6), ball(x, -2, r - 2, LIME, 1)] for x, r in ((17, 5.8), (3, 7))],
            feelings((17, -2, 3.9), (3, -2, 4.8)), solid(slab(-7, 10, 11, 11, 3), OLIVE), ball(14, 15, 8, STEEL),
            at(14, 15, grille)]
    sign = [path("M7 -5L14 8H0Z", ORANGE.base, 1.3), stroke("M7 0V3M7 5.8V6", INK, 1.6)]
    tank = [cord("M-20 -10Q-24 -22 -10 -20", COAL.light), solid(slab(-26, -11, 13, 30, 6), GREEN)]
    return figure(head, trunk(YELLOW, YELLOW, neck=IRON, marks=sign, back=tank, belt=COAL.base),
                  arm(YELLOW, IRON, cuff=IRON), leg(YELLOW, shoe(IRON, COAL), PLUMP, boot=IRON))


def girl():
    tail = solid("M-14 -20C-34 -34 -42 -10 -34 12C-30 4 -22 2 -20 -8Z", ORANGE, gloss=False)
    head = [tail, skull(SKIN), fringe(ORANGE), eyes(1, pupil=0.66), at(0, 1, lashes()), blush(), smile(),
            dots(TAN.base, 0.7, (8, 8), (11, 8.5), (18, 8)), at(-16, -20, bow(0, 0, TEAL.base, 1.4), -45)]
    top, bottom = bib(TEAL, 11)
    return figure(head, trunk(PINK, TEAL, SLIM, marks=[top, heart(5, 9, 0.6, WHITE.base)], belly=bottom),
                  arm(SKIN, SKIN, SLIM, sleeve=PINK), leg(SKIN, shoe(RED, WHITE), SLIM, shorts=TEAL, boot=WHITE))


def rich_man():
    head = [skull(TAN), short_hair(COAL), stroke("M-6 -18Q6 -22 16 -21", WHITE.base, 2), ear(TAN), eyes(), lids(TAN),
            stroke(oval(2.5, 0, 6.5, 6.8) + "M-3 4Q-9 14 -5 21", YELLOW.base, 1.6), nose(TAN), gritted(),
            calm(rect(9, 12, 3.6, 5, YELLOW.base, 0, 0))]
    notes = [at(0, 0, [rect(-3, 0, 7, 15, LIME.base, 1, 1.2), circle(0.5, 10, 1.8, GREEN.shade, 0)], turn)
             for turn in (150, 180, 205)]
    return figure(head, trunk(WHITE, WHITE, PLUMP, neck=TAN, belt=PURPLE.shade,
                              belly=[at(-3, 9, notes, size=0.9)],
                              marks=[lapels(PURPLE.base, YELLOW.base), stroke("M1 -13Q6 6 13 -12", YELLOW.shade),
                                     ball(7.5, 1, 4.6, YELLOW, FINE)]),
                  arm(WHITE, TAN, cuff=YELLOW), leg(WHITE, shoe(YELLOW), PLUMP))


def lumberjack():
    head = [skull(SKIN, JAW), ear(SKIN), eyes(pupil=0.4), brows("cross", BRICK.shade, 3), beard(ORANGE, 32),
            gritted(14), moustache(BRICK), nose(SKIN), at(0, -1, beanie(PINE, PINE))]
    chain = "".join(f"M{side * 5} {y}l{side * 3.5} 1.5l{-side * 3.5} 3.5Z" for side in (-1, 1) for y in range(9, 38, 6))
    saw = [path(chain + "M-3 42L0 48L3 42Z", STEEL.light, 1.2), solid(slab(-5.5, 2, 11, 42, 5.5), STEEL, gloss=False),
           stroke("M0 13V37", IRON.base, 1.8), solid(slab(-9.5, -9, 19, 19, 4), YELLOW),
           stroke("M-4 -2H4M-4 1.5H4M-4 5H4", INK, 1.3)]
    checks = stroke("M-6 -14V15M3 -14V15M11 -12V15", WINE.shade, 1.6)
    return figure(head, trunk(RED, NAVY, BURLY, stripes=RED.shade, marks=checks, belt=BARK.base,
                              belly=stroke("M-6 -9V6M3 -9V6M11 -9V6", WINE.shade, 1.6)),
                  arm(RED, SAND, PLUMP, stripes=WINE.base, cuff=RED), leg(NAVY, shoe(WOOD, COAL), PLUMP, boot=WOOD),
                  {"Saw": saw})


def draw():
    save_figures({
        "Default": dummy, "Friend": friend, "OfficeGuy": office_guy, "Soldier": soldier, "Grandpa": grandpa,
        "Clown": clown, "Astronaut": astronaut, "Biker": biker, "Punk": punk, "Cop": cop, "Gasmask": gas_mask,
        "Girl": girl, "RichMan": rich_man, "ChainSaw": lumberjack,
    })
