"""The little scenes on the main menu's mode buttons."""

from draw import *

from ._motifs import *
from .backdrop import cactus, mesa
from .effects import blast, flash
from .props import box

FLOOR = 88
DAY, DUSK = ("#58b4f0", "#d8f2f5"), ("#f2798a", "#ffdf9e")
MINT, NIGHT = ("#3fc4c0", "#e2f8d8"), ("#2e2a63", "#8a56b8")
LILAC, AMBER = ("#9a86ea", "#ffd9e4"), ("#ffab57", "#fff0bd")


def scene(sky, soil, far, near):
    """A card with a sky of two colours, `far` scenery behind the ground and `near` things on it."""
    def band(top, colour):
        return path(f"M-178 {top}H178V100A28 28 0 0 1 150 128H-150A28 28 0 0 1-178 100Z", colour, 0)

    ground = [band(FLOOR, soil.light), band(FLOOR + 8, soil.base), stroke(f"M-178 {FLOOR}H178", INK, 3),
              [ellipse(x, 108 + x % 9, 6, 3, soil.shade, 0) for x in range(-140, 150, 47)]] if soil else ""
    return [gradient("sky", [(0, sky[0], 1), (85, sky[1], 1)]), rect(-178, -128, 356, 256, "url(#sky)", 28, 0),
            far, ground, near, rect(-177.5, -127.5, 355, 255, "none", 28, 5)]


def faint(shapes, opacity=0.3):
    return group(shapes, opacity=opacity)


def clouds(*places):
    return [at(x, y, cloud([(-62, 16), (-24, 36), (26, 27), (64, 16)]), size=size) for x, y, size in places]


def canyon(tone=Tone("#f0cdbf", "#dcbcc2", "#f8decc")):
    return at(0, FLOOR, [mesa(-190, 130, 230, tone), mesa(40, 60, 170, tone), mesa(250, 150, 270, tone)], size=0.5)


def hills(colour):
    return path(f"M-178 30Q-120-14-50 36Q10 4 60 30Q130-24 178 14V{FLOOR}H-178Z", colour, 0)


def skyline(colour):
    towers = ((-178, 46, -10), (-126, 38, 20), (-82, 50, -34), (-26, 42, 8), (22, 52, -18), (80, 40, 24),
              (126, 52, -28))
    return [[rect(x, top, width, FLOOR - top, colour, 3, 0),
             faint([rect(x + dx, y, 7, 9, PAPER, 1, 0) for dx in (9, 24) for y in range(top + 10, 70, 22)])]
            for x, width, top in towers]


def moon(x, y, radius):
    return [faint(circle(x, y, radius * 1.3, CREAM.light, 0), 0.15), circle(x, y, radius, "#fff1c2", 0),
            [circle(x + dx * radius, y + dy * radius, r * radius, "#f3dda4", 0)
             for dx, dy, r in ((-0.4, -0.4, 0.18), (0.45, 0.1, 0.22), (0.2, -0.6, 0.1))]]


def trail(d):
    return f'<path d="{d}" fill="none" stroke="{PAPER}" stroke-width="6" stroke-dasharray="1 13"/>'


def pow_star(x, y, size=1):
    return at(x, y, [path(burst(24, 12, 8), YELLOW.base), path(burst(13, 7, 8), PAPER, 0)], size=size)


def standing(x, pose, tone, floor=FLOOR, size=1.25, left=False, extra="", **looks):
    figure = [dummy(pose, tone, **looks), extra]
    return at(x, floor - 38 * size, mirror(figure) if left else figure, size=size)


def crate(x, y, size=0.75, turn=0):
    return at(x, y, box(), turn, size=size)


def beam(x, y, width, height, tone):
    return [chunky(slab(x, y + 2, width, height - 4, 4), tone, lip=4, line=2.5),
            stroke(f"M{x + 5} {y + 5}h{width - 10}", tone.light, 3)]


def spear():
    return [outlined("M-55 0H45", WOOD.base, 5), path("M40 0L50-9L76 0L50 9Z", STEEL.light),
            rect(33, -5, 9, 10, RED.base, 2)]


def spikes(x, y, count):
    return [path(f"M{x + i * 18} {y}l9-24l9 24Z", STEEL.light, 2.5) for i in range(count)]


def sandbox():
    return scene(DAY, SAND, [canyon(), clouds((-110, -78, 0.55), (118, -92, 0.4)), at(150, FLOOR, cactus(), size=0.65)], [
        crate(-142, 65), crate(-96, 65), crate(-122, 19), at(-120, -27, bomb(), size=0.85),
        standing(92, "cheer", BLUE, left=True), at(-34, 68, pistol(), -8, size=0.75),
        at(-14, -14, dummy("flail", ORANGE, mood="scared"), -22, size=1.4), at(16, -82, pointing_hand(), -65, size=0.5)])


def flappy():
    def gate(x, gap):
        jaw = [spikes(-27, 68, 3), [crate(0, y, 0.85) for y in (94, 145)]]
        return at(x, gap, [jaw, group(jaw, "scale(1 -1)")])

    return scene(DAY, None, clouds((-128, 108, 0.4), (-105, -76, 0.5), (84, 20, 0.4)), [
        gate(40, 8), gate(120, -24), trail("M-168 60Q-150 0-122 44Q-112 14-96 12M-10-22Q50 10 160-40"),
        at(-70, -2, dummy("cheer", RED), 55, size=1.3), faint(stroke(disc(-62, 72, 15), PAPER, 4), 0.9),
        at(-62, 70, pointing_hand(), -25, size=0.4)])


def slingshot():
    return scene(AMBER, LIME, [hills("#f5b877"), clouds((-110, -84, 0.5))], [
        outlined("M-128 84V44Q-150 34-150 2M-128 44Q-106 34-106 2", WOOD.base, 11, 2.5),
        outlined("M-150 10Q-112 30-106 10", RED.base, 4), trail("M-126-4Q-104-40-68-50"),
        beam(66, 22, 14, 65, WOOD), beam(140, 22, 14, 65, WOOD), beam(56, 7, 108, 15, STONE), crate(110, 69, 0.58),
        crate(80, -12, 0.58), crate(138, -12, 0.58), beam(62, -43, 96, 13, WOOD),
        standing(112, "cheer", PURPLE, -44, 0.72, True, mood="scared"),
        at(-32, -46, dummy("cheer", BLUE, mood="cross"), 72, size=1.1)])


def platformer():
    def ledge(x, y, width):
        return [beam(x + 4, y + 6, width - 8, 26, BARK), beam(x, y, width, 15, LIME)]

    coins = [at(x, y, [circle(0, 0, 11, YELLOW.base, 2.5), path(burst(7, 3.5), YELLOW.shade, 0)])
             for x, y in ((32, -84), (64, -78), (90, -56))]
    return scene(MINT, LIME, [hills("#9ddfba"), clouds((-112, -80, 0.55))], [
        spikes(-62, FLOOR, 7), ledge(-166, 36, 90), ledge(70, 10, 96), trail("M-124 24Q-106-14-68-22"), coins,
        outlined("M132 8V-72", PAPER, 4), path("M135-72L167-58L135-44Z", RED.base, 2.5),
        at(-22, -12, dummy("leap", ORANGE), 12, size=1.3)])


def shoot():
    gun = [at(36, -27, pistol(), size=0.55), at(54, -33, flash(), size=0.5)]
    return scene(DUSK, STONE, skyline("#e58f93"), [
        beam(-20, -112, 90, 16, STEEL), trail("M-8-8L34-92L86-26"), pow_star(34, -92, 0.55),
        standing(-122, "aim", NAVY, extra=gun, mood="cross"), crate(30, 65),
        at(116, 32, mirror(dummy("flail", RED, mood="dazed")), 22, size=1.25), pow_star(94, -12, 0.8)])


def destroy():
    return scene(LILAC, SAND, canyon(Tone("#dcb4e2", "#cba5dd", "#e8c6e6")), [
        at(-44, 18, blast(), size=1.02), crate(-130, -70, 0.6, 30), crate(136, 66, 0.7), at(-140, 64, bomb(), size=0.9),
        [at(x, y, rect(-11, -4, 22, 8, WOOD.base, 1), x * 3) for x, y in ((-62, -100), (140, -4), (-152, -16))],
        at(72, -28, dummy("flail", TEAL, mood="dazed"), 42, size=1.35)])


def archer():
    knife = [outlined("M-32 0H-10", BARK.light, 9, 2.5), path("M-6-8H34Q24 11-6 8Z", STEEL.light, 2.5),
             outlined("M-7-11V11", YELLOW.base, 4)]
    return scene(MINT, SAND, [hills("#a9e2c4"), clouds((120, -92, 0.42))], [
        crate(0, 65), crate(0, 19), crate(0, -27), outlined("M-88-8C-60-20-74-92-6-92Q30-92 52-70", YELLOW.base, 5),
        at(72, -50, knife, 45), standing(-124, "aim", PINE, mood="cross"),
        standing(124, "cheer", RED, left=True, mood="scared")])


def rescue():
    def rock(x, y, size):
        return at(x, y, [faint(stroke("M-8-26v-14M6-24v-22", PAPER, 4), 0.8),
                         chunky("M-17-6L-6-17L12-13L18 3L8 16L-12 14Z", STONE, line=2.5),
                         stroke("M-10-6L-4-11L6-9", STONE.light, 3)], size=size)

    pencil = [path("M0 0L18-8H70V8H18Z", CREAM.base, 2.5), rect(18, -8, 44, 16, YELLOW.base, 0, 2.5),
              rect(62, -8, 12, 16, PINK.base, 3, 2.5), path("M0 0L8-3.5V3.5Z", BLUE.shade)]
    return scene(DAY, LIME, hills("#aadfd0"), [
        standing(-10, "cheer", PINK, size=1.1), outlined("M-100 83C-104-84 76-84 86 56", BLUE.shade, 9, 2.5),
        at(88, 56, pencil, -48, size=1.1), pow_star(-66, -34, 0.7), rock(-84, -56, 1.15), rock(70, -66, 1.1),
        rock(-142, -10, 0.85), at(0, -88, bomb(), -15, size=0.85), rock(132, -76, 0.65)])


def spear_throw():
    target = [outlined("M-16 60L0 0L16 60", WOOD.base, 6),
              [ellipse(0, 0, r * 0.8, r, colour, 2.5) for r, colour in ((42, RED.base), (29, PAPER), (15, RED.base))]]
    return scene(AMBER, SAND, [circle(10, 20, 60, "#fff6d4", 0), canyon(Tone("#f3b584", "#e6a27e", "#f9c898"))], [
        at(124, 24, target), trail("M-10-76Q70-88 112-4"),
        at(-98, -30, spear(), -24, size=1.15), standing(-84, "throw", TEAL, size=1.4, mood="cross")])


def halloween():
    bat = path("M0-3L3-8L5-2Q14-12 24-2Q16-3 14 5Q7 1 0 9Q-7 1-14 5Q-16-3-24-2Q-14-12-5-2L-3-8Z", INK, 0)
    tree = stroke("M-150 88V-10L-166-40M-150 20L-122-14V-40M-122-14L-102-22M-150-10L-142-60", "#4a3880", 8)
    grave = [chunky("M-20 0V-28A20 20 0 0 1 20-28V0Z", STONE, line=2.5), stroke("M-9-28H9M-9-19H9", STONE.shade, 3)]
    return scene(NIGHT, Tone("#4b3a7a", "#3a2d63", "#6a53a3"), [moon(70, -52, 52), hills("#5a4192"), tree], [
        at(56, -72, bat, -10, size=1.1), at(128, -84, bat, 15, size=0.7), at(-60, -96, bat, size=0.8), at(22, 85, grave),
        at(106, 46, pumpkin(), size=1.5), at(-42, 14, spear(), -72, size=1.2),
        standing(-82, "aim", LIME, size=1.3, extra=at(0, -47, pumpkin(), size=0.66))])


def stack_and_fight():
    def tower(x, tones):
        return [beam(x - 34 + (i % 2) * 8, FLOOR - 25 * (i + 1), 62, 24, tone) for i, tone in enumerate(tones)]

    blade = at(34, -42, sword(), 28, size=0.7)
    return scene(LILAC, STONE, skyline("#c0a5e6"), [
        tower(-74, (BLUE, TEAL, YELLOW)), tower(76, (RED, ORANGE, PINK)),
        at(-138, -72, beam(-24, -12, 48, 24, LIME), -14),
        trail("M-138-46V10"), standing(-70, "punch", BLUE, 12, 1.15, extra=blade, mood="cross"),
        standing(70, "punch", RED, 12, 1.15, True, blade, mood="cross"), pow_star(0, -100, 0.85)])


def ninja():
    bamboo = [[rect(x, -128, 13, 216, "#c9566c", 0, 0),
               [stroke(f"M{x - 1} {y}h15", "#a94563", 3) for y in range(-100, 80, 44)]]
              for x in (-148, -120, 134)]
    mask = [path("M-10-56C-22-68-30-54-42-62C-34-46-22-56-14-50Z", RED.base), rect(-6, -50, 22, 11, CREAM.base, 5, 1.5),
            stroke("M0-46L3-44M12-46L9-44", INK, 2.6), outlined("M-13-53Q0-58 12-55", RED.base, 3, 1.4)]
    star = [path(burst(17, 6, 4), STEEL.light, 2.5), circle(0, 0, 2.6, INK, 0)]
    return scene(("#d94f6b", "#ffc48a"), IRON, [circle(-10, -20, 84, "#ffe9bd", 0), hills("#dd7a7c"), bamboo], [
        path("M10-112Q126-70 62 56Q94-56 10-112Z", PAPER, 0),
        at(-44, 6, [at(32, -50, sword(), 32, size=0.75), dummy("leap", IRON, COAL), mask], 10, size=1.35),
        at(128, -62, star, 20), at(118, 42, mirror(dummy("flail", YELLOW, mood="dazed")), 26, size=1.05)])


def draw():
    scenes = {"Sandbox": sandbox, "FlappyRagdoll": flappy, "AngryRagdoll": slingshot, "RagdollPlatformer": platformer,
              "ShootRagdoll": shoot, "DestroyRagdoll": destroy, "ArcherRagdoll": archer, "RescueRagdoll": rescue,
              "SpearThrow": spear_throw, "Halloween": halloween, "StackAndFight": stack_and_fight,
              "NinjaSandlark": ninja}
    for name, shapes in scenes.items():
        save(f"modes/{name}", centred(360, 260), shapes())
