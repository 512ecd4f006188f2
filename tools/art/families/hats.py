"""Hats to put on ragdolls, drawn around the centre of the wearer's head."""

from ._clothes import *


def surgeon_cap():
    cap = solid("M-23 -10L-24 -28Q0 -37 23 -29L22 -11Q0 -14 -23 -10Z", WHITE,
                stroke("M-22 -15Q0 -19 22 -16", TEAL.base))
    return [leaf(-21, -12, 135, 0.8, TEAL), cap, first_aid(-3, -25, 0.8),
            ball(16, -18, 7.5, STEEL), circle(16.5, -18, 2, INK, 0)]


def hard_hat():
    return [dome(YELLOW, top=-31), solid(slab(-3, -35, 10, 20, 3), YELLOW, line=1.6, gloss=False),
            stroke("M-14 -21V-15M16 -21V-15", YELLOW.shade), at(4, 0, brim(YELLOW, 29))]


def combat_helmet():
    return [leaf(-12, -24, -125), leaf(-8, -26, -80, 0.8, LIME), army_helmet(OLIVE),
            at(3, 0, goggles(-19, COAL, ORANGE))]


def viking_helmet():
    rivets = dots(INK, 1, *((x, -12) for x in range(-18, 20, 9)))
    return [mirrored(at(18, -22, horn(), size=1.15)), dome(STEEL, top=-33), rect(1, -33, 6, 20, WOOD.base, 1, FINE),
            solid(slab(-24, -16, 48, 8, 2), WOOD, rivets, gloss=False),
            path("M6 -9H12L11 2L9 4L7 2Z", STEEL.base, FINE)]


def riot_helmet():
    visor = "M-4 -14H25Q29 0 25 12H8Q-4 6 -4 -14Z"
    # A group's own opacity would replace that of the hidden piece around it, and show through.
    glass = f'<path d="{visor}" fill="{ICE.base}" fill-opacity="0.5"/>'
    return [solid("M-24 10C-32 -38 24 -40 24 -11H-4L-8 10Z", NAVY, stroke("M-17 -17H18", WHITE.base, 3)),
            glass, stroke(visor), stroke("M21 -8Q23 -2 22 3", WHITE.light),
            ball(-7, -9, 4, STEEL, FINE)]


def crown():
    points = ((-24, -37), (-9, -41), (9, -41), (24, -37))
    return [dome(RED, top=-38),
            solid("M-21 -14L-24 -37L-14 -27L-9 -41L0 -28L9 -41L14 -27L24 -37L21 -14Z", YELLOW, gloss=False),
            dots(YELLOW.light, 2.8, *points, line=FINE), ball(0, -22, 3.4, RED, 1.2), ball(13, -22, 2.4, TEAL, 1.2),
            ball(-13, -22, 2.4, TEAL, 1.2),
            solid(slab(-24, -18, 48, 8.5, 4), WHITE, dots(INK, 1.1, (-15, -14), (-5, -13), (5, -14), (15, -13)),
                  gloss=False)]


def pirate_hat():
    badge = [stroke("M-8 -2L8 8M8 -2L-8 8", WHITE.base), circle(0, 0, 5.4, WHITE.base, 1),
             rect(-2.6, 3, 5.2, 4, WHITE.base, 1, 0), dots(INK, 1.4, (-2, 0), (2, 0))]
    return [leaf(-19, -10, 125, 1, RED), rect(-22, -15, 44, 7, RED.base, 2),
            solid("M-36 -18Q-22 -21 -17 -34Q0 -47 17 -34Q22 -21 36 -18Q28 -9 0 -13Q-28 -9 -36 -18Z", COAL,
                  stroke("M-31 -17Q-19 -20 -14 -32Q0 -43 14 -32Q19 -20 31 -17", YELLOW.base, 1.6), gloss=False),
            at(1, -27, badge)]


def police_cap():
    return [service_cap(BLUE, WHITE, star(0, 0, 5.5)),
            [rect(x, -16.5, 4, 4, NAVY.shade, 0, 0) for x in range(-19, 5, 7)]]


def cowboy_hat():
    return [solid("M-20 -14L-16 -38Q-9 -43 0 -37Q9 -43 16 -38L20 -14Z", WOOD,
                  rect(-19, -22, 38, 6, BARK.shade, 0, 1.2)),
            star(8, -20, 4, STEEL.light),
            solid("M-39 -25Q-28 -14 0 -16Q28 -14 39 -25Q39 -8 0 -9Q-39 -8 -39 -25Z", WOOD, gloss=False)]


def legion_helmet():
    bristles = stroke("M-24 -30L-18 -25M-14 -41L-10 -33M0 -44V-35M13 -41L9 -33", RED.shade, 1.5)
    return [solid("M-34 -18C-28 -54 16 -54 26 -35L12 -24Z", RED, bristles, gloss=False),
            path("M-22 -12L-31 6L-16 4Z", YELLOW.shade), dome(STEEL), brim(YELLOW, 25),
            solid("M-15 -8H-3L-5 4L-1 15Q-15 14 -15 -8Z", YELLOW, circle(-9, -2, 1.6, INK, 0), gloss=False)]


def chef_hat():
    return [solid(cloud(0, -37, 25, 13, 7, 9), WHITE),
            solid("M-21 -11L-19 -29Q0 -26 19 -29L21 -11Z", WHITE,
                  stroke("M-9 -25V-15M1 -25V-15M11 -25V-15", WHITE.shade, 1.5), gloss=False)]


def paratrooper_beret():
    return [stroke("M-21 -12L-27 -3M-21 -12L-22 -1", INK, 2.2), rect(-22, -16, 44, 6, COAL.base, 2),
            solid("M21 -15C31 -40 -14 -34 -29 -18Q-32 -9 -20 -11Q-4 -17 21 -15Z", BLUE), parachute(13, -23, 0.7)]


def fire_helmet():
    return [path("M-16 -25Q-6 -41 14 -33L10 -24Z", YELLOW.base), dome(RED, top=-30),
            solid("M-37 0Q-30 -15 -18 -14H24L31 -9H-8Q-22 -7 -37 0Z", RED, gloss=False),
            solid("M6 -30L15 -35L24 -30Q24 -18 15 -14Q6 -18 6 -30Z", YELLOW, line=1.6, gloss=False),
            path("M15 -31Q22 -20 15 -19Q9 -20 12 -26L13.5 -24Z", RED.base, 1)]


def gentleman_hat():
    return [top_hat(COAL, WINE), leaf(-12, -21, -110, 1.3, TEAL), circle(-12, -21, 2.6, YELLOW.base, 1.2)]


def sailor_cap():
    return [path("M-20 -15L-34 3L-29 2L-28 8ZM-20 -15L-22 9L-19 6L-15 9Z", NAVY.base, 1.5), ball(0, -32, 4.5, RED),
            solid(oval(0, -23, 27, 8), WHITE), rect(-22, -18, 44, 8, NAVY.base, 2),
            stroke("M-2 -14H17", YELLOW.base, 1.6)]


def wizard_hat():
    return [solid("M-20 -14Q-10 -36 -9 -48L-24 -47Q-12 -66 2 -56Q10 -36 20 -14Z", PURPLE,
                  [star(3, -26, 5), star(-2, -42, 3.6), star(-10, -21, 3)], gloss=False), brim(PURPLE, 34, -15)]


def propeller_cap():
    panels = [path("M0 -29Q-11 -24 -11 -11H9Q9 -24 0 -29Z", YELLOW.base, 1.2)]
    return [cord("M0 -28V-38", STEEL.base, 1.4), ellipse(-11, -39, 11, 3, GREEN.base, 1.6),
            ellipse(11, -39, 11, 3, ORANGE.base, 1.6), circle(0, -39, 2.6, RED.base, FINE), ball_cap(RED, BLUE, panels)]


def sombrero():
    zigzag = stroke("M-35 -16" + "l5 4l5 -4" * 7, RED.base, 1.8)
    return [solid("M-18 -18C-12 -58 12 -58 18 -18Z", SAND, stroke("M-15 -26H15", GREEN.base, 4)),
            solid("M-46 -23Q0 -17 46 -23Q42 -9 24 -9H-24Q-42 -9 -46 -23Z", SAND, zigzag, gloss=False)]


def traffic_cone():
    return [solid("M-20 -14L-4 -56H4L20 -14Z", ORANGE, path("M-13 -31L-9 -42H9L13 -31Z", WHITE.base, 1.2), gloss=False),
            brim(ORANGE, 27, -15)]


def jester_cap():
    return [solid("M-10 -16Q-12 -40 4 -50Q4 -34 12 -16Z", YELLOW, gloss=False),
            solid("M-21 -13Q-24 -26 -36 -18C-32 -42 -6 -38 1 -13Z", PURPLE, gloss=False),
            solid("M21 -13Q24 -26 36 -18C32 -42 6 -38 -1 -13Z", GREEN, gloss=False), brim(RED, 23, -15),
            [ball(x, y, 3.8, YELLOW, 1.5) for x, y in ((-36, -15), (36, -15), (5, -51))]]


def toadstool():
    spots = [ellipse(x, y, r, r * 0.75, WHITE.base, 0) for x, y,
             r in ((-17, -23, 5), (2, -33, 6), (19, -23, 5), (1, -20, 3))]
    return [ellipse(0, -13, 27, 4.5, CREAM.shade),
            solid("M-34 -16C-28 -50 28 -50 34 -16Q0 -10 -34 -16Z", RED, spots, gloss=False)]


def fur_hat():
    return [solid(cloud(24, -4, 4, 11, 8, 3), STONE, gloss=False), dome(BARK, top=-34),
            solid(cloud(-17, 0, 8, 15, 10, 3), STEEL), solid(cloud(6, -19, 19, 8, 12, 4), STEEL),
            stroke("M-17 16Q-14 21 -17 26")]


def birthday_cake():
    candles = [[rect(x - 1.8, -43, 3.6, 12, tone.base, 1, 1.2),
                path(f"M{x} -52Q{x + 6} -44 {x} -44Q{x - 6} -44 {x} -52Z", YELLOW.base, 1.1)]
               for x, tone in ((-11, BLUE), (0, LIME), (11, ORANGE))]
    icing = path("M-22 -26Q-22 -34 -16 -34H16Q22 -34 22 -26" + "q-4.4 8 -8.8 0" * 5 + "Z", PINK.base, 1.6)
    return [candles, solid(slab(-21, -32, 42, 20, 2), SAND, stroke("M-20 -18H20", WINE.base), gloss=False), icing,
            brim(WHITE, 27, -14)]


def flower_pot():
    return [cord("M0 -30Q-4 -40 2 -50", GREEN.base, 1.8), leaf(-1, -37, -160, 0.8),
            path(cloud(3, -53, 6, 6, 7, 8), WHITE.base, 1.6),
            ball(3, -53, 4, YELLOW, FINE), solid("M-21 -16L-15 -34H15L21 -16Z", BRICK),
            solid(slab(-24, -18, 48, 8, 2), BRICK, gloss=False)]


def graduate_cap():
    return [solid("M-21 -26H21L22 -10Q0 -14 -22 -10Z", NAVY, gloss=False),
            solid("M-36 -28L0 -37L36 -28L0 -20Z", NAVY, gloss=False),
            stroke("M0 -29L-27 -26V-15", YELLOW.base, 1.6), path("M-27 -17L-31 -5H-23Z", YELLOW.base, 1.3),
            circle(0, -29, 2, YELLOW.base, 1)]


def unicorn_band():
    ear = solid("M-20 -17Q-25 -32 -17 -38Q-7 -32 -7 -22Z", WHITE, path("M-16 -22L-16 -32L-11 -24Z", PINK.base, 0),
                gloss=False)
    spiral = stroke("M3 -29L14 -31M7 -37L15 -39M11 -45L16 -46", YELLOW.shade, 1.5)
    flowers = [[path(cloud(x, y, 4, 4, 5, 5), tone.base, FINE), circle(x, y, 1.7, YELLOW.light, 0)]
               for x, y, tone in ((-19, -13, TEAL), (18, -15, PURPLE), (-7, -19, PINK), (6, -20, ICE))]
    return [cord("M-20 -11Q-2 -27 20 -14", PINK.base), ear, solid("M0 -22L17 -57L14 -20Z", YELLOW, spiral, gloss=False),
            flowers]


HATS = {
    "Capmed": surgeon_cap, "Capconst": hard_hat, "Capwar": combat_helmet, "Capviking": viking_helmet,
    "Capcop": riot_helmet, "Captsar": crown, "PiratHat": pirate_hat, "CopHat": police_cap, "CowboyHat": cowboy_hat,
    "LegionHat": legion_helmet, "CookHat": chef_hat, "VdvHat": paratrooper_beret, "PozarHat": fire_helmet,
    "AristokratHat": gentleman_hat, "MorackHat": sailor_cap, "NewHat1": wizard_hat, "NewHat2": propeller_cap,
    "NewHat3": sombrero, "NewHat4": traffic_cone, "NewHat5": jester_cap, "NewHat6": toadstool, "NewHat7": fur_hat,
    "NewHat8": birthday_cake, "NewHat9": flower_pot, "NewHat10": graduate_cap, "NewHat11": unicorn_band,
}


def draw():
    for name, hat in HATS.items():
        save_outfit(name, hat(), Head=hat())
