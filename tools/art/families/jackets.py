"""Jackets to put on ragdolls. Each is a chest and an abdomen, and has sleeves only while it lies about."""

from ._clothes import *
from ._rig import Build, abdomen, chest

FIT = Build(18, 17.5, 16.5, 1)


def jacket(tone, marks, belly=(), *, sleeve=None, cuff=None, stripes=None, belt=None, over=()):
    """`sleeve` and `cuff` are tones; a jacket with neither is a vest."""
    upper, lower = [chest(tone, FIT, marks, stripes), over], abdomen(tone, FIT, belly, stripes, belt)
    arm = [solid(slab(-6, -4, 12, 34, 5), sleeve or tone, gloss=False), cuff and rect(-6.5, 25, 13, 6, cuff.base, 2)]
    lying = [(sleeve or cuff) and mirrored(at(14, -8, arm, -24)), at(0, 22, lower), upper,
             ellipse(3, -14.5, 8, 2.8, COAL.base, 1.6)]
    return lying, {"Abdomen": lower, "Chest": upper}


def front_panel(colour, left=3, right=12):
    """A strip of another cloth down the front, as (chest marks, abdomen marks)."""
    return [[rect(left, top, right - left, height, colour, 0, 0),
             stroke(f"M{left} {top}v{height}M{right} {top}v{height}", INK, 1.2)]
            for top, height in ((-14, 29.6), (-12, 21))]


def band(y, colour, height=4):
    return rect(-17.5, y, 35, height, colour, 0, 0)


def doctor_coat():
    stethoscope = [stroke("M-2 -14Q-3 0 6 -1Q14 -2 13 -13M6 -1Q5 8 11 8", IRON.base, 1.7),
                   circle(12, 8, 2.8, STEEL.base, 1.2)]
    return jacket(WHITE, [lapels(TEAL.base, WHITE.light), stethoscope, first_aid(-8, 4, 0.8)],
                  [seam()[1], pocket(-10, -2, WHITE, 10)], cuff=TEAL)


def safety_vest():
    upper, lower = front_panel(NAVY.base, 5, 10)
    return jacket(ORANGE, [stroke("M-7 -13V8M14 -10V8", YELLOW.light, 3.6), band(7, YELLOW.light), upper],
                  [band(-3, YELLOW.light), lower, pocket(-13, 2, WOOD)], belt=BARK.base)


def combat_vest():
    spots = [ellipse(x, y, 4, 2.4, OLIVE.shade, 0) for x, y in ((-9, -7), (3, -9), (11, -4), (-3, -2))]
    return jacket(OLIVE, [spots, [pocket(x, 4, SAND) for x in (-13, -3, 7)]], pocket(-12, -4, PINE, 12), cuff=PINE,
                  belt=COAL.base)


def viking_tunic():
    def mail(*heights):
        return stroke("".join(f"M-15 {y}" + "q2.5 4 5 0" * 6 for y in heights), IRON.base, 1.1)

    return jacket(STEEL, mail(1, 6, 11), mail(-5, -1), sleeve=BRICK, belt=BARK.base,
                  over=[solid(cloud(0, -9, 19, 7, 12, 4), BARK), ball(10, -5, 3.6, YELLOW, 1.3)])


def riot_vest():
    return jacket(COAL, [solid(slab(-12, -8, 27, 19, 4), IRON, rect(-11, -2, 25, 5, WHITE.base, 0, 0), FINE),
                         star(8, 0.5, 4.5)],
                  [pocket(x, -3, IRON) for x in (-13, -3, 7)])


def royal_robe():
    upper, lower = front_panel(YELLOW.base)
    ermine = solid("M-20 -2Q-20 -16 -4 -16H4Q20 -16 20 -2Q12 2 7 -6Q-4 5 -20 -2Z", WHITE,
                   dots(INK, 1.1, (-13, -6), (-6, -10), (-4, -4), (3, -10), (14, -6)), gloss=False)
    return jacket(RED, upper, [lower, rect(-16.5, 4, 33, 5.5, WHITE.base, 2, 1.2)], cuff=WHITE,
                  over=[ermine, ball(7.5, 4, 4, TEAL, 1.4)])


def pirate_coat():
    upper, lower = front_panel(CREAM.base)
    return jacket(WINE, [upper, buttons(YELLOW.base, -6, 0, x=0), cord("M-12 -11L14 12", BARK.base, 3.6),
                         rect(1, 0, 6, 6, YELLOW.base, 1, 1.2)], [lower, band(-1, RED.base, 5)], cuff=YELLOW,
                  belt=COAL.base)


def police_jacket():
    return jacket(NAVY, [lapels(ICE.base, NAVY.light), tie(COAL.base), star(-7, 1, 5.4),
                         stroke("M-14 -10L-7 -13", YELLOW.base, 2.4)],
                  pocket(-11, -5, NAVY), cuff=BLUE, belt=COAL.base)


def cowboy_vest():
    upper, lower = front_panel(ICE.base)
    return jacket(WOOD, [upper, stroke("M-16 0H2" + "".join(f"M{x} 0v7" for x in range(-14, 2, 3)), CREAM.base, 1.3)],
                  lower,
                  sleeve=ICE, belt=BARK.shade, over=path("M-7 -15H16L8 0Z", RED.base, 1.5))


def legion_armour():
    plates = stroke("M-18 -3Q0 1 18 -3M-17 4Q0 8 17 4M-17 11Q0 15 17 11", INK, 1.3)
    skirt = [rect(x, -2, 6.4, 11, RED.base, 1.5, 1.2) for x in (-16, -9.6, -3.2, 3.2, 9.6)]
    return jacket(STEEL, [plates, buttons(YELLOW.base, 2, 9), ball(8, -7, 4, YELLOW, 1.2)],
                  [skirt, rect(-17, -4, 34, 4, YELLOW.base, 0, 1.2)], sleeve=RED)


def chef_jacket():
    return jacket(WHITE, [stroke("M-3 -12V15", WHITE.shade), [buttons(COAL.base, -2, 4, 10, x=x) for x in (2, 12)]],
                  [rect(-17, -1, 34, 10, COAL.base, 2, 0), bow(9, 0, WHITE.base, 0.8)], cuff=COAL,
                  over=bow(7, -10, RED.base, 1.2))


def paratrooper_jacket():
    vee = [path("M-3 -15H15L8 4Z", WHITE.base, 1.2), stroke("M0 -10H12M2.5 -6H11M5 -2H9.5", BLUE.base, 1.8)]
    return jacket(PINE, [vee, parachute(-8, -1, 0.8), cord("M-16 11H16", SAND.base, 2)], pocket(-11, -5, PINE),
                  cuff=OLIVE, belt=SAND.base)


def fire_coat():
    def reflector(y):
        return [band(y, YELLOW.base, 7), band(y + 2.5, WHITE.base, 2)]

    return jacket(RED, [reflector(2), seam()[0], collar(COAL.base), rect(5, -3, 6, 2.4, STEEL.base, 1, 1)],
                  [reflector(-2), seam()[1]], cuff=YELLOW)


def tailcoat():
    waistcoat = [path("M3 -12H13V6L8 9L3 6Z", WINE.base, 1.2), stroke("M8 -2Q0 7 -7 -1", YELLOW.base, 1.4),
                 buttons(YELLOW.base, -2, 4)]
    return jacket(COAL, [front_panel(WINE.base, 3, 13)[0], lapels(WHITE.base, COAL.light), bow(7, -9, WINE.light),
                         path("M-12 2L-9 -3L-7 0L-4 -3L-3 2Z", WHITE.base, 1)], waistcoat, cuff=WHITE)


def sailor_shirt():
    flap = [path("M-19 -3Q-18 -15 -4 -15H14L8 -1L-2 -9L-8 0Z", NAVY.base, 1.5),
            stroke("M-15 -5L-9 -3.5L-4 -11", WHITE.base, 1.2),
            path("M8 -3L4 7L8 5L13 7Z", RED.base, 1.2)]
    return jacket(WHITE, (), band(4, BLUE.base, 3.4), stripes=BLUE.base, cuff=NAVY, over=flap)


JACKETS = {
    "Jacketmed": doctor_coat, "Jacketconst": safety_vest, "Jacketwar": combat_vest, "Jacketviking": viking_tunic,
    "Jacketcop": riot_vest, "Jackettsar": royal_robe, "PiratJicket": pirate_coat, "CopJocket": police_jacket,
    "CowboyJocket": cowboy_vest, "LegionJocket": legion_armour, "CookJocket": chef_jacket,
    "VdvJocket": paratrooper_jacket, "PozarJocket": fire_coat, "AristokratJocket": tailcoat,
    "MorackJocket": sailor_shirt,
}


def draw():
    for name, draw_jacket in JACKETS.items():
        lying, worn = draw_jacket()
        save_outfit(name, lying, **worn)
