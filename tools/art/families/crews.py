"""Ragdolls: the film crew, the plumbing crew and their armoured titans."""

from ._clothes import *
from ._faces import *
from ._rig import *

TITAN = Build(20, 17, 15.5, 1.4)


def film_reel(x, y, radius):
    holes = dots(INK, 2, (0, -5.4), (5.1, -1.7), (3.2, 4.4), (-3.2, 4.4), (-5.1, -1.7))
    return at(x, y, [ball(0, 0, 10, STEEL), holes, circle(0, 0, 1.2, INK, 0)], size=radius / 10)


def reporter():
    head = [skull(SKIN, JAW), short_hair(YELLOW), ear(SKIN), eyes(), brows(colour=WOOD.shade), nose(SKIN), laugh()]
    microphone = [cord("M0 0V15", COAL.base, 2.6), rect(-4, 3, 8, 6, WHITE.base, 1, 1.3), ball(0, -2, 5.2, RED, 1.6)]
    press_card = [rect(-4, 3, 8, 10, WHITE.base, 1, 1.1), rect(-3, 4, 6, 3, RED.base, 0, 0)]
    return figure(head, trunk(SAND, NAVY, belt=SAND.shade, over=at(20, -3, microphone, 24),
                              marks=[lapels(ICE.base, SAND.light), tie(BLUE.shade), press_card]),
                  arm(SAND, cuff=SAND), leg(NAVY, shoe(BARK)))


def camera_operator():
    head = [skull(TAN, marks=stubble()), back_hair(COAL), ear(TAN), eye(14.5, 0, 4.4), calm(stroke("M-2 -2L6 1L-2 3")), feelings((2.5, 0.5, 4.6)),
            nose(TAN), smirk(), at(0, -1, group(ball_cap(RED, COAL), "scale(-1 1)"))]
    camera = [stroke("M-5 -14L1 0M12 -13L13 0", INK, 2.2), film_reel(3, -3, 4.5), film_reel(12, -3, 4.5),
              path("M16 5L25 1V15L16 11Z", IRON.base, 1.7), ellipse(25, 8, 2.2, 7, ICE.base, 1.5),
              solid(slab(-2, 1, 20, 14, 3), COAL, circle(13, 5, 1.6, RED.light, 0))]
    return figure(head, trunk(OLIVE, SAND, neck=TAN, over=camera, belt=COAL.base), arm(TAN, TAN, sleeve=WHITE),
                  leg(TAN, shoe(RED, WHITE), shorts=SAND, cuff=WHITE, upper=pocket(-3, -6, SAND)))


def sound_engineer():
    head = [skull(SKIN), fringe(BRICK), eyes(1), lids(SKIN, 1), nose(SKIN), path("M4 18H14L9 27Z", BRICK.base, 1.4),
            smile(), headphones(YELLOW)]
    boom = [cord("M-14 22L-31 -44", IRON.light, 1.8), at(-27, -52, solid(burst(0, 0, 12, 5.5, 14, 3), STONE), -20)]
    levels = [rect(-2, -2, 16, 14, COAL.base, 2, FINE),
              [stroke(f"M{x} 9V{y}", tone.base, 2.2) for x, y, tone in ((2, 5, LIME), (6, 1, YELLOW), (10, 3, RED))]]
    return figure(head, trunk(GREEN, IRON, SLIM, back=boom, over=levels), arm(GREEN, SKIN, SLIM, cuff=COAL),
                  leg(IRON, shoe(YELLOW, WHITE), SLIM))


def director():
    head = [skull(COCOA), back_hair(WHITE), ear(COCOA), beard(STEEL, 25), glasses(YELLOW.base), nose(COCOA), laugh(12),
            cord("M-3 -28L-2 -33", WINE.base, 1.5), at(-3, -19, solid(oval(0, 0, 26, 10), WINE), -9)]
    clapper = [rect(-3, 2, 19, 13, IRON.base, 1, 1.5), stroke("M1 9H12M1 12H8", WHITE.base, 1),
               at(-3, 2, [rect(0, -4, 19, 4, WHITE.base, 0, 1.3),
                          stroke("M6 -3.5l-1.5 3M11 -3.5l-1.5 3M16 -3.5l-1.5 3")], -20)]
    return figure(head, trunk(COAL, CREAM, PLUMP, neck=COCOA, over=[scarf(YELLOW), at(-2, -1, clapper)]),
                  arm(COAL, COCOA), leg(CREAM, shoe(BARK), PLUMP, boot=BARK))


def disc_jockey():
    head = [solid(cloud(-4, -10, 25, 22, 13, 6), PURPLE), solid(oval(3, 4, 19, 17.5), COCOA, gloss=False),
            at(0, 1, shades(PINK.shade, WHITE.base)), laugh(), cord(oval(-12, 17, 4, 4.5), YELLOW.base, 1),
            headphones(TEAL)]
    record = [circle(5, 3, 7.5, COAL.base, 1.3), stroke(oval(5, 3, 5, 5), COAL.light, 0.8),
              circle(5, 3, 2.5, PINK.base, 0)]
    return figure(head, trunk(YELLOW, PINK, SLIM, neck=COCOA, marks=record, belt=WHITE.base),
                  arm(COCOA, COCOA, SLIM, cuff=TEAL),
                  leg(PINK, shoe(WHITE, TEAL), SLIM, lower=path("M-5.5 -4L-9.5 9H9.5L5.5 -4", PINK.base)))


def weather_presenter():
    head = [solid("M-25 18C-32 -38 30 -38 26 16Q0 24 -25 18Z", COAL), skull(SKIN), fringe(COAL), eyes(1, pupil=0.62),
            at(0, 1, lashes()), blush(), mouth(path("M3 12Q9 14 15 12Q9 21 3 12Z", RED.base, 1.2), 1, 11, 0.85), star(-13, -12, 5.5),
            stroke("M-16 4Q-12 15 -3 15", IRON.light, 1.4), circle(-2, 15, 2, COAL.base, 1)]
    umbrella = at(-26, -26, [cord("M0 -17V36", STEEL.base, 1),
                             solid("M-21 0C-19 -20 19 -20 21 0q-7 -5 -14 0q-7 -5 -14 0q-7 -5 -14 0Z", YELLOW)], -32)
    pin = [circle(9, 3, 3.6, YELLOW.base, 1.1), path(cloud(5, 7, 5, 2.6, 6, 2.6), WHITE.base, 1.1)]
    return figure(head, trunk(RED, RED, SLIM, marks=[collar(WHITE.base), pin], back=umbrella, belt=COAL.base),
                  arm(RED, build=SLIM, cuff=WHITE), leg(SKIN, shoe(COAL), SLIM, shorts=RED))


def banana_girl():
    peel = "M-23 12C-29 -14 -20 -36 4 -47L9 -43C8 -30 25 -20 24 6C24 27 -19 27 -23 12Z"
    head = [rect(2, -52, 7, 9, BARK.base, 2),
            solid(peel, YELLOW, stroke("M3 -41Q-19 -20 -16 14", YELLOW.shade, 1.5), gloss=False),
            ellipse(6, 3, 16, 16, TAN.base, 1.7),
            path("M-10 1C-9 -17 19 -17 21 -3Q12 -4 8 -9Q2 -2 -10 1Z", BARK.shade, FINE),
            at(0, 3, [eyes(pupil=0.66), lashes(), laugh(8.5)], size=0.85)]
    tip = [ball(-29, 6, 3, BARK), solid("M-6 -12Q-14 2 -28 2L-27 9Q-8 14 4 4Z", YELLOW, gloss=False)]
    ribs = stroke("M-4 -14Q-3 0 -3 15", YELLOW.shade, 1.5)
    return figure(head, trunk(YELLOW, YELLOW, neck=YELLOW, tail=tip, marks=[ribs, heart(7, 3, 0.9, PINK.base)],
                              belly=[stroke("M-3 -9V8", YELLOW.shade, 1.5),
                                     dots(BARK.light, 1, (6, 2), (9, -1), (9, 5))]),
                  arm(TAN, TAN, SLIM, sleeve=YELLOW),
                  leg(WHITE, shoe(PINK, WHITE), SLIM, stripes=LIME.base, shorts=YELLOW))


def janitor():
    plunger = [cord("M0 -14V-30", WOOD.base, 3), solid("M-13 0C-13 -19 13 -19 13 0Z", RED), brim(RED, 15, -2)]
    head = [skull(SKIN, marks=stubble(PURPLE.shade)), solid(burst(-16, -7, 6, 7, 8, 4), PURPLE), ear(SKIN), eyes(),
            lids(SKIN), nose(SKIN, 1.3), smirk(16), at(-2, -19, plunger, -10)]
    mop = [cord("M-12 26L-27 -22", WOOD.base, 2),
           solid("M-34 -28Q-28 -37 -21 -30L-19 -15L-25 -19L-29 -11L-32 -18L-38 -13Z", CREAM)]
    return figure(head, trunk(PURPLE, PURPLE, back=mop, belt=COAL.base, belly=seam()[1],
                              marks=[seam()[0], collar(PURPLE.light), rect(-3, 1, 8, 5, WHITE.base, 1, 1)]),
                  arm(PURPLE, YELLOW, cuff=YELLOW), leg(PURPLE, shoe(TEAL, COAL), boot=TEAL))


def alligator():
    head = [solid("M-10 6H34Q36 19 24 19L0 22Q-12 20 -10 6Z", LIME, gloss=False), ball(11, -13, 8, OLIVE),
            teeth(7, 8, 6, 4.8, 5.5),
            solid("M-20 2C-20 -22 8 -22 14 -7L27 -5Q33 -12 38 -5Q42 8 32 9H4Q-2 8 -4 20Q-20 18 -20 2Z", OLIVE),
            eye(12, -13, 4.4, YELLOW.light), eye(1, -11, 5.6, YELLOW.light), circle(33, -3, 1.3, INK, 0),
            dots(OLIVE.shade, 1.8, (-12, 3), (-8, -1), (-11, 9)), at(-8, -11, ball_cap(ORANGE), -24, 0.66)]
    tail = [path("M-14 -8L-20 -10L-21 -2L-28 -3L-28 4L-35 4L-33 11Z", PINE.base, 1.6),
            solid("M-8 -10Q-22 6 -41 13Q-20 20 -4 6Z", OLIVE, gloss=False)]
    top, bottom = bib(ORANGE, 17.5)
    return figure(head, trunk(OLIVE, ORANGE, PLUMP, neck=OLIVE, tail=tail, marks=top,
                              belly=[bottom, rect(-17, -2, 34, 4, WHITE.base, 0, 0)]),
                  arm(OLIVE, build=PLUMP, fist=paw(OLIVE)), leg(ORANGE, bare_foot(OLIVE, CREAM), PLUMP, cuff=WHITE))


def paper_mummy():
    def wraps(half, *heights):
        return stroke("".join(f"M{-half} {y + 1.5 * (-1) ** i}L{half} {y - 1.5 * (-1) ** i}" for i,
                              y in enumerate(heights)),
                      STEEL.shade, 1.1)

    loose = path("M-18 -12Q-32 -10 -30 4Q-29 12 -35 17L-27 21Q-21 12 -23 4Q-24 -2 -18 -3Z", WHITE.base, 1.7)
    head = [loose, skull(WHITE, marks=wraps(17, 12, 16)), path("M-21 -7C-20 -27 19 -27 20.5 -9Z", SKIN.base),
            stroke("M-7 -16Q-2 -19 4 -18", SKIN.light, 2.6), path("M-9 -4L21 -6L22 7L-7 6Z", SKIN.shade, 1.3),
            eye(15, 0, 3.8, pupil=0.4), eye(2.5, 0, 5.6, pupil=0.35), mouth(ellipse(10, 14, 4, 3, WINE.shade, 1.3), 1.5, 11.5, 0.85)]
    roll = [ball(-21, 2, 13, WHITE), stroke(oval(-21, 2, 8.5, 8.5), WHITE.shade, 1),
            circle(-21, 2, 4.5, WOOD.base, 1.5)]
    return figure(head,
                  trunk(WHITE, WHITE, neck=WHITE, back=roll, marks=wraps(14, -7, -1, 5, 11), belly=wraps(13, -3, 4)),
                  arm(WHITE, upper=wraps(5, -9, -2, 5), lower=wraps(4.5, -5, 1)),
                  leg(WHITE, bare_foot(SKIN), upper=wraps(7, -8, -1, 7), lower=wraps(5.5, -8, -1, 5)))


def bather():
    duck = [solid("M-9 -6Q-3 -3 3 -5Q10 4 0 4Q-9 4 -9 -6Z", YELLOW, line=1.6, gloss=False),
            path("M7 -10L13 -8L7 -6Z", ORANGE.base, 1.2), circle(4, -8, 4.5, YELLOW.base, 1.6),
            circle(5, -9, 0.9, INK, 0)]
    head = [skull(SKIN), ear(SKIN), solid(cloud(-3, -21, 12, 4, 9, 4), ICE, line=1.5, gloss=False), at(-2, -28, duck),
            happy_eyes(), brows(colour=BARK.base, width=3), blush(), smile(14), moustache(BARK), nose(SKIN, 1.2)]
    return figure(head, trunk(ICE, ICE, PLUMP, marks=lapels(SKIN.base, WHITE.base),
                              belly=[rect(-17, 0, 34, 5, BLUE.base, 0, 1.3), bow(9, 2, BLUE.base)]),
                  arm(ICE, SKIN, PLUMP, cuff=WHITE),
                  leg(SKIN, [shoe(PINK), ball(7, -5, 3.4, WHITE, 1.3)], PLUMP, shorts=ICE))


def tank_driver():
    ribs = [cord(f"M{x} -24Q{x - 7} -20 {x - 8} -13", IRON.light, 2.6) for x in (-5, 6)]
    head = [skull(SKIN, JAW, stubble()), eyes(1), brows("cross", y=1), nose(SKIN), gritted(), dome(IRON, top=-27), ribs,
            solid(slab(-23, -12, 15, 28, 6), IRON), circle(-15.5, 3, 3.6, COAL.base, 1.2), goggles(-15)]
    boiler = [cord("M-24 -10V-37H-12", STEEL.base, 4), rect(-13, -42, 5, 10, IRON.base, 1, 1.6),
              solid(slab(-34, -15, 23, 37, 8), BRICK, stroke("M-33 -6H-12M-33 13H-12", INK, 1.3))]
    treads = [rect(-12, -7, 27, 10.4, COAL.base, 5), dots(STEEL.base, 2.6, (-6.5, -1.8), (1.5, -1.8), (9.5, -1.8))]
    return figure(head, trunk(PINE, PINE, BURLY, back=boiler, belt=BARK.base,
                              marks=[circle(7, 1, 6, WHITE.base, 1.5), stroke("M7 1L10 -2", RED.base, 1.5)]),
                  arm(PINE, BARK, BURLY, cuff=BARK), leg(PINE, treads, BURLY, boot=IRON))


def titan(head, plate, trim, emblem, back):
    pauldron = solid("M-11 -3C-14 -25 14 -25 11 -3Z", plate, rect(-11, -7, 22, 4, trim.base, 0, 1.2))
    knee = solid(slab(-8, -20, 18, 14, 6), trim)
    breastplate = [stroke("M-16 7Q0 13 17 7", INK, 1.4), emblem]
    return figure(head, trunk(plate, IRON, TITAN, neck=IRON, marks=breastplate, back=back, belt=COAL.base,
                              belly=stroke("M-16 -2H16", INK, 1.4)),
                  arm(IRON, trim, TITAN, upper=pauldron, lower=solid(slab(-8.5, -6, 17, 15, 3), plate)),
                  leg(IRON, at(0.5, -0.5, shoe(plate, COAL), size=1.15), TITAN, boot=plate, lower=knee,
                      upper=solid(slab(-7, -11, 17, 17, 4), plate)))


def film_titan():
    strip = [cord("M0 -22C-10 -40 -32 -32 -31 -10", COAL.base, 6),
             dots(YELLOW.light, 1.3, (-7, -29), (-15, -31), (-23, -28), (-29, -21), (-31, -12))]
    head = [strip, solid(JAW, YELLOW), path("M-4 -7H22L23 13Q23 22 13 22H3Z", TAN.base, 1.6), eyes(1, pupil=0.45),
            gritted(12), solid("M-10 -13L24 -14L24 -5L9 -2L-10 -6Z", COAL, gloss=False), film_reel(-12, 4, 9)]
    return titan(head, YELLOW, COAL, [circle(7, -1, 7.5, COAL.base, 1.5), ball(7, -1, 4.6, ICE, 1)],
                 film_reel(-23, 2, 15))


def brass_titan():
    def trumpet(x, y, turn):
        return at(x, y, [solid("M-3 16V-6Q-4 -16 -11 -21H11Q4 -16 3 -6V16Z", YELLOW, gloss=False),
                         ellipse(0, -21, 11, 3.4, BARK.shade)], turn)

    plume = solid("M14 -20C20 -52 -22 -50 -33 -16L-22 -21L-21 -14Z", WHITE)
    head = [skull(COCOA, JAW), eyes(1, pupil=0.45), beard(COAL, 26), laugh(), nose(COCOA), plume,
            dome(WINE, top=-28, rim=-8), brim(YELLOW, 24, -10), solid(slab(-22, -6, 13, 21, 5), YELLOW)]
    waves = stroke("M2 -3q2 3 0 6M6 -5.5q4 5.5 0 11M10 -8q6 8 0 15", YELLOW.base, 2)
    return titan(head, WINE, YELLOW, waves, [trumpet(-22, -14, -20), trumpet(-20, 4, -62)])


def signal_titan():
    aerial = [stroke("M-6 -22L-14 -40M0 -22L9 -41", INK, 2), dots(RED.base, 2.8, (-14, -40), (9, -41), line=1.5)]
    head = [aerial, solid(JAW, BLUE), path("M-2 4H22L23 13Q23 22 13 22H3Z", SKIN.base, 1.6), smirk(),
            solid("M-10 -9H25L23 5H13L10 2L7 5H-6Z", LIME), feelings((2, -2.5, 4.4), (16, -2.5, 4)),
            ball(-14, 3, 7, WHITE), bolt(-14, 3, 0.65)]
    dish = at(-25, -8, [cord("M0 0L12 10", IRON.base), solid("M-19 -4Q0 18 19 -4Z", WHITE, gloss=False),
                        stroke("M-10 -4L0 -16L10 -4", INK, 1.5), circle(0, -16, 2.6, RED.base, FINE)], -62)
    bars = [[rect(-1 + 4 * i, -6, 4, 11, tone.base, 0, 0) for i, tone in enumerate((YELLOW, TEAL, PINK, RED))],
            rect(-1, -6, 16, 11, "none", 1, 1.5)]
    return titan(head, BLUE, WHITE, bars, dish)


def pipe_titan():
    def valve(x, y):
        return [stroke(f"M{x} {y}v-6M{x} {y}l5 3M{x} {y}l-5 3", INK, 2), cord(oval(x, y, 6, 6), RED.base, 1.8)]

    face = at(2, 1, [eyes(-1), brows("cross"), mouth((), 1, 7.5, 0.9), moustache(WHITE)], size=0.72)
    head = [cord("M-2 -22V-30", IRON.base), at(-2, -20, brim(RED, 10)), ball(0, -1, 24, WOOD),
            circle(8, 1, 16, YELLOW.base), circle(8, 1, 12.5, SKIN.base, 1.5), face, ball(-16, 0, 5, ICE, 1.6),
            solid(slab(-17, 18, 36, 7, 3), YELLOW, gloss=False)]
    pipes = [cord("M-14 14H-24Q-30 14 -30 8V-26Q-30 -32 -36 -32", STEEL.base, 6),
             rect(-36, -10, 12, 5, IRON.base, 1, 1.5),
             rect(-40, -38, 5, 12, IRON.base, 1, 1.5),
             path("M-40 -23Q-45 -14 -40 -14Q-35 -14 -40 -23Z", BLUE.light, 1.2)]
    return titan(head, TEAL, WOOD, valve(7, -1), pipes)


def draw():
    save_figures({
        "CameramanTV": reporter, "CameramanCamera": camera_operator, "CameramanSound": sound_engineer,
        "CameramanTVGroup": director, "SpeakerWoman": disc_jockey, "TVWoman": weather_presenter,
        "BananaGirl": banana_girl, "ToiletPurpule": janitor, "ToiletAlligator": alligator, "BaldToilet": paper_mummy,
        "HumanBaldToilet": bather, "TankToilet": tank_driver, "TitanCamera": film_titan, "TitanSound": brass_titan,
        "TitanTV": signal_titan, "TitanToilet": pipe_titan,
    })
