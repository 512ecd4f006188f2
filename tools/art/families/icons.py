"""The interface's icons, 72 pixels square. Each reads on white, on gold and on the dark panel."""

from draw import *

from ._motifs import *

LINE = 3


def shine(d, colour=PAPER):
    return stroke(d, colour, 3)


def double_arrow(reach=29):
    neck = reach - 15
    return f"M{-reach} 0L{-neck}-14V-5H{neck}V-14L{reach} 0L{neck} 14V5H{-neck}V14Z"


def badge(tone, shapes):
    return [chunky(disc(0, 0, 28), tone), at(0, -1.5, shapes)]


def cycling(shapes):
    """Marks an action as automatic."""
    arrow = [stroke("M-6-1A6 6 0 1 1-3 5.2", PAPER, 2.8), path("M-10.5-3H-1.5L-6 3Z", PAPER, 0)]
    return [at(-4, -3, shapes, size=0.88), at(19, 19, [circle(0, 0, 14, GREEN.base, LINE), at(0.5, 0, arrow, 30)])]


def crossed_out(shapes):
    return [shapes, outlined("M-23 23L23-23", RED.base, 6, LINE)]


def posture(limbs, x, y, tone):
    """A pictogram whose head is at (x, y)."""
    return [chunky(limbs, tone, 8.5, 2), chunky(disc(x, y, 8.5), CREAM, lip=2)]


def wheel(x, y, radius=8):
    return [circle(x, y, radius, IRON.shade, LINE), circle(x, y, radius * 0.42, STEEL.light, 0)]


def cube(x, y, tone):
    return [chunky(slab(x - 13, y - 12, 26, 23), tone), shine(f"M{x - 8} {y - 3}v-6h8", tone.light)]


def bar(tone, width, end, middle=""):
    return at(0, 0, [rect(-28, -width / 2, 56, width, tone.base, 1, LINE),
                     stroke(f"M-22 {2.6 - width / 2}H22", tone.light, 2),
                     middle, at(-28, 0, end), at(28, 0, end)], -45)


def flag(field, shapes):
    return [rect(-32, -23, 64, 46, field, 4, 0), shapes, rect(-32, -23, 64, 46, "none", 4, LINE)]


def syringe():
    """Lying along x, the needle to the right."""
    return [outlined("M24 0H41", STEEL.light, 3, 1.6), chunky(slab(19, -5, 7, 10, 1.5), WHITE, lip=2),
            chunky("M-40 0H-22", STEEL, 5, 2), chunky(slab(-44, -12, 6, 24, 2), WHITE, lip=2),
            chunky(slab(-19, -10, 39, 20, 3), ICE, lip=2), rect(-6, -6.5, 23, 13, LIME.base, 1.5, 0),
            stroke("M-4-6.5H15", LIME.light, 2.5), stroke("M0-10v6M6-10v6M12-10v6", INK, 1.6),
            chunky(slab(-24, -16, 6, 32, 2), WHITE, lip=2)]


def spoked_wheel():
    spokes = "".join("M{:.1f} {:.1f}L{:.1f} {:.1f}".format(*polar(0, -1, 6, a), *polar(0, -1, 17, a))
                     for a in range(0, 360, 45))
    return [chunky(disc(0, 0, 29), COAL), shine("M-19-18Q-9-27 5-27", COAL.light),
            circle(0, -1, 22, RED.base, LINE), circle(0, -1, 18, STEEL.light, LINE), stroke(spokes, IRON.base, 2.6),
            circle(0, -1, 6, RED.base, LINE), circle(-1.5, -2.5, 1.8, PAPER, 0)]


def engine():
    fins = stroke("".join(f"M{x + 2} {y}h8" for x in (-21, -7, 7) for y in (-21, -16)), IRON.base, 2)
    return [[chunky(slab(x, -26, 12, 16, 2), STEEL, lip=2) for x in (-21, -7, 7)], fins,
            chunky(slab(-26, -12, 48, 8, 3), RED), chunky(slab(-30, -5, 52, 27, 5), IRON),
            rect(-23, 1, 20, 15, YELLOW.base, 2, 2.5), path("M-11 3L-18 10H-13L-15 15L-8 8H-13Z", INK, 0),
            chunky(disc(21, 9, 12), STEEL), circle(21, 9, 6, IRON.base, LINE), circle(21, 9, 2, YELLOW.base, 0)]


def categories():
    bricks = "M-26-4H26M-26 10H26M-9-4V10M9-4V10M0 10V26M-18 10V26M18 10V26M0-15V-4M-18-15V-4M18-15V-4"
    return {
        "ragdolls": at(0, 6, dummy("cheer", ORANGE, line=3.2), size=0.66),
        "clothes": [chunky("M-10-24Q0-13 10-24L22-20L32-4L21 3L17-3V26H-17V-3L-21 3L-32-4L-22-20Z", TEAL),
                    rect(-17, 3, 34, 6, PAPER, 0, 0), rect(-17, 12, 34, 3, PAPER, 0, 0)],
        "melee": at(0, 0, sword(), 45, size=1.05),
        "range": pistol(),
        "explosives": [[chunky(slab(x - 7, -12, 14, 40, 4), RED) for x in (-16, 16, 0)],
                       rect(-24, 3, 48, 9, CREAM.base, 1, LINE), outlined("M0-17Q1-28 13-24", CREAM.base, 2.5, 2.2),
                       at(20, -24, path(burst(10, 5, 7), YELLOW.base))],
        "chemicals": at(0, 0, syringe(), -45, size=0.8),
        "light_vehicles": spoked_wheel(),
        "heavy_vehicles": engine(),
        "structures": [chunky("M-26 25V-24H-16V-15H-6V-24H6V-15H16V-24H26V25Z", BRICK), stroke(bricks, BRICK.shade, 2),
                       path("M-9 28V11A9 9 0 0 1 9 11V28Z", BARK.shade, LINE)],
        "blocks": [cube(-15, 15, BLUE), cube(15, 15, RED), cube(0, -14, LIME)],
        "nature": [chunky("M-8 28Q-3 20-4 4H4Q3 20 8 28Z", WOOD),
                   chunky(disc(-15, -1, 13) + disc(15, -1, 13) + disc(0, -13, 16) + disc(0, 2, 11), GREEN),
                   shine("M-9-17Q-7-24 0-25", GREEN.light), circle(13, -4, 3, RED.base, 0),
                   circle(-13, 1, 3, RED.base, 0)],
        "seasonal": pumpkin(),
    }


def navigation():
    chevrons = {"left": "M9-20L-11 0L9 20", "right": "M-9-20L11 0L-9 20", "up": "M-20 9L0-11L20 9",
                "down": "M-20-9L0 11L20-9"}
    gear = outline(polar(0, 0, radius, tooth * 45 + angle) for tooth in range(8)
                   for radius, angle in ((22, -15), (30, -9), (30, 9), (22, 15)))
    speaker = chunky("M-29-10H-18L-1-24V24L-18 10H-29Z", BLUE)
    return {
        **{f"chevron_{side}": chunky(d, WHITE, 11) for side, d in chevrons.items()},
        "plus": chunky("M-21 0H21M0-21V21", GREEN, 14),
        "close": chunky("M-17-17L17 17M17-17L-17 17", RED, 13),
        "check": chunky("M-22 2L-8 16L22-17", GREEN, 13),
        "undo": chunky("M-29-8L-8-27V-15H6C36-15 36 26 6 26H-12V14H5C19 14 19-2 5-2H-8V10Z", BLUE),
        "home": [chunky("M-20 26V-4L0-20L20-4V26Z", CREAM), rect(-7, 7, 14, 22, BLUE.base, 3, LINE),
                 chunky("M-26-1L0-24L26-1", RED, 9)],
        "settings": [chunky(gear, STEEL), circle(0, -1.5, 9.5, IRON.base, LINE)],
        "play": [chunky("M-18-21Q-18-28-11-25L23-4Q28 0 23 4L-11 25Q-18 28-18 21Z", GREEN),
                 shine("M-12-6V-19L-3-14", GREEN.light)],
        "pause": [chunky(slab(-21, -23, 15, 46, 5) + slab(6, -23, 15, 46, 5), BLUE),
                  shine("M-16-19V-6M11-19V-6", BLUE.light)],
        "skip": [chunky("M-28-19L-5 0L-28 19ZM-5-19L18 0L-5 19Z", BLUE), chunky(slab(19, -20, 9, 40), BLUE)],
        "sound_on": [speaker, chunky("M9-9Q15 0 9 9M20-19Q34 0 20 19", WHITE, 4.5, 2)],
        "sound_off": [speaker, chunky("M12-8L28 8M28-8L12 8", RED, 6, 2)],
        "language": badge(BLUE, stroke("M0-26C-20-12-20 12 0 26C20 12 20-12 0-26V26M-24-9H24M-24 9H24", PAPER, 2.6)),
        "flag_en": flag(NAVY.base, [stroke("M-28-20L28 20M28-20L-28 20", PAPER, 7),
                                    stroke("M-29-21L29 21M29-21L-29 21", RED.base, 2.5),
                                    path("M-32-8H-8V-23H8V-8H32V8H8V23H-8V8H-32Z", PAPER, 0),
                                    rect(-32, -4.5, 64, 9, RED.base, 0, 0), rect(-4.5, -23, 9, 46, RED.base, 0, 0)]),
        "flag_ru": flag(PAPER, [rect(-32, 4, 64, 19, RED.base, 4, 0), rect(-32, -7.5, 64, 15, BLUE.shade, 0, 0)]),
        "flag_tr": flag(RED.base, [circle(-8, 0, 13, PAPER, 0), circle(-4.5, 0, 10.4, RED.base, 0),
                                   at(9, 0, path(burst(7, 2.8), PAPER, 0), -90)]),
        "warning": [chunky("M-5-25Q0-32 5-25L30 18Q33 26 25 26H-25Q-33 26-30 18Z", ORANGE),
                    stroke("M0-13V4", INK, 7), circle(0, 15, 4, INK, 0)],
        "info": badge(BLUE, [stroke("M0-1V15", PAPER, 9), circle(0, -14, 5.2, PAPER, 0)]),
        "help": badge(PURPLE, [stroke("M-9-9C-8-20 10-20 10-9C10-2 0-3 0 5", PAPER, 7), circle(0, 16, 4.3, PAPER, 0)]),
    }


def actions():
    eye = [chunky("M-31 0Q0-38 31 0Q0 38-31 0Z", WHITE), circle(0, -1, 13, BLUE.base, LINE), circle(0, -1, 6, INK, 0),
           circle(-4, -6, 3.2, PAPER, 0)]
    grip = [chunky("M-13 6L-16-17M-3 4V-23M7 4L10-20M15 8L21-10M-10 18L-24 6", SKIN, 8),
            path("M-17 0H19L18 14Q15 26 2 26Q-10 26-14 17Z", SKIN.base, 0), chunky(slab(-12, 22, 28, 7), BLUE)]
    palm = chunky("M-17 2H20Q20 24 2 24Q-14 24-17 10Z", SKIN)
    sight = [chunky(disc(0, 0, 21), RED, 5, 2), chunky("M0-29V-14M0 29V14M-29 0H-14M29 0H14", WHITE, 4, 2),
             circle(0, 0, 5, RED.base, LINE)]
    flake = "".join("M0 0L{:.1f} {:.1f}M{:.1f} {:.1f}L{:.1f} {:.1f}L{:.1f} {:.1f}".format(
        *polar(0, 0, 28, a), *polar(0, 0, 24, a - 20), *polar(0, 0, 16, a), *polar(0, 0, 24, a + 20)) for a in range(30, 390, 60))
    wrench = chunky("M-4.5-11C-19-15-17-33-6-35V-24H6V-35C17-33 19-15 4.5-11V32Q0 38-4.5 32Z", STEEL, lip=0)
    hammer = [chunky("M0-18V32", WOOD, 8, 0), chunky(slab(-15, -31, 30, 15), RED, lip=0)]
    rope = "M-25 25C-8 22 24 10 22-12C20-30-8-30-11-12C-13 4 6 20 26 25"
    trash = [chunky("M-19-12H19L16 24Q16 28 11 28H-11Q-16 28-16 24Z", RED),
             shine("M-8-3L-7 19M0-3V19M8-3L7 19", WINE.base),
             chunky("M-7-20V-27H7V-20", STEEL, 3, 2), chunky("M-21-16H21", RED, 7)]
    sparkle = path("M0-10Q2-2 10 0Q2 2 0 10Q-2 2-10 0Q-2-2 0-10Z", PAPER, 2.4)
    return {
        "delete": trash,
        "clear_all": [at(3, -2, [chunky("M0-34V0", WOOD, 6, 0), chunky("M-9 4H9Q17 16 18 31H-18Q-17 16-9 4Z", YELLOW),
                                 stroke("M-7 18L-9 31M1 20V31M8 18L10 31", BARK.base, 2), chunky("M-9 3H9", RED, 7, 0)], 38, size=0.95), at(23, 20, sparkle), at(-20, -20, sparkle, size=0.9)],
        "clean": [chunky("M-4-29C4-15 17-5 17 8A21 20 0 0 1-25 8C-25-5-12-15-4-29Z", BLUE),
                  shine("M-18 6Q-18 15-10 19", BLUE.light), at(21, -19, sparkle, size=1.15), at(22, 21, sparkle)],
        "flip": [chunky("M-8-22V22H-30Z", BLUE), chunky("M8-22V22H30Z", WHITE),
                 [outlined(f"M0 {y}v5", PAPER, 2.4, 1.6) for y in range(-30, 30, 14)]],
        "slow": [chunky("M-31 23Q-24 15 8 15Q14 12 14-2Q16-10 24-9Q32-7 30 4Q29 23 14 23Z", LIME),
                 outlined("M19-11L16-21M26-11L29-21", LIME.base, 2.5, 2.2), circle(24, -2, 2.4, INK, 0),
                 chunky(disc(-8, -2, 19), ORANGE),
                 stroke("M-8-3C-2-5 0 5-8 6C-20 6-21-13-8-14C2-14 7-6 6 3", BARK.base, 3)],
        "clock": badge(RED, [circle(0, 0, 20, PAPER), stroke("M0-13V0L9 6", INK, 4)]),
        "eye": eye,
        "eye_off": crossed_out(eye),
        "tools": [at(1, 0, hammer, -45, size=0.95), at(0, 0, wrench, 45, size=0.98)],
        "rope": [outlined(rope, WOOD.light, 8, LINE),
                 f'<path d="{rope}" fill="none" stroke="{WOOD.shade}" stroke-width="8" stroke-dasharray="2 5"'
                 ' stroke-linecap="butt"/>'],
        "steel_bar": bar(STEEL, 11, [circle(0, 0, 9.5, BLUE.base, LINE), circle(0, 0, 3.2, INK, 0)]),
        "tough_bar": bar(IRON, 17, [rect(-6, -12, 12, 24, RED.base, 2, LINE), circle(0, -5, 2, PAPER, 0),
                                    circle(0, 5, 2, PAPER, 0)], stroke("M-21 5L-11-5L0 5L11-5L21 5", STEEL.base, 2.5)),
        "free_bar": bar(STEEL, 7, outlined(disc(0, 0, 7.5), GREEN.base, 4, 2.6), rect(-9, -7, 18, 14, GREEN.base, 3, LINE)),
        "activate": [chunky("M-4-29H15L6-8H21L-10 30L-3 4H-18Z", ORANGE), shine("M0-25L-9-4", ORANGE.light)],
        "pick_up": [palm, grip],
        "auto_pick_up": cycling([palm, grip]),
        "auto_attack": cycling(at(0, 0, sword(), 45, size=1.05)),
        "auto_aim": sight,
        "freeze": chunky(flake, ICE, 4.5, 2),
        "gravity": [chunky("M-7-28H7V-10H18L0 10L-18-10H-7Z", PURPLE), chunky("M-29 27Q0 4 29 27Z", GREEN),
                    outlined("M-25-25v11M25-25v11", PAPER, 3, 2.2)],
        "camera": [chunky("M-25-15H-14L-9-23H9L14-15H25Q30-15 30-10V18Q30 23 25 23H-25Q-30 23-30 18V-10Q-30-15-25-15Z",
                          TEAL), circle(0, 2, 14, WHITE.base, LINE), circle(0, 2, 8, NAVY.base, 0),
                   circle(-3, -1, 2.5, PAPER, 0), circle(22, -9, 3, YELLOW.light, 0)],
        "resize": [chunky(slab(-22, -22, 44, 44, 5), WHITE), at(0, 0, chunky(double_arrow(38), GREEN, lip=0), -45)],
        "resize_horizontal": chunky(double_arrow(), GREEN),
        "resize_vertical": chunky("M0-29L14-14H5V14H14L0 29L-14 14H-5V-14H-14Z", GREEN),
        "rotate": chunky("M27-26V-2H3L11-10A15 15 0 1 0 13 8L23 14A27 27 0 1 1 19-18Z", PURPLE),
        "walk": posture("M2-10L-2 7L9 15L12 27M-2 7L-8 19L-19 25M21 1L11-1L2-9L-10-6L-16 3", 5, -23, GREEN),
        "sit": posture("M-16-5L-18 22H-11L8 8L21 23H26M-16-3L-4 1L6-3", -14, -19, PURPLE),
        "stand": posture("M-3-9V8L-9 27M3-9V8L9 27M-18 6L-10-8H10L18 6", 0, -23, BLUE),
        "team": [at(x, y, [chunky("M-16 24Q-16 3 0 3T16 24Z", tone), chunky(disc(0, -9, 11), CREAM),
                           circle(-4, -10, 1.9, INK, 0), circle(4, -10, 1.9, INK, 0)])
                 for x, y, tone in ((14, -5, RED), (-14, 3, BLUE))],
        "bomb": bomb(),
    }


def rewards():
    slices = (RED, CREAM, BLUE, YELLOW, GREEN, CREAM, PURPLE, ORANGE)
    awning = [path(f"M{x * 0.8:g}-27h9.6L{x + 12}-9a6 6 0 0 1-12 0Z", PAPER if i % 2 else RED.base, 2.6)
              for i, x in enumerate(range(-30, 30, 12))]
    return {
        "lock": [chunky("M-13-2V-13A13 13 0 0 1 13-13V-2", STEEL, 6.5), chunky(slab(-23, -4, 46, 32, 7), ORANGE),
                 circle(0, 7, 5, INK, 0), stroke("M0 8V17", INK, 4.5)],
        "video": [chunky(slab(-30, -23, 60, 46, 6), PURPLE), path("M-7-13L13-2L-7 9Z", PAPER, 2.5),
                  [rect(x, y, 6, 6, PAPER, 1.5, 0) for x in (-26, 20) for y in (-20, -10, 0, 10)]],
        "coin": badge(YELLOW, [circle(0, 0, 20, YELLOW.shade, 0), path(burst(16, 8), YELLOW.light, 0),
                               shine("M-22-9Q-18-19-9-22")]),
        "gem": [chunky("M-15-20H15L29-6L0 26L-29-6Z", PINK), path("M-27-6H27L0 24Z", PINK.shade, 0),
                path("M-13-18L-6-6H6L13-18Z", PINK.light, 0), stroke("M-6-6L0 22M6-6L0 22", PINK.base, 2.5),
                shine("M-22-7L-13-17")],
        "gift": [chunky("M0-15C-10-36-30-16 0-15C30-16 10-36 0-15Z", YELLOW, 4.5, 2),
                 chunky(slab(-23, -4, 46, 32), RED), chunky(slab(-27, -13, 54, 12), RED),
                 rect(-6, -16, 12, 47, YELLOW.base, 1, 2.5)],
        "calendar": [chunky(slab(-27, -22, 54, 50, 6), WHITE),
                     path("M-28-8V-19Q-28-25-21-25H21Q28-25 28-19V-8Z", RED.base, 2.5),
                     outlined("M-14-29V-20M14-29V-20", STEEL.light, 4, 2.5), stroke("M-11 8L-3 16L12 1", GREEN.base, 7)],
        "shop": [chunky(slab(-25, -10, 50, 37), CREAM), rect(-18, 4, 18, 14, ICE.base, 2, 2.5),
                 rect(6, 4, 13, 26, TEAL.base, 2, 2.5), awning],
        "roulette": [at(0, 2, [circle(0, 0, 30, WOOD.light, LINE),
                               [path(wedge(25, i * 45, i * 45 + 45), tone.base, 1.6) for i, tone in enumerate(slices)],
                               circle(0, 0, 6, PAPER, 2.5)]), path("M-8-33H8L0-17Z", PAPER, LINE)],
        "trophy": [chunky("M-16-19H-28Q-29-1-12 1M16-19H28Q29-1 12 1", YELLOW, 4, 2),
                   chunky("M-18-27H18V-10Q18 5 4 9V15L10 21H-10L-4 15V9Q-18 5-18-10Z", YELLOW),
                   chunky(slab(-17, 21, 34, 8), WOOD), at(0, -12, path(burst(10, 4.6), ORANGE.shade, 0))],
        "balloons": [at(14, -7, balloon(BLUE, 8), 14, size=0.32), at(-11, -9, balloon(RED, 7), -12, size=0.36)],
        "star": at(0, 2, [chunky(burst(31, 16.5), YELLOW), shine("M-1-22L-7-12L-19-9", YELLOW.light)]),
    }


def draw():
    for name, shapes in (categories() | navigation() | actions() | rewards()).items():
        save(f"ui/icons/{name}", centred(72, 72), shapes)
