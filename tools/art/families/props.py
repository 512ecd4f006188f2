"""Crates, furniture and other things to stack and break."""

from random import Random

from draw import *
from families._scenery import *


def box():
    planks = [stroke(f"M{x} -22V22", WOOD.shade, 1.2) for x in (-11, 0, 11)]
    nails = [circle(x, y, 1.3, BARK.shade, 0) for x in (-26, 26) for y in (-26, 26)]
    return [
        rect(-30, -30, 60, 60, WOOD.base, 3),
        rect(-28.5, -28.5, 57, 2.5, WOOD.light, 1, 0),
        rect(-29, 25.5, 58, 3.5, WOOD.shade, 1, 0),
        rect(-22, -22, 44, 44, WOOD.base, 0, 0),
        rect(-22, -22, 44, 5, WOOD.shade, 0, 0),
        planks,
        polygon([(-22, 22), (-22, 15), (15, -22), (22, -22), (22, -15), (-15, 22)], WOOD.light),
        rect(-22, -22, 44, 44, "none"),
        nails,
    ]


def brick_wall(width, height):
    face = slab(1, 1, width - 2, height - 2)
    bricks = courses(face, (width - 2) / (width // 32), (height - 2) / round(height / 12))
    return [flat(face, CREAM.shade), masonry(bricks, [BRICK, BRICK, FIRED_BRICK], Random(1)), flat(face, "none", 2)]


def brick():
    holes = [[rect(x, 9, 9, 12, WINE.shade, 3.5, 1.4), stroke(f"M{x + 2} 23H{x + 7}", BRICK.light, 1.2)]
             for x in (10, 26.5, 43)]
    return bar(0, 0, 62, 30, BRICK, 3, [holes, stroke("M4 17L6 18M56 10L58 9M22 6H24", BRICK.shade, 1.3)])


def stone_wall():
    face, dice = slab(0, 10, 42, 180), Random(4)
    return [flat(face, IRON.shade), masonry(cells(face, 2, 10, dice), [STONE, PALE_STONE], dice, 0.18),
            flat(face, "none", 2), bar(0, 0, 42, 12, PALE_STONE),
            solid("M0 190V170Q6 166 10 174Q18 170 21 180Q30 178 32 190Z", GREEN, 2, line=1.4)]


def kettlebell():
    return [tube("M-14 -34Q-25 -62 -8 -62H8Q25 -62 14 -34", IRON, 7),
            solid(cut(oval(0, -21, 25, 25), (1, 0), (0, 0)), IRON, 7),
            stroke("M-19 -27Q-17 -35 -10 -38", STEEL.base, 2.5), circle(0, -20, 12, RED.base, 1.5),
            stroke("M-7 -23L-4.5 -25V-15M5 -25Q0 -24 0 -18Q0 -15 3 -15Q6 -15 6 -18Q6 -22 0 -19", WHITE.base, 2)]


def one_ton():
    digits = stroke("M-23 -45L-14 -53V-20M-22 -20H-6M3 -53H27M15 -53V-20", WHITE.base, 6.5)
    return [tube("M-11 -74C-22 -104 22 -104 11 -74", STEEL, 6),
            solid("M-38 -76H38L57 -8V0H-57V-8Z", IRON, 8, [digits, flat("M-34 -69H-29L-45 -14H-50Z", IRON.light)]),
            bar(-58, -9, 116, 9, COAL), rivets([(-24, -64), (31, -64), (43, -17), (-36, -17)], STEEL)]


def pipe():
    return [bar(-92, -8, 184, 16, STEEL, 0), bar(-9, -10, 18, 20, STEEL),
            stroke("M-76 -3H-44M-37 -3H-32M26 -3H62", WHITE.light, 1.5),
            [bar(x, -12, 9, 24, IRON) for x in (-95, 86)], rivets([(0, -3), (0, 4)], IRON, 1.3)]


def rebar():
    ribs = [stroke(f"M{x} 4L{x + 4} -4", IRON.shade, 2) for x in range(-74, 74, 8)]
    return bar(-79, -5.5, 158, 11, Tone(IRON.light, IRON.base, STEEL.base), 2, ribs)


def girder():
    holes = [ellipse(x, 0, 5, 2.2, WINE.shade, 0) for x in range(-64, 65, 16)]
    return [rect(-78, -6, 156, 12, RED.shade), holes, bar(-79, -9, 158, 5, RED, 1), bar(-79, 4, 158, 5, RED, 1)]


def save_upright(name, length, width, shapes):
    save(f"items/{name}", (-width / 2, -length / 2, width, length), group(shapes, "matrix(0 1 1 0 0 0)"))


def wooden_wheel():
    return [tube(spokes(5, 28, 8), WOOD, 3.5), ring(29, 8, WOOD), stroke(spokes(25, 33, 4, 22), BARK.base, 1.2),
            ring(35, 2, IRON), ball(0, 0, 9, WOOD), circle(0, 0, 3.5, IRON.base, 1.5)]


def steel_wheel():
    return [circle(0, 0, 35, STEEL.shade), ring(32, 6, STEEL),
            [circle(*polar(0, 0, 19, angle), 6, COAL.base, 1.5) for angle in range(30, 390, 60)],
            ball(0, 0, 10, STEEL), flat(oval(0, 0, 5, 5, 6), IRON.base, 1.5)]


def tire():
    return [ring(26, 20, COAL), stroke(spokes(31, 36, 20), INK, 2.6), circle(0, 0, 28.5, "none", 1.2),
            ring(16, 1, IRON), stroke("M-21 -9Q-17 -19 -7 -22M21 9Q17 19 7 22", STEEL.base, 2.2)]


def steel_block():
    return bar(0, 0, 62, 62, STEEL, 4, [
        rect(12, 12, 38, 38, STEEL.shade, 2, 1.5), flat("M13 38L38 13H48L13 48Z", STEEL.base),
        flat("M21 49L49 21V25L25 49Z", STEEL.base), rivets([(x, y) for x in (6.5, 31, 55.5) for y in (7, 55)], IRON)])


def ladder():
    rungs = range(16, 180, 26)
    return [[bar(4, y, 44, 9, WOOD) for y in rungs], [bar(x, 0, 10, 190, WOOD, 3) for x in (0, 42)],
            [circle(x, y + 4.5, 1.4, BARK.shade, 0) for x in (5, 47) for y in rungs]]


def chair():
    return [bar(4, -17, 38, 7, BARK), bar(36, -32, 9, 32, WOOD),
            post("M1 0L2 -36L-3 -71Q1 -78 6 -72L11 -36L10 0Z", WOOD, 2),
            solid("M5 -68Q14 -70 15 -62L16 -52Q15 -46 8 -47Z", RED, 2),
            solid("M10 -35Q9 -43 17 -43H39Q46 -43 45 -35Z", RED, 2), bar(0, -36, 47, 8, WOOD, 3),
            circle(6, -32, 1.2, BARK.shade, 0), circle(40.5, -32, 1.2, BARK.shade, 0)]


def barrel():
    staves = [stroke(f"M{x * 0.75} -73Q{x * 1.25} -37 {x * 0.75} -1", BARK.base, 1.3) for x in (-18, -6, 6, 18)]
    hoops = [[bar(-half, y, 2 * half, 7, IRON), rivets([(x, y + 3.3) for x in (-16, 0, 16)], IRON, 1.1)]
             for half, y in ((27.5, -64), (27.5, -17))]
    return [post(symmetric("M22 -74Q36 -37 22 0"), WOOD, 9, staves), hoops, bar(-23, -76, 46, 5, WOOD),
            circle(0, -37, 4.5, BARK.base, 1.5)]


def log():
    grain = stroke("M14 11H52M64 9H108M30 20H74M88 18H124M10 24H20", BARK.shade, 1.6)
    return [solid("M50 4L60 -11L72 -7L68 4Z", BARK, 2), bar(0, 0, 146, 32, BARK, 7, grain),
            solid("M16 0H44Q44 9 36 7Q31 13 26 7Q17 9 16 0Z", LIME, 1.5, line=1.4), ellipse(144, 16, 11, 16, SAND.base),
            ellipse(144, 16, 6.5, 10.5, WOOD.base, 0), ellipse(144, 16, 5, 8.5, SAND.light, 0),
            ellipse(144, 16, 2, 4, WOOD.base, 0)]


def roof():
    gable = trace("M0 -72L104 0H-104")
    tiles = [flat(clip(slab(x + row % 2 * 9, -32 - row * 11, 18, 30, 8), gable), tone, 1.2)
             for row in range(6) for x, tone in zip(range(-117, 108, 18), [RED.base, BRICK.base, RED.shade] * 5)]
    return [flat(gable, RED.shade), tiles, circle(0, -32, 12, CREAM.base), circle(0, -32, 8, ICE.base, 1.4),
            stroke("M-8 -32H8M0 -40V-24", INK, 1.4), solid("M0 -80L112 -4V0H100L0 -67L-100 0H-112V-4Z", BARK, 3),
            bar(-112, -5, 224, 9, WOOD)]


def glass(width, height):
    pane = slab(0, 0, width, height, 2)
    glints = [flat(clip(limb(f"M-10 {y + 10}L90 {y - 90}", size, size), pane), WHITE.light)
              for start in range(34, height + width, 72) for y, size in ((start, 9), (start + 14, 3))]
    return [group(flat(pane, ICE.base), opacity=0.75), group(glints, opacity=0.8),
            stroke(f"M{width - 2.5} 3V{height - 2.5}H3", ICE.shade, 2.5), flat(pane, "none", 2)]


def window():
    return [glass(74, 94), tube("M37 2V92M2 38H72", WHITE, 2.5), tube("M0 0H74V94H0V0", WHITE, 5),
            bar(-8, 92, 90, 8, WOOD)]


def glass_pane():
    return [glass(18, 158), bar(-1, -1, 20, 7, STEEL), bar(-1, 152, 20, 7, STEEL)]


def profiled_sheet():
    ribs = [[rect(x, 0, 4, 110, TEAL.light, 0, 0), rect(x + 9, 0, 5, 110, TEAL.shade, 0, 0)] for x in range(2, 80, 16)]
    return [rect(0, 0, 82, 110, TEAL.base, 0, 0), ribs, flat("M82 80Q72 84 74 94Q62 96 62 110H82Z", BRICK.base),
            flat("M0 0H18Q16 9 8 9Q8 18 0 20Z", BRICK.base), rect(0, 0, 82, 110, "none", 1),
            rivets([(x, y) for x in (9, 41, 73) for y in (12, 98)], IRON)]


def bed():
    stars = [flat(star(x, -36 + x // 22 % 2 * 11, 4.5, 2.2, 5), YELLOW.light) for x in range(84, 174, 22)]
    return [bar(6, -22, 178, 11, WOOD), bar(10, -38, 170, 17, WHITE, 6),
            solid("M13 -51Q32 -57 52 -48Q56 -42 52 -37H14Q10 -44 13 -51Z", CREAM, 3),
            solid("M60 -44H170Q179 -44 179 -34V-16H60Z", BLUE, 4, stars), bar(56, -45, 15, 30, ICE, 4),
            bar(0, -58, 11, 58, WOOD), ball(5.5, -61, 6.5, WOOD), bar(179, -42, 11, 42, WOOD),
            ball(184.5, -45, 6.5, WOOD)]


def parcel():
    return bar(0, 0, 66, 48, SAND, 2, [
        stroke("M0 9H66", SAND.shade, 1.3), flat("M27 0H39V20L36 18L33 20L30 18L27 20Z", WOOD.shade),
        rect(40, 26, 20, 14, WHITE.base, 1, 0), stroke("M43 30V36M46 30V36M51 30V36M53 30V36M57 30V36", INK, 1.2),
        stroke("M10 37V26M7 29L10 26L13 29M19 37V26M16 29L19 26L22 29M7 40H22", BARK.shade, 1.6)])


def open_carton():
    goblet = [flat("M18 18H34Q35 32 26 33Q17 32 18 18Z", RED.shade),
              stroke("M26 32V42M21 43H31", RED.shade, 2.2), stroke("M28 18L25 23L28 26", TAN.base, 1.3)]
    return [solid("M2 2L6 -13H46L50 2Z", COCOA, 2), solid("M0 8L-15 -7L-8 -14L8 1Z", TAN, 2),
            solid("M52 8L67 -7L60 -14L44 1Z", TAN, 2), bar(0, 0, 52, 54, TAN, 1, goblet),
            flat("M0 0H52L55 11H-3Z", TAN.light, 2)]


def tombstone():
    letters = stroke("M-15 -24V-38Q-6 -38 -7 -34Q-7 -31 -15 -31L-7 -24M0 -38V-24M7 -24V-38Q16 -38 15 -34Q15 -30 7 -30",
                     COAL.base, 2.4)
    cross, crack = stroke("M0 -67V-47M-7 -60H7", IRON.base, 3.5), stroke("M18 -71L13 -62L18 -58L15 -52", INK, 1.3)
    return [solid(symmetric("M0 -78Q24 -78 25 -54V-6"), STONE, 5, [letters, cross, crack], sun=40),
            bar(-33, -12, 66, 12, PALE_STONE), solid("M-33 0V-12Q-26 -20 -21 -12Q-13 -13 -13 -6Q-6 -6 -6 0Z", GREEN, 2)]


def gift(width, height, paper, ribbon, print_):
    """`print_` draws the wrapping paper's motif at a point."""
    motifs = [print_(side * x, -y) for side in (-1, 1) for x in range(14, width // 2 - 4, 13)
              for y in range(10, height - 14, 14)]
    bow = [solid([(side * x, y - height) for x, y in trace("M0 2C2 -20 26 -22 20 -5Q16 3 0 2")], ribbon, 2,
                 stroke(f"M{side * 5} {-height - 2}L{side * 13} {-height - 7}", ribbon.shade, 2.5)) for side in (-1, 1)]
    return [bow, bar(-width / 2, -height + 4, width, height - 4, paper, 2, motifs),
            bar(-width / 2 - 3, -height, width + 6, 11, paper), rect(-5, -height, 10, height, ribbon.base, 0, 1.5),
            stroke(f"M-2 {3 - height}V-3", ribbon.light, 1.5), ball(0, -height - 2, 5, ribbon)]


def snowman():
    return [tube("M-18 -66L-38 -78L-44 -76M-38 -78L-39 -86M18 -66L38 -78L44 -76M38 -78L39 -86", BARK, 4),
            solid(cut(oval(0, -24, 34, 32), (1, 0), (0, 0)), WHITE, 8),
            ball(0, -64, 24, WHITE), ball(0, -98, 19, WHITE),
            solid("M-14 -82L-18 -56L-7 -54L-4 -82Z", RED, 2), bar(-18, -86, 36, 9, RED, 4),
            [circle(4, y, 2.6, COAL.base, 0) for y in (-68, -56, -34, -22)],
            [circle(x, -103, 2.2, INK, 0) for x in (-3, 9)], stroke("M-6 -94Q0 -88 7 -91", INK, 1.6),
            flat("M4 -100L26 -95L4 -93Z", ORANGE.base, 1.4), solid("M-14 -112L-11 -134H11L14 -112Z", BLUE, 3),
            bar(-18, -116, 36, 6, NAVY)]


def festive_spruce():
    tiers = [solid(fir_tier(*tier), PINE, 9)
             for tier in ((-36, 68, 80, 5), (-74, 56, 72, 4), (-110, 43, 62, 3), (-142, 28, 46, 2))]
    garlands = stroke("M-41 -62Q0 -38 39 -64M-32 -99Q0 -78 30 -101M-22 -130Q0 -114 21 -132", YELLOW.base, 2.5)
    baubles = [ball(x, y, 5.5, tone, 1.4) for x, y, tone in (
        (-42, -46, RED), (0, -44, ICE), (40, -46, PINK), (-26, -83, BLUE), (22, -84, RED), (-12, -118, ORANGE),
        (16, -118, ICE), (0, -152, RED))]
    return [bar(-9, -44, 18, 24, BARK), bar(-32, -22, 64, 22, RED, 3), bar(-35, -25, 70, 7, WHITE, 3), tiers, garlands,
            baubles, solid(star(0, -186, 17, 9, 5), YELLOW, 3)]


def snow_block():
    flake = [stroke(spokes(0, 16, 6, 30), ICE.shade, 2.4)]
    flake += [stroke(segment(polar(0, 0, 9, angle), polar(0, 0, 14.5, angle + turn)), ICE.shade, 2)
              for angle in range(30, 390, 60) for turn in (-20, 20)]
    frost = [circle(x, y, 1.5, ICE.base, 0) for x, y in ((-22, -19), (21, -21), (22, 16), (-21, 17))]
    return solid(slab(-31, -31, 62, 62, 9), WHITE, 6, [flake, frost])


def ice_block():
    fish = [flat("M14 34Q26 20 40 32L48 25V42L40 36Q26 47 14 34Z", BLUE.light), circle(21, 32, 1.5, NAVY.light, 0)]
    return [rect(0, 0, 62, 62, ICE.shade, 6, 0), flat("M1 3L4 1H59L53 9H9V53L1 59Z", ICE.light),
            rect(9, 9, 44, 44, ICE.base, 0, 0), fish, stroke("M14 23L23 14M14 16L16 14M43 48L48 43", WHITE.light, 2.4),
            rect(0, 0, 62, 62, "none", 6)]


def cracks():
    d = ("M-3 -2L-12 -13L-10 -23L-22 -33L-25 -48M-10 -23L2 -32L3 -42M-3 -2L10 -8L17 -21L31 -24L45 -41M31 -24L46 -17"
         "M-3 -2L8 9L22 8L31 20L47 24M22 8L33 0M8 9L6 24L16 34L14 48M6 24L-7 35M-3 -2L-15 8L-20 22L-34 29L-41 45"
         "M-15 8L-28 1L-37 5L-48 -4M-28 1L-33 -14L-43 -22")
    core = "M-12 -13L-3 -2L10 -8M-15 8L-3 -2L8 9"
    return [group(stroke(d, WHITE.light, 2), "translate(0.8 1.3)", 0.55), stroke(d, INK, 1.7), stroke(core, INK, 3)]


def draw():
    save("items/Box", (-32, -32, 64, 64), box())
    save("effects/cracks", (-50, -50, 100, 100), cracks())
    save_upright("VerticalMetallPipe", 192, 26, pipe())
    save_upright("VerticalIronStick", 160, 13, rebar())
    items = {
        "VerticalBrickWall": brick_wall(32, 192), "HorizontalBrickWall": brick_wall(192, 32), "BrickBlock": brick(),
        "StoneWall": stone_wall(), "Kettlebell": kettlebell(), "OneTon": one_ton(), "SteelBlock": steel_block(),
        "HorizontalMetallPipe": pipe(), "HorizontalIronStick": girder(),
        "WoodenWheel": wooden_wheel(), "SteelWheel": steel_wheel(), "Tire": tire(),
        "WoodenStaircase": ladder(), "WoodenChair": chair(), "Bed": bed(), "Barrel": barrel(), "Tree": log(),
        "Roof": roof(), "Glass": window(), "SideGlass": glass_pane(), "ProfiledSheet": profiled_sheet(),
        "PaperBox": parcel(), "PaperBox2": open_carton(), "Tombstone": tombstone(),
        "Gift": gift(52, 48, GREEN, RED, lambda x, y: circle(x * 1.1, y, 3, CREAM.base, 0)),
        "BlueGift": gift(42, 66, BLUE, WHITE, lambda x, y: flat(star(x * 0.95, y, 5, 1.8, 4), ICE.light)),
        "RedGift": gift(74, 40, RED, YELLOW, lambda x, y: flat(star(x, y - 1, 4.5, 2.2, 5), CREAM.base)),
        "Snowman": snowman(), "Spruce": festive_spruce(), "SnowBlock": snow_block(), "IceBlock": ice_block(),
    }
    for name, shapes in items.items():
        save_item(name, shapes)
