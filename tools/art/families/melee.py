"""Blades, axes, hammers, poles and tools. Each lies with its grip on the origin and its business end to the right."""

from draw import *
from families._arms import *
from families._solids import *


def shaft(left, right, tone=WOOD, height=7):
    grain = "".join(f"M{x} 0H{x + 7}" for x in range(left + 14, right - 12, 26))
    return [bar(left, right, 0, height, tone, 3), stroke(grain, tone.shade, 0.9) if grain else ""]


def knives():
    item("Knife", [
        blade("M7 -4.500H24Q34 -4 40 -1Q30 8 7 7.500Z"),
        soft("-10 -4.5, 8 -4.5, 8 3.5, -4 3.5, -10 6", BARK, 3), dots((-5, -0.5, 4), -0.5, CREAM.base, 1),
    ])
    item("Knifenew", [
        blade("M9 -4Q22 -8 42 0Q22 8 9 4Z", bevel=9), wrapped(-8, 8, 7, PURPLE), ball(-10, 0, 4, YELLOW),
        soft("6 -5, 9 -11, 14 -10, 11 -4, 11 4, 14 10, 9 11, 6 5", YELLOW), circle(8.5, 0, 2.6, RED.base, 1.2),
    ])
    item("MilitaryKnife", [
        blade("M9 -4H13L15 -7 17 -4 20 -7 22 -4 25 -7 27 -5H30Q36 -2 44 -3Q39 6 28 6H9Z"),
        stroke("M14 -.500H27", IRON.base, 1.4), wrapped(-9, 8, 9, OLIVE), bar(-13, -8, 0, 10, IRON),
        bar(7, 11, 1, 17, IRON),
    ])
    item("KnifeLarge", [
        blade("M9 -4L26 -9Q48 -7 61 10Q44 14 33 5Q24 -1 9 4Z"), stroke("M27 -4.500Q38 -3 45 1", STEEL.shade, 1.2),
        solid("M-12 -5Q-2 -2 8 -4V4Q-2 3 -12 8Z", WINE), bar(6, 11, 0, 11, YELLOW), bar(-14, -10, 1.5, 14, YELLOW),
    ])
    item("Knife1", [
        at(-8, 0, blade("M0 -3H15Q20 -2 24 2L0 3Z"), -42), blade("M9 -4H23Q29 -3 34 1Q26 5 9 4Z"),
        stroke("M17 -1H22", IRON.base, 1), bar(-13, 12, 0, 10, TEAL, 6), dots((-8, 7), 0, WHITE.base, 1.5),
    ])
    item("Machete", [
        blade("M9 -4L56 -6 70 -10Q71 8 52 9L9 4Z"), circle(61, -2.5, 1.7, INK, 0),
        soft("-12 -4.5, 11 -4.5, 11 7, 6 4, -6 4, -12 9", GREEN, 3), dots((-6, 0, 6), -0.3, CREAM.base),
    ])
    item("KitchenAxe", [
        blade("M10 -6H45Q48 -6 48 -3V18Q30 21 13 18V4H10Z"), circle(41, 0, 2.4, INK, 0),
        stroke("M20 8L26 0M26 8L29 4", STEEL.light, 1.6), bar(-11, 12, -0.5, 9, BRICK, 4),
        dots((-5, 1, 7), -0.5, CREAM.base),
    ])
    item("Sickle", [
        blade("M12 -2.500H18C10 -34 56 -42 60 -4C51 -28 20 -25 25 -1Q25 3 20 3H12Z", bevel=4),
        solid("M-11 -3Q0 -7 10 -3V3Q0 7 -11 3Z", WOOD), bar(8, 13, 0, 8, YELLOW),
    ])


def swords():
    item("Katana", [
        blade("M15 -4Q55 -3 95 -15Q93 -7 86 -4Q52 5 15 4Z"), bar(-14, 13, 0, 9, RED),
        [path(f"M{x - 2} 0L{x} -2 {x + 2} 0 {x} 2Z", CREAM.light, 0) for x in (-7, -1, 5)],
        bar(-17, -12, 0, 9.5, YELLOW), bar(14, 20, 0, 9, YELLOW, 1), bar(11, 16, 0, 19, COAL, 3),
    ])
    item("Katananew", [
        solid("M-18 2Q-26 8 -23 21L-18 17 -13 20Q-18 11 -14 3Z", PURPLE),
        blade("M14 -4.500H90L79 5H14Z", Tone(IRON.shade, COAL.shade, PURPLE.light), 4),
        circle(-17, 0, 5.5, STEEL.base), circle(-17, 0, 2, INK, 0), wrapped(-12, 12, 8, PURPLE),
        bar(10, 16, 0, 19, STEEL, 0.5),
    ])
    item("OneHandedSword", [
        blade("M10 -6H66L79 0 66 6H10Z"), stroke("M16 0H58", STEEL.shade, 1.4), wrapped(-9, 9, 7.5, BARK),
        ball(-11, 0, 5, YELLOW), bar(7, 13, 0, 26, YELLOW, 3), circle(10, 0, 2.8, BLUE.base, 1.2),
    ])
    item("LargeSword", [
        blade("M16 -7H26L29 -11 32 -9 92 -10 109 0 92 10 32 9 29 11 26 7H16Z", bevel=10),
        bar(30, 84, 0, 4, IRON, 2, 0), dots(range(36, 82, 7), 0, ICE.light, 0.9), wrapped(-16, 14, 8, NAVY),
        soft("-26 0, -19 -7, -12 0, -19 7", IRON),
        soft("10 -10, 16 -21, 24 -20, 18 -9, 18 9, 24 20, 16 21, 10 10", IRON, 3), ball(15, 0, 4.5, TEAL),
    ])
    item("LargeSword2", [
        solid("M15 -7Q24 -7 28 -15Q33 -5 43 -8L48 -14Q53 -5 63 -7L68 -12Q78 -3 104 -5Q90 9 72 8Q64 13 55 8"
              "Q45 14 36 8Q26 12 15 7Z", RED),
        path("M17 -3Q30 -5 38 -2Q48 -5 57 -2Q70 -4 88 0Q70 5 57 3Q46 7 37 3Q26 6 17 3Z", ORANGE.base, 0),
        stroke("M18 0Q40 2 62 0", YELLOW.light, 2), wrapped(-13, 12, 8, COAL), ball(-15, 0, 5, ORANGE),
        solid("M4 -17Q20 -13 20 0Q20 13 4 17Q12 8 9 0Q12 -8 4 -17Z", YELLOW), circle(14.5, 0, 2.6, RED.base, 1.2),
    ])


def axes():
    item("Axe", [
        solid("M-16 -3Q15 -5 64 -3.500V3.500Q15 2 -6 5L-16 7Z", SAND), wrapped(-9, 11, 9.5, COAL, 0.5),
        solid("M46 -7L49 -9 50 -21 59 -9 61 -7V6L69 22Q55 28 39 22L46 6Z", RED),
        path("M41.6 16Q55 21 66 16L69 22Q55 28 39 22Z", STEEL.light),
    ])
    item("Workaxe", [
        solid("M-12 -2Q8 -6 46 -3.500V3.500Q16 0 -3 5L-11 8Z", WOOD), dots((-7,), 2, INK, 1.2),
        blade("M30 -8H43V4L46 21Q34 23 24 17Q31 11 30 -8Z", Tone(IRON.light, IRON.base, STEEL.light)),
    ])
    item("BattleAxe", [
        shaft(-18, 78, BARK), wrapped(-10, 12, 9, RED), ball(-19, 0, 4.5, YELLOW), solid("M74 -4L88 0 74 4Z", STEEL),
        [at(61, 0, [path("M-6 4Q-7 13 -20 15Q0 42 20 15Q7 13 6 4Z", STEEL.light),
                    path("M-5 5Q-6 13 -12 16Q0 29 12 16Q6 13 5 5Z", STEEL.base, 0),
                    polygon(star(0, 15, 4, 1.6, 4), STEEL.shade, 0)], turn) for turn in (0, 180)],
        bar(53, 69, 0, 12, YELLOW), circle(61, 0, 2.6, RED.base, 1.2),
    ])
    item("LongAxe", [
        shaft(-28, 94), wrapped(-12, 14, 9, PINE), bar(-31, -25, 0, 9, IRON),
        blade("M76 -7H89Q87 12 98 28Q76 37 52 25L54 17Q77 22 76 -7Z"), bar(74, 91, -1, 13, IRON),
        dots((79, 86), -1, YELLOW.base), stroke("M83 11L86 16 82 21 80 16Z", IRON.base, 1.1),
    ])
    item("LongAxe2", [
        shaft(-38, 86, WINE), wrapped(-10, 12, 8.5, SAND), bar(-41, -34, 0, 8, YELLOW),
        blade("M88 -3L96 -6 118 0 96 6 88 3Z"), solid("M70 -3Q72 -13 63 -21Q80 -17 82 -3Z", STEEL),
        blade("M70 3Q70 13 56 12Q74 40 96 14Q82 14 82 3Z"), dots((76,), 15, INK, 2), bar(64, 90, 0, 9, YELLOW),
        dots((69, 77, 85), 0, YELLOW.shade),
    ])


def hammers():
    item("Hammer", [
        shaft(-12, 40, SAND), bar(-13, 12, 0, 9.5, BLUE, 4), dots((-7, -2, 3), 0, BLUE.shade),
        solid("M33 10V-5Q33 -13 23 -19Q43 -20 44 -3V6L42 10Z", STEEL), bar(31, 45, 13, 8, STEEL),
    ])
    item("HammerNew", [
        bar(-16, 74, 0, 7.5, YELLOW), wrapped(-17, 12, 9, COAL), bar(43, 54, 0, 10, COAL),
        soft("55 -19, 68 -19, 71 -14, 71 14, 68 19, 55 19, 52 14, 52 -14", IRON, 1),
        stroke("M53 -12H70M53 12H70", INK, 1.2), stroke("M57 -7V6", IRON.light, 2),
    ])
    item("LongHammer", [
        shaft(-28, 92, NAVY), wrapped(-11, 13, 9, CREAM), ball(-29, 0, 5, STEEL), solid("M90 -4L106 0 90 4Z", STEEL),
        solid("M75 -6Q76 -19 68 -30Q89 -22 89 -6Z", STEEL),
        solid("M76 6H88L95 15V25L89 22 86 26 82 22 78 26 75 22 69 25V15Z", STEEL), bar(72, 92, 0, 16, YELLOW),
        circle(82, 0, 3.4, BLUE.base, 1.4),
    ])
    item("LowHammer", [
        shaft(-12, 48, SAND), solid("M22 -17Q18 0 22 17H40Q44 0 40 -17Z", WOOD),
        stroke("M27 -7V2M35 -2V7M31 -8V-4", WOOD.shade, 1.2), [bar(19.5, 42.5, y, 5, IRON) for y in (-12, 12)],
    ])
    item("Mjolnir", [
        wrapped(-13, 28, 9, BARK), ball(-15, 0, 5.5, YELLOW),
        circle(-15, 0, 2, BLUE.base, 0), bar(21, 29, 0, 14, YELLOW),
        soft("27 -25, 41 -22, 55 -25, 58 -18, 54 -13, 54 13, 58 18, 55 25, 41 22, 27 25, 24 18, 28 13, 28 -13, 24 -18",
             STEEL),
        stroke("M28 -14H54M28 14H54", YELLOW.shade, 2), circle(41, 0, 10, NAVY.base, 1.5),
        lightning(41, 0, YELLOW.base),
    ])


def poles():
    item("Speare", [
        shaft(-52, 72), wrapped(-11, 11, 8.5, RED), bar(-55, -48, 0, 8, IRON),
        solid("M64 0Q56 6 52 17L58 14 60 19Q68 11 68 0Z", RED), blade("M70 -2Q78 -15 104 0Q78 15 70 2Z", bevel=9),
        bar(62, 72, 0, 9, YELLOW),
    ])
    item("Spear1", [
        solid("M-48 -3Q-10 -5 20 -3Q45 -1 70 -4V3Q45 6 20 4Q-10 2 -48 4Z", BARK),
        at(58, 2, [oval(0, 11, 3.5, 9, TEAL), stroke("M0 2V15", TEAL.shade, 1)], 35),
        solid("M68 -4L71 -11 80 -9 84 -6 91 -5 99 0 89 6 84 6 79 10 71 11 68 4Z", STONE),
        stroke("M72 0L79 -2 85 1 93 0M79 -2L77 -7M85 1L80 6", STONE.shade, 1), wrapped(54, 71, 10, CREAM),
    ])
    item("Trident", [
        shaft(-46, 62, TEAL), wrapped(-10, 12, 8.5, YELLOW), ball(-47, 0, 5, YELLOW),
        tube("M86 -16Q60 -19 62 0Q60 19 86 16M60 0H92", YELLOW, 4.5),
        [solid(f"M{x} {y - 6}L{x + 15} {y} {x} {y + 6} {x + 2} {y}Z", YELLOW)
         for x, y in ((82, -16), (89, 0), (82, 16))],
        ball(60, 0, 6, YELLOW), circle(60, 0, 2.6, TEAL.light, 1.2),
    ])
    item("Trident1", [
        shaft(-42, 58, COAL), wrapped(-10, 12, 8.5, RED), solid("M-40 -6L-53 0 -40 6Z", RED),
        solid("M54 -4L60 -15 71 -21 96 -19 78 -14 77 -10 72 -14 66 -11 65 -3H82L80 -7 102 0 80 7 82 3H65L66 11 72 14"
              " 77 10 78 14 96 19 71 21 60 15 54 4Z", RED),
        bar(48, 57, 0, 10, IRON),
    ])
    item("Fork", [
        shaft(-42, 56, SAND), tube("M92 -15H70Q61 -15 61 -6V6Q61 15 70 15H92M62 -5H94M62 5H94", STEEL, 2.4),
        soft("46 -4, 63 -5.5, 63 5.5, 46 4", GREEN), dots((52,), 0, INK),
    ])
    item("Braid", [
        tube("M28 -2V-14", BARK, 4), tube("M-36 2Q-10 -1 20 -2Q55 -2 84 -8", WOOD, 4.5), wrapped(-10, 10, 8.5, BARK),
        path("M74 -9H87C94 20 76 46 42 54C66 38 76 20 74 -9Z", STEEL.light),
        path("M80 -8H86C92 19 77 42 52 50C74 36 83 18 80 -8Z", STEEL.base, 0), bar(72, 89, -7, 11, IRON),
        dots((77, 84), -7, STEEL.light),
    ])
    item("Pikestaff", [
        shaft(-46, 64, BLUE, 8), ribs(range(-38, 56, 9), 0, 5, WHITE.base, 4, 2), solid("M-44 -4L-56 0 -44 4Z", ICE),
        [at(64, 0, blade("M0 -3L14 -5 22 0 14 5 0 3Z", ICE), turn) for turn in (-58, 58)],
        blade("M62 -4L77 -11 100 0 77 11 62 4Z", ICE, 11), snowflake(78, 0, 5.5, BLUE.base), ball(61, 0, 6, YELLOW),
    ])
    item("Stick1", [
        at(58, -2, solid("M0 0Q8 -7 21 0Q8 7 0 0Z", GREEN), -40), bar(-42, 84, 0, 9, LIME),
        [bar(x - 2, x + 2, 0, 11.5, LIME, 2, 1.5) for x in range(-34, 84, 23)],
    ])


def clubs():
    item("Stick", [
        soft("-16 -4, 22 -4, 40 -6, 46 -12, 52 -10, 49 -5, 76 -4, 76 4, 42 2, 22 4.5, -16 4", WOOD),
        stroke("M-6 0H8M26 0L36 -1.500M56 -.500H66", WOOD.shade, 1), ellipse(76, 0, 2.2, 4, SAND.light, 1.5),
    ])
    leaves = ((40, -19, -70), (44, -20, -5), (58, 14, 20), (54, 12, 90), (72, -7, -45), (74, -6, 15), (22, 2, 60))
    item("Branch", [
        [at(x, y, [solid("M-2 0Q6 -10 18 0Q6 10 -2 0Z", GREEN), stroke("M2 0H11", GREEN.shade, 1)], turn)
         for x, y, turn in leaves],
        tube("M24 -1Q30 -14 43 -19M42 -1Q46 9 57 13M-14 1Q10 -2 40 0Q60 0 74 -7", BARK, 4),
    ])
    bat = "M-12 -3H12Q34 -4 46 -7.500H66Q73 -7.5 73 0Q73 7.5 66 7.500H46Q34 4 12 3H-12Z"
    item("BatNew", [
        solid(bat, SAND), ribs((44, 49), 0, 11, RED.base, 0, 2.4), polygon(star(60, 0, 4.4, 2), BLUE.shade, 0),
        wrapped(-12, 12, 7.5, BLUE), oval(-13, 0, 3, 5.5, SAND),
    ])
    item("BatNew2", [
        [at(x, 0, path("M-3.5 -5L0 -17 3.5 -5Z", STEEL.light), turn)
         for x, turn in ((44, -12), (55, 0), (65, 16), (48, 188), (61, 172))],
        solid(bat, BARK), stroke("M30 -3L34 4 37 -4 42 5", STEEL.base, 1.3), dots((51, 59, 66), 0, STEEL.light, 1.6),
        wrapped(-12, 12, 7.5, CREAM), oval(-13, 0, 3, 5.5, BARK),
    ])
    item("WoodenClub", [
        soft("-14 -4.5, 14 -4, 28 -8, 32 -13, 38 -10, 46 -12, 51 -18, 57 -14, 66 -13, 69 -3, 67 11, 59 12, 55 17,"
             "48 12, 40 10, 35 13, 30 8, 14 4, -14 5", WOOD, 3),
        stroke("M20 -1L36 -3M42 -6L52 -7M33 3L44 4M48 0H57M52 7H58", BARK.base, 1.2),
        ellipse(66, -1, 4.5, 12, SAND.light), ellipse(66, -1, 1.8, 6, SAND.shade, 0),
        wrapped(-8, 9, 10, BARK),
    ])
    item("CopBaton", [
        bar(11, 18, 9, 17, COAL), oval(14.5, 18, 5, 3, IRON), bar(-12, 60, 0, 8, COAL, 4), wrapped(-12, 8, 9.5, IRON),
        bar(49, 54, 0, 9, WHITE, 1),
    ])
    item("ScrapWeapon", [
        saw_disc(58, 0, 20), bar(-14, 60, 0, 8, BRICK), dots((17, 22), 0.5, BRICK.shade, 1.4),
        soft("32 -6, 61 -4.5, 63 0, 61 4.5, 32 6", IRON), dots((47, 58), 0, YELLOW.base, 1.8),
        wrapped(26, 39, 13, YELLOW), wrapped(-10, 11, 9.5, STONE), bar(-18, -12, 0, 12, IRON, 1),
    ])
    cane = "M-16 0H48C72 0 72 26 50 26H45"
    stripes = [(x, 0, 25) for x in range(-12, 50, 10)] + [(57.5, 2, 50), (65, 9.5, 95), (64, 19.5, 145), (54, 25.7, 20)]
    item("CandyCane", [
        stroke(cane, INK, 12), stroke(cane, WHITE.base, 8),
        [at(x, y, rect(-2.3, -4.3, 4.6, 8.6, RED.base, 1, 0), turn) for x, y, turn in stripes],
        path("M28 0L19 -11H26L28 -5 31 -11H37ZM28 0L20 11H26L28 7 31 11H36Z", GREEN.base), ball(28, 0, 3.6, YELLOW),
    ])
    item("Icicle", [
        solid("M-8 -10L8 -8 20 -10 17 -6 32 -5 36 -3 68 0 44 4 26 5 31 9 10 8 -8 10Z", ICE),
        stroke("M2 -2L18 -1.500M26 -1H40", WHITE.light, 1.6),
        solid("M-12 -11Q-5 -15 -3 -8Q3 -5 -2 0Q3 5 -3 8Q-5 15 -12 11Q-16 0 -12 -11Z", WHITE),
    ])


def tools():
    item("Shovel", [
        tube("M-14 0Q-18 -8 -27 -8V8Q-18 8 -14 0Z", RED, 3), shaft(-14, 56),
        solid("M52 -14H68Q82 -12 90 0Q82 12 68 14H52Z", STEEL), soft("42 -4, 56 -4, 74 0, 56 4, 42 4", IRON),
    ])
    item("ShovenNew", [
        shaft(-22, 56, IRON), bar(-27, -20, 0, 20, ORANGE, 3), soft("50 -14, 84 -20, 84 20, 50 14", ORANGE, 4),
        stroke("M59 -8L77 -11M59 0H77M59 8L77 11", ORANGE.shade, 1.8), bar(81, 87, 0, 40, STEEL, 1),
        bar(42, 55, 0, 10, COAL),
    ])
    item("Chopper", [
        shaft(-32, 72), bar(-33, -14, 0, 8.5, TEAL, 4), tube("M70 0Q86 -3 83 11", IRON, 3.5),
        at(82, 9, blade("M-4 0H4L12 5 14 22H-14L-12 5Z"), 14), bar(62, 74, 0, 9, TEAL),
    ])
    item("Rake", [
        shaft(-38, 66), tube("".join(f"M78 {y}H88Q92 {y} 92 {y + 2}" for y in range(-22, 23, 11)), STEEL, 2.4),
        tube("M64 0L77 -12M64 0L77 12M78 -23V23", RED, 3.5), bar(56, 68, 0, 9, RED),
    ])
    item("Claw", [
        tube("M-16 0H48C66 0 66 15 57 19", RED, 4.5), solid("M56 14.500L60 22 44 27 49 22 42 22Z", STEEL),
        solid("M-14 -3.500V3.500H-19L-30 -4 -28 -7Z", STEEL),
    ])
    item("Wrench", [
        solid("M-12 -4H32Q36 -14 47 -13Q54 -12 57 -6H45L42 0 45 6H57Q54 12 47 13Q36 14 32 4H-12Z", STEEL),
        ball(-14, 0, 8, STEEL), polygon(star(-14, 0, 3.8, 3.8, 3), INK, 0), bar(-2, 26, 0, 3, IRON, 1.5, 0),
    ])
    item("Screwdriver", [
        solid("M10 -2.200H32L36 -4 43 -2V2L36 4 32 2.200H10Z", STEEL),
        soft("-13 -6, 4 -6, 7 -3, 12 -6.5, 12 6.5, 7 3, 4 6, -13 6", YELLOW, 3),
        stroke("M-8 -2H1M-8 2H1", COAL.base, 1.6),
    ])
    teeth = "".join(f"L{72 - 6 * n} {7 + 1.1 * n:g} {69 - 6 * n} {4 + 1.1 * n:g}" for n in range(11))
    item("Saw", [
        blade(f"M8 -10L74 -6{teeth}Z", bevel=5), dots((67,), -1.5, INK, 1.4),
        solid("M-11 -13Q2 -9 12 -12Q21 -4 17 4L12 14Q0 11 -10 15Q-4 2 -11 -13Z", WOOD),
        rect(1, -6, 6, 13, INK, 3, 0), [dots((12.5,), y, YELLOW.light, 1.3) for y in (-4, 3)],
    ])
    strings = [f"M{47 + x} {-y}V{y}" for x, y in ((-12, 11), (-6, 14), (0, 15), (6, 14), (12, 11))]
    strings += [f"M{47 - x} {y}H{47 + x}" for x, y in ((15, -9), (19, -3), (19, 3), (15, 9))]
    item("Racket", [
        tube("M32 -10L14 0 32 10M8 0H15", PINK, 2.6), ellipse(47, 0, 20, 15, CREAM.light, 0),
        stroke("".join(strings), STONE.base, 0.9),
        tube("M27 0C27 -21 67 -21 67 0C67 21 27 21 27 0Z", PINK, 3), wrapped(-12, 11, 8, WHITE),
    ])


def chainsaw():
    teeth = [path(f"M{x} {5 + s * 7}L{x + 4 * (s < 0) + 1} {5 + s * 12} {x + 6} {5 + s * 7}Z", IRON.light, 1.5)
             for x in range(46, 90, 8) for s in (-1, 1)]
    item("Chainsaw", [
        teeth, path("M95 -1L102 2 99 5 102 9 95 11Z", IRON.light, 1.5), bar(36, 99, 5, 16, IRON, 9),
        bar(38, 95.5, 5, 9, STEEL, 5, 0), dots((58, 74, 90), 5, IRON.base, 1.3),
        tube("M12 -5L-3 -2Q-9 0 -9 7V12H12", COAL, 4), tube("M39 -6L44 -19", COAL, 3),
        soft("8 -11, 36 -11, 44 -3, 44 17, 8 17", ORANGE, 5), tube("M33 12V-14Q32 -22 22 -20L19 -12", COAL, 3),
        ball(19, 4, 7.5, WHITE), ribs((16, 19, 22), 4, 6, IRON.base),
        part("Blur", [stroke("M49 -5H88C106 -5 106 15 88 15H49", WHITE.light, 4.5),
                      stroke("M52 -11H64M70 -11H88Q100 -11 106 -3M107 11Q102 21 88 21H80M73 21H56", WHITE.light, 1.6)],
             hidden=True),
    ], foregrip=(27, -20))


def draw():
    for family in (knives, swords, axes, hammers, poles, clubs, tools, chainsaw):
        family()
