"""Ragdolls of the autumn and winter holidays."""

from ._clothes import *
from ._faces import *
from ._rig import *


def patch(x, y, tone):
    return [rect(x, y, 7, 7, tone.base, 0.5, 1),
            stroke(f"M{x + 2} {y - 1}v2M{x + 5} {y + 6}v2M{x - 1} {y + 4}h2", INK, 0.9)]


def pumpkin_scarecrow():
    def straw(y):
        return path(f"M-5 {y}L-9 {y + 8}L-3 {y + 5}L0 {y + 9}L3 {y + 5}L9 {y + 8}L5 {y}Z", YELLOW.base, 1.3)

    ribs = stroke("M-7 -19Q-22 0 -9 20M1 -20Q-3 -16 -4 -11M11 -19Q15 -16 17 -12", ORANGE.shade, 1.6)
    grin = "M-7 6L0 9L3 6.5L7 10L12 7L15 9.5L23 5Q20 17 13 17L10 14L6 18Q-4 17 -7 6Z"
    carvings = {"calm": ["M-4 1L1 -9L7 1ZM12 1L17 -8L21 1Z" + grin],
                "hurt": ["M-5 -7L7 -2.5L-5 1.5L-2 -2.5ZM21 -6L12 -2L21 1.5L19 -2Z",
                         "M-6 9Q8 4 22 8L20.5 15L17 12L13 15.5L9 12L5 15.5L1 12L-3 15Z"],
                "dead": ["M-5 -7.5L-3 -9.5L8 0L6 2Z", "M6 -9.5L8 -7.5L-3 2L-5 0Z", "M12 -7L14 -9L22 -0.5L20 1.5Z",
                         "M20 -9L22 -7L14 1.5L12 -0.5Z", "M-4 9.5L22 8L21 12.5Q9 11 -3 14Z"]}
    head = [cord("M0 -19Q-1 -28 6 -30", PINE.base, 4), leaf(-1, -22, -165), solid(oval(0, 0, 26, 21.5), ORANGE, ribs),
            [path(carving, YELLOW.light, 1.6) for carving in carvings[mood()]]]
    return figure(head, trunk(COAL, BARK, SLIM, neck=WOOD, marks=patch(2, 2, PURPLE), belt=SAND.base,
                              over=path(burst(0, -13, 11, 3, 11, 5), YELLOW.base, 1.3)),
                  arm(COAL, SAND, SLIM, lower=straw(2), upper=patch(-3, -3, GREEN)),
                  leg(BARK, shoe(COAL), SLIM, upper=patch(-3, 0, ORANGE), lower=straw(-1)))


def zombie():
    head = [skull(LIME),
            solid(cloud(-6, -19, 10, 5, 8, 4), PINK, stroke("M-12 -19q3 -4 5 0q3 3 6 -2", PINK.shade, 1.3)),
            ear(LIME), eye(15, 1, 3.4, YELLOW.light, 0.3), eye(2, -1, 6.4, pupil=0.25),
            stroke("M7 -15L18 -10M10 -16l-1.5 4M15 -14l-1.5 4M9 7v1M12 7v1", INK, 1.2),
            mouth([path("M0 13Q9 9 18 12Q17 19 9 18Q2 20 0 13Z", WINE.shade, 1.5),
                   rect(4, 11.6, 3.6, 4, CREAM.base, 0, 0.9), rect(11, 14.5, 3.4, 3.6, CREAM.base, 0, 0.9)], 0.5, 11.5)]
    rip = [path(burst(6, 5, 5, 5.5, 7, 2.5), LIME.shade, 1.1), stroke("M3 3H9M3 7H9", CREAM.base, 1.6)]
    rags = path("M-13 9L-9 2L-5 8L0 3L4 8L9 1L13 8Q0 11 -13 9Z", LIME.base, 1.2)
    return figure(head, trunk(WINE, STONE, neck=LIME, marks=rip, belly=rags),
                  arm(LIME, LIME, SLIM, sleeve=WINE, lower=stroke("M0 -5V4M-2 -3H2M-2 1H2", INK, 1)),
                  leg(LIME, bare_foot(LIME), SLIM, shorts=STONE, upper=patch(-3, -8, SAND), cuff=CREAM))


def santa():
    head = [skull(SKIN), solid(cloud(5, 17, 18, 13, 11), WHITE, gloss=False), solid(cloud(-16, 0, 5, 9, 7, 4), WHITE),
            beads(-2), mouth(ellipse(10, 15, 3.6, 3, WINE.base, 1.2), 3, 13, 0.8), moustache(WHITE), circle(11, 5, 3.6, RED.light, 1.3),
            solid("M21 -13C16 -42 -26 -44 -33 -12L-22 -20L-20 -13Z", RED), solid(cloud(-32, -9, 5, 5, 7, 3), WHITE),
            solid(slab(-23, -18, 47, 9.5, 4.7), WHITE, gloss=False)]
    stout = Build(16, 20, 18, 1.2)
    front, belly = seam(WHITE.base, 6)
    return figure(head, trunk(RED, RED, stout, marks=front, belly=belly, belt=COAL.base),
                  arm(RED, PINE, stout, cuff=WHITE), leg(RED, shoe(COAL), stout, boot=COAL, cuff=WHITE))


def spruce_man():
    def boughs(top, bottom, half):
        step = half / 2
        scallops = f"q{-step / 2:g} 6 {-step:g} 0" * 4
        edge = f"M0 {top}Q{step:g} {bottom - 8} {half} {bottom}{scallops}Q{-step:g} {bottom - 8} 0 {top}Z"
        return solid(edge, GREEN, gloss=False)

    head = [solid("M-12 -14H14L29 17Q22 24 14 19Q7 25 0 20Q-7 25 -14 19Q-21 24 -28 17Z", GREEN, gloss=False),
            boughs(-34, -11, 22), boughs(-43, -26, 14), star(0, -44, 7.5, line=1.6), at(-4, 1, [eyes(), laugh(8)]),
            ball(-18, 13, 3.2, RED, 1.2), ball(8, -16, 2.8, YELLOW, 1.2), ball(-8, -15, 2.8, BLUE, 1.2)]
    lights = [stroke("M-14 -4Q0 8 15 2", CREAM.base, 1.4), dots(RED.base, 2.4, (-5, 4), (11, 5), line=1),
              dots(YELLOW.base, 2.4, (3, 7), line=1)]
    grain = stroke("M1 -8V0M-2 3V9", BARK.shade, 1.2)
    return figure(head, trunk(GREEN, BARK, neck=GREEN, marks=lights),
                  {"Abdomen": [abdomen(GREEN, PLAIN), boughs(-20, 9, 22), ball(9, 2, 3, PINK, 1.2)]},
                  arm(BARK, RED, SLIM, upper=boughs(-20, 1, 10), cuff=WHITE),
                  leg(BARK, bare_foot(BARK), upper=grain, lower=grain))


def krampus():
    curl = solid("M-6 0C-8 -20 -22 -26 -28 -12C-32 -38 6 -38 6 0Z", SAND,
                 stroke("M-6 -8L4 -10M-9 -15L0 -21M-15 -20L-12 -27", SAND.shade, 1.3), gloss=False)
    head = [at(12, -15, curl, 22, 0.85), solid(burst(0, 1, 21, 20, 15, 5), IRON), at(-5, -14, curl),
            leaf(-14, 1, -170, 0.9, STONE), solid(oval(8, 4, 15, 14), STONE, line=1.5, gloss=False),
            eyes(0, YELLOW.base, 0.35),
            brows("cross", width=3),
            mouth([path("M0 9Q9 12 20 8Q17 17 9 17Q3 16 0 9Z", INK, 1), path("M6 14Q5 26 12 30Q11 22 14 14Z", RED.base, 1.3),
                   teeth(2, 10, 4, 4.2, 4)], 1, 9, 1.15)]
    basket = [stroke("M-24 -8L-31 -27M-21 -8L-24 -29M-28 -19L-35 -21", BARK.shade, 2.2),
              solid("M-35 -10H-12L-16 20H-30Z", WOOD, stroke("M-33 -2H-15M-32 5H-15M-31 12H-16", WOOD.shade, 1.5),
                    gloss=False)]
    bells = [cord("M-14 -8Q0 8 16 2", STEEL.shade, 1.6), ball(9, 8, 4, YELLOW, 1.3), stroke("M9 9V12", INK, 1.2)]
    hoof = [solid("M-10 3V-7H3Q8 -4 9 3Z", COAL, gloss=False), stroke("M3 -2V3", STEEL.shade, 1.2)]
    return figure(head, trunk(WINE, IRON, BURLY, neck=IRON, back=basket, over=bells, belt=BARK.base),
                  furry(IRON, STONE, hoof, PLUMP, fist=paw(STONE)))


def evil_snowman():
    bucket = [solid("M-17 0L-13 -22H13L17 0Z", STEEL, stroke("M-14 -15H14", STEEL.shade, 1.5)), brim(STEEL, 19, -2)]
    coal = calm(dots(COAL.base, 4, (2, -2), (15, -2)), dots(RED.light, 1.6, (3, -1.5), (15.5, -1.5)))
    head = [ball(0, 0, 22, WHITE), coal, feelings((2, -2, 5), (15, -2, 4.6), ink=COAL.base, width=3.2),
            brows("cross", BARK.shade, 3, -2),
            mouth([path("M-5 8Q8 14 19 9Q14 19 6 18Q-2 17 -5 8Z", NAVY.shade, 1.4), teeth(-2, 10.5, 4, 4.8, 5)], -2, 8.5,
                  1.3), path("M9 1L33 5L9 8Q6 4.5 9 1Z", ORANGE.base, 1.6), at(-5, -16, bucket, -16)]
    snowball = Build(16, 20, 18, 1.3)
    twigs = cord("M0 -5V2L-5 8M0 2L1 10M0 1L6 5", BARK.base, 1.6)
    return figure(head, trunk(WHITE, WHITE, snowball, neck=WHITE, over=scarf(NAVY), marks=ball(14, 12, 2.4, COAL, 1),
                              belly=ball(14, 1, 2.4, COAL, 1)),
                  arm(BARK, build=Build(0, 0, 0, 0.6), upper=cord("M0 3L-7 -2", BARK.base, 1), fist=twigs),
                  leg(WHITE, shoe(ICE), snowball, lower=stroke("M-2 -4L2 -2M0 3L3 2", ICE.shade, 1.3)))


def draw():
    save_figures({
        "PumpkinJack": pumpkin_scarecrow, "SimpleZombie": zombie, "Santa": santa, "SpruceMan": spruce_man,
        "Krampus": krampus, "EvilSnowman": evil_snowman,
    })
