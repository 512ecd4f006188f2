"""Hand guns, which point right from their grip at the origin, and turrets."""

from draw import *
from families._arms import *
from families._solids import *


def trigger():
    return [stroke("M15 -6V-2Q15 2 11 2H3", INK, 2.6), stroke("M9 -6Q8 -3 10 -1.5", INK, 1.6)]


def grip(tone):
    return [trigger(), soft("-3 -8, 7 -8, 3.5 10, -7.5 10", tone, 3), dots((-0.5,), 2, tone.light)]


def curved_grip(tone):
    handle = solid("M0 -12H8Q7 -4 4 -1Q2 4 3 10Q-4 13 -9 9Q-9 -5 0 -12Z", tone)
    return [trigger(), handle, dots((-2.5,), 2, YELLOW.base)]


def stock(left, tone):
    """A shoulder stock that joins a receiver at x = -4."""
    return [soft(f"{left} -14, -2 -15, -2 -7, -10 -6, {left} 2", tone), bar(left - 2, left + 3, -6, 18, COAL)]


def hunting_stock(front, tone):
    """One piece from the butt through the wrist to `front`."""
    return [
        at(2, 3, trigger()),
        soft(f"-28 -4, -9 -5, -4 -3, 4 -10, {front} -10, {front - 2} -2, 8 -1, 0 6, -6 5, -28 13", tone, 3),
        bar(-31, -26, 4.5, 18, COAL),
    ]


def scope(left, right, y, tone):
    return [
        [bar(x, x + 4, y + 5, 8, IRON, 0.5) for x in (left + 6, right - 14)],
        bar(left + 10, left + 15, y - 4, 5, IRON, 1),
        at(0, y, soft(f"{left} -4, {left + 6} -3, {right - 11} -3, {right - 7} -5, {right} -5,"
                      f"{right} 5, {right - 7} 5, {right - 11} 3, {left + 6} 3, {left} 4", tone, 1)),
        ellipse(right, y, 2, 4.6, ICE.base, 1.5),
    ]


def sight(x, y):
    return path(f"M{x - 3} {y + 1}L{x - 1} {y - 3}H{x + 1}V{y + 1}Z", IRON.base)


def cartridges(places):
    return [at(x, y, [bar(-5, 4, 0, 4.5, YELLOW, 1, 1.4), path("M4 -2.200L8 0 4 2.200Z", BRICK.base, 1.4)], turn)
            for x, y, turn in places]


def pistols():
    item("Pistol", [
        grip(BARK), sight(28, -17), sight(-1, -17), bar(26, 34, -12.5, 5.5, COAL, 1), bar(-4, 27, -7, 6, IRON),
        bar(-7, 31, -12.5, 9, STEEL), ribs((-3, 0, 3), -12.5, 4.5, IRON.base), rect(11, -15, 8, 3, IRON.base, 1, 0),
    ], muzzle=(35, -12.5))
    item("Pistolnew", [
        curved_grip(WOOD), tube("M1 -15L-4 -19", IRON, 1.5), sight(38, -17), bar(16, 32, -9, 5, IRON),
        bar(16, 41, -14, 6.5, STEEL, 1), soft("-2 -11, 3 -19, 20 -19, 20 -5, 2 -5", STEEL),
        bar(5, 17, -12, 11, IRON, 2, 1.5), stroke("M8 -14H14M8 -10H14", INK, 1.3),
    ], muzzle=(42, -14))
    item("Pistol2new", [
        grip(COAL), sight(37, -20), sight(-2, -20), soft("-9 -8, -6 -20, 41 -20, 41 -11, 36 -5, -4 -5", YELLOW),
        stroke("M-5 -10H17L21 -15H40", INK, 1.2), ribs((-2, 1, 4), -15, 5, YELLOW.shade, 1.5),
        ribs((29, 33, 37), -18, 2, INK),
    ], muzzle=(42, -15))
    item("Pisto2", [
        grip(COAL), sight(-1, -16), bar(20, 30, -12, 5, STEEL), bar(-4, 21, -7.5, 6, COAL), bar(-7, 23, -12, 8, STEEL),
        ribs((-3, 0, 3), -12, 4, IRON.base), bar(26, 52, -12, 10, COAL), ribs((31, 47), -12, 7, IRON.light),
    ], muzzle=(53, -12))
    item("Pisto3", [
        curved_grip(BARK), tube("M4 -12Q-2 -19 6 -20", IRON, 2), soft("4 -12, 32 -12, 29 -5, 4 -5", BARK),
        solid("M8 -16H32Q39 -16 44 -20V-5Q39 -10 32 -10H8Z", YELLOW), bar(22, 26, -10.5, 12, STEEL, 1, 1.5),
        oval(44, -12.5, 2.5, 8, YELLOW), oval(-3.5, 10, 7, 3.5, YELLOW),
    ], muzzle=(47, -12.5))
    item("Pisto4", [
        curved_grip(PINK), tube("M2 -14L-2 -17", IRON, 1.5), sight(22, -17), bar(8, 25, -8.5, 5.5, STEEL, 1),
        bar(8, 25, -14, 5.5, STEEL, 1), soft("-2 -10, 3 -17, 12 -17, 12 -5, 2 -5", STEEL, 3),
        polygon(star(6, -10.5, 3, 1.3), PINK.shade, 0),
    ], muzzle=(26, -14))
    item("Pisto5", [
        soft("-5 6, 3 6, 0 22, -8 22", IRON, 1), grip(SAND), bar(-4, 29, -7, 7, SAND), bar(17, 29, -2.5, 6, COAL),
        dots((27,), -2.5, RED.light, 1.4), soft("-3 -16, -1 -24, 7 -24, 9 -16", COAL),
        dots((3,), -20.5, RED.light, 1.5),
        bar(-7, 29, -13, 8.5, IRON), bar(27, 37, -12, 10, IRON, 1), ribs((31, 34), -14, 3, INK),
    ], muzzle=(38, -12))
    item("Uzi", [
        tube("M-14 -15H-24V-3", STEEL, 2), bar(-4.5, 3, 15, 22, STEEL, 1), trigger(), bar(-6, 5, 1, 17, COAL),
        sight(22, -20), sight(-9, -20), bar(24, 37, -13, 5.5, STEEL, 1), bar(4, 10, -21, 5, STEEL),
        bar(-15, 27, -13, 14, IRON), bar(12, 26, -9, 7, COAL, 2, 1.5), ribs((16, 19, 22), -9, 3, IRON.light),
        stroke("M-9 -14H6", INK, 1.5),
    ], muzzle=(38, -13))


def rifles():
    item("AK47", [
        stock(-28, WOOD), grip(WOOD), solid("M16 -8H26Q26 7 36 14L30 22Q16 12 16 -8Z", ORANGE),
        stroke("M21 -2Q22 9 30 16", ORANGE.shade, 1.3), bar(62, 66, -16, 10, IRON, 1), bar(44, 71, -11, 5, IRON, 1),
        tube("M44 -17H52L56 -13", IRON, 1.5), soft("-6 -14, -2 -19, 31 -19, 31 -6, -6 -6", IRON),
        bar(29, 47, -12.5, 12, WOOD, 3), stroke("M31 -13.500H45", INK, 1.1), stroke("M10 -15H22", STEEL.base, 2),
        dots((0, 6, 24), -9.5, COAL.base),
    ], muzzle=(72, -11), foregrip=(36, -8))
    item("AK2", [
        bar(-20, 0, -12, 6, IRON), soft("-29 -16, -13 -16, -13 -9, -24 1, -29 1", SAND), grip(COAL),
        soft("16 -8, 26 -8, 29 12, 19 14", IRON), stroke("M21 -1L23 9", COAL.base), bar(36, 42, 0, 15, COAL),
        tube("M-1 -17V-24H18L22 -17", COAL, 2), path("M50 -12L54 -23H56V-12Z", IRON.base), bar(46, 64, -12, 5, IRON),
        bar(61, 69, -12, 7, COAL, 1), bar(-6, 29, -12, 12, COAL), bar(27, 50, -12, 12, SAND),
        dots(range(32, 48, 4), -12.5, INK), rect(9, -14, 10, 3.5, STEEL.base, 1, 0),
    ], muzzle=(70, -12), foregrip=(39, 0))
    item("AK3", [
        stock(-27, BRICK), grip(BRICK), soft("39 -9, 48 -9, 45 8, 37 7", BRICK, 3), bar(30, 64, -13, 5.5, IRON),
        [bar(x, x + 3.5, -13, 10, STEEL, 1, 1.4) for x in range(32, 50, 4)], bar(60, 68, -13, 8, STEEL),
        sight(1, -18), bar(9, 14, -20, 5, STEEL), bar(-6, 32, -12.5, 12, IRON), ball(24, 2, 11.5, COAL),
        circle(24, 2, 6.5, IRON.base, 1.2), dots((24,), 2, YELLOW.base, 2),
    ], muzzle=(69, -13), foregrip=(42, 0))
    item("Arjmb", [
        soft("-22 -4, -12 -4, -9 13, -19 15", COAL), grip(COAL),
        bar(21, 28, 1, 16, OLIVE, 3), bar(30, 52, -12, 5, IRON),
        bar(48, 57, -12, 7.5, COAL), scope(-8, 22, -26, OLIVE),
        soft("-36 -19, 22 -19, 36 -15, 36 -6, -10 -5, -24 -2, -36 3", OLIVE, 4), bar(-39, -34, -8, 22, COAL),
        rect(-25, -14, 12, 4, COAL.base, 2, 0), ribs((17, 21, 25, 29), -11.5, 4, INK, 2),
    ], muzzle=(58, -12), foregrip=(24, 1))
    item("MachineGun", [
        stock(-28, COAL), grip(COAL), tube("M62 -10L56 10M62 -10L69 10", IRON, 1.8),
        tube("M22 -19L26 -27H38", BARK, 2.6),
        bar(60, 80, -13, 5.5, IRON), soft("75 -16, 85 -18, 85 -8, 75 -10", COAL, 1), bar(34, 66, -13, 11, STEEL),
        dots(range(42, 64, 5), -13, INK, 1.6), bar(-7, 38, -13, 15, IRON), bar(17, 40, 7, 18, OLIVE),
        polygon(star(28.5, 8, 4.5, 2), CREAM.base, 0), cartridges((26, y, 0) for y in (-14, -9.5, -5)),
    ], muzzle=(86, -13), foregrip=(44, -8))
    item("GatlingGun", [
        grip(COAL), tube("M8 -20L12 -32H28L32 -20", COAL, 3), [bar(34, 84, y, 6, STEEL, 1) for y in (-18, -6, -12)],
        [bar(x, x + 6, -12, 22, COAL) for x in (54, 73)], bar(-10, 4, -14, 14, IRON, 4), bar(0, 40, -13, 21, RED, 5),
        bar(34, 42, -12, 24, IRON), ribs((7, 11, 15), -14, 9, RED.shade, 0, 1.8),
        cartridges(((22, 16, 35), (24, 11.5, 24), (25, 7, 12), (26, 2.5, 4), (26, -2, 0), (26, -6.5, 0))),
    ], muzzle=(85, -12), foregrip=(38, -2))


def marksman_rifles():
    item("Swg", [
        tube("M-4 -11H-28V4L-3 6", WOOD, 4), bar(-23, -10, -15, 6, BARK), grip(WOOD), bar(17, 27, -1, 13, COAL, 1),
        sight(76, -14), bar(50, 82, -11.5, 5, IRON), bar(77, 87, -11.5, 6.5, COAL), scope(-2, 30, -24, COAL),
        bar(-5, 32, -11, 10, IRON), bar(30, 56, -11, 10, WOOD, 3), stroke("M35 -12H39M43 -12H47", INK, 1.6),
    ], muzzle=(88, -11.5), foregrip=(38, -7))
    item("Swg1", [
        bar(4, 70, -11, 5.5, IRON), bar(62, 88, -11, 9, WHITE), ribs((68, 73, 78, 83), -11, 6, ICE.shade, 3),
        scope(0, 36, -21, NAVY), bar(19, 28, 1, 9, NAVY, 1), hunting_stock(48, WHITE),
        path("M-22 0L-15 -1 -12 3 -20 6ZM25 -8H35L31 -4H22Z", ICE.shade, 0), tube("M10 -11L8 -5", IRON, 1.5),
    ], muzzle=(89, -11), foregrip=(36, -4))
    item("Swg2", [
        soft("-32 -17, -4 -17, -4 -7, -18 -6, -22 3, -32 3", PINE), bar(-35, -30, -7, 22, COAL), grip(COAL),
        tube("M50 -8L43 12M50 -8L59 12", IRON, 2), soft("16 -8, 31 -8, 31 6, 16 9", COAL), bar(54, 86, -13, 6.5, IRON),
        soft("81 -20, 93 -18, 96 -13, 93 -8, 81 -6", COAL), ribs((86, 90), -13, 6, STEEL.shade, 0, 1.6),
        scope(-2, 38, -28, COAL), bar(-8, 60, -13, 14, PINE), ribs(range(34, 58, 5), -13.5, 4, INK, 0, 2),
        stroke("M6 -14H22", STEEL.base, 2.4),
    ], muzzle=(97, -13), foregrip=(36, -7))
    item("Swg3", [
        sight(72, -13), bar(20, 68, -6.5, 5, IRON), bar(20, 76, -11, 5, STEEL),
        tube("M6 1Q-3 12 6 12Q16 11 14 0", YELLOW, 1.5),
        bar(8, 12, -15, 6, IRON), bar(38, 42, -15, 6, IRON), bar(0, 48, -19, 5.5, YELLOW),
        oval(49, -19, 2, 4, ICE, 1.5), hunting_stock(46, WINE), bar(5, 25, -7, 13, YELLOW),
        polygon(star(15, -7, 3.6, 1.6), YELLOW.shade, 0),
    ], muzzle=(77, -11), foregrip=(35, -4))


def shotguns():
    item("ShotGun", [
        sight(62, -14), bar(22, 60, -5.5, 5.5, COAL), bar(22, 66, -11.5, 7, IRON), hunting_stock(20, BARK),
        bar(4, 27, -8.5, 13, IRON), rect(11, -11, 10, 4, RED.base, 1, 0), rect(9, -11, 3, 4, YELLOW.base, 0, 0),
        bar(31, 52, -4, 9, WOOD, 3), ribs(range(35, 50, 4), -4, 5, BARK.base),
    ], muzzle=(67, -11.5), foregrip=(40, -3))
    item("Huntgun", [
        tube("M-20 10Q14 24 42 -3", BARK, 1.5), tube("M7 -11L3 -16", IRON, 1.5), bar(16, 76, -7.5, 5.5, IRON, 1),
        bar(16, 76, -13, 5.5, IRON, 1), hunting_stock(47, WOOD), soft("5 -10, 10 -16, 22 -16, 22 -2, 5 -1", STEEL, 3),
        stroke("M10 -6Q12 -13 15 -9Q16 -5 19 -11", STEEL.shade, 1), ribs((-21, -17, -13), 3, 6, RED.shade, 0, 2.6),
    ], muzzle=(77, -11), foregrip=(34, -4))
    item("ShotGun2", [
        solid("M6 -15V-4L3 2Q-2 6 -5 12Q-13 13 -15 5Q-9 -8 6 -15Z", BRICK), trigger(), tube("M6 -15L1 -20", IRON, 1.8),
        bar(14, 47, -9, 7, IRON, 1), bar(14, 47, -16, 7, IRON, 1), bar(18, 38, -4.5, 7, BRICK, 3),
        soft("3 -12, 7 -20, 19 -20, 19 -4, 3 -4", STEEL, 3),
        dots((13,), -10, IRON.base, 2), wrapped(26, 35, 20, CREAM, -10.5),
    ], muzzle=(48, -12.5))


def gadgets():
    item("LaserGun", [
        grip(NAVY), solid("M-6 -18L-11 -31Q4 -30 12 -20Z", RED), bar(22, 48, -14, 5, STEEL),
        [oval(x, -14, 2.6, height, TEAL) for x, height in ((32, 9), (38, 7), (43.5, 5))], ball(50, -14, 4, RED),
        oval(9, -14, 20, 10, WHITE), bar(1, 19, -14, 6, RED, 3, 1.5), ribs((6, 10, 14), -14, 2.5, YELLOW.light),
    ], muzzle=(55, -14))
    item("ShockWaveGun", [
        grip(COAL), bar(23, 30, 0, 15, COAL, 3), tube("M0 -22Q8 -33 22 -22", YELLOW, 2),
        bar(-13, 36, -14, 18, PURPLE, 6),
        [bar(x, x + 4.5, -14, 21, ICE, 2, 1.5) for x in (15, 21, 27)],
        solid("M35 -21Q47 -22 55 -34V6Q47 -6 35 -7Z", STEEL),
        oval(55, -14, 5.5, 20, NAVY), ellipse(56, -14, 2.8, 11, TEAL.base, 0), ellipse(56.5, -14, 1.4, 5, ICE.light, 0),
        circle(1, -14, 5.5, CREAM.light, 1.5), stroke("M1 -14L4 -17", RED.base, 1.4),
    ], muzzle=(61, -14), foregrip=(26, 0))
    item("GrenadeLauncher", [
        stock(-25, OLIVE), grip(COAL), bar(42, 49, 0, 16, COAL, 3), bar(46, 50, -24, 9, IRON, 1),
        bar(34, 62, -14, 14, OLIVE), bar(58, 65, -14, 17, COAL), soft("-6 -15, 2 -23, 40 -23, 40 -5, -6 -5", IRON),
        bar(14, 37, -9, 26, COAL, 4), [bar(17, 34, y, 5.5, ORANGE, 3, 0) for y in (-16.5, -9, -1.5)],
    ], muzzle=(66, -14), foregrip=(45, 0))
    item("SawGun", [
        grip(COAL), saw_disc(42, -21, 17), bar(22, 29, 1, 15, COAL, 3), bar(-9, -3, -25, 10, STEEL, 1),
        soft("-14 -22, 20 -24, 28 -14, 58 -12, 58 -4, -14 -5", YELLOW, 3),
        ribs(range(30, 56, 7), -8.5, 4, INK, 3, 2.6), ball(8, -14, 6, IRON), dots((8,), -14, RED.light, 2),
        ribs((-9, -5), -14, 7, YELLOW.shade, 0, 1.6),
    ], muzzle=(60, -21), foregrip=(25, 1))
    spots = ((22, -15, YELLOW), (30, -11, WHITE), (32, -19, LIME), (39, -7, YELLOW), (39, -15, BLUE), (40, -23, WHITE))
    item("ConfettiGun", [
        grip(PURPLE), tube("M44 -20Q52 -20 53 -28", LIME, 2), tube("M44 -14Q50 -10 56 -15", BLUE, 2),
        tube("M44 -8Q52 -7 53 -1", RED, 2), ball(-10, -14, 4, YELLOW), bar(-8, 16, -14, 15, TEAL, 6),
        solid("M13 -20L45 -28V0L13 -8Z", PINK), [dots((x,), y, tone.base, 2) for x, y, tone in spots],
        bar(43, 48, -14, 31, YELLOW, 3), bar(11, 16, -14, 16, YELLOW), polygon(star(2, -14, 4.5, 2), WHITE.base, 0),
    ], muzzle=(50, -14))
    item("SnowballGun", [
        grip(RED), bar(25, 32, 0, 15, RED, 3), snowball(6, -32, 6), snowball(20, -32, 6), snowball(13, -37, 6),
        soft("-2 -31, 28 -31, 20 -19, 6 -19", RED), snowball(53, -14, 7), bar(-12, 48, -14, 16, BLUE, 6),
        bar(43, 52, -14, 21, WHITE, 4), snowflake(13, -14, 4.5, WHITE.base), ribs((29, 34), -14, 11, ICE.base, 0, 2),
    ], muzzle=(61, -14), foregrip=(28, 0))
    item("FireworkGun", [
        grip(NAVY), bar(23, 30, 1, 15, NAVY, 3), at(50, -14, rocket()), sight(22, -22),
        soft("-30 -24, -18 -20, -18 -8, -30 -4", YELLOW), bar(-20, 42, -14, 17, RED), bar(38, 45, -14, 20, YELLOW),
        [polygon(star(x, -14, 4.6, 2), YELLOW.light, 0) for x in (-9, 3, 15, 27)],
    ], muzzle=(71, -14), foregrip=(26, 1))


def crossbow():
    body = [
        stock(-22, BARK), grip(BARK), tube("M34 -42Q37 -36 45 -30Q58 -12 45 6Q37 12 34 18", IRON, 3.5),
        bar(-5, 58, -9.5, 9, WOOD), bar(47, 56, -11, 13, YELLOW), bar(5, 11, -14, 8, YELLOW, 1),
    ]
    string = [stroke("M34 -42L9 -13 34 18", INK, 2.8), stroke("M34 -42L9 -13 34 18", CREAM.light, 1.1)]
    loaded = (42, -14)
    item("Crossbow", [
        string, body, at(*loaded, bolt()),
        part("Stock", body, hidden=True), part("Bolt", bolt(), loaded, hidden=True),
        part("String", string, hidden=True),
    ], muzzle=(66, -14), foregrip=(28, -7), bolt=loaded)


def turret(name, base, gun, mount, muzzle):
    item(name, [part("Base", base), part("Gun", gun, mount)], mount=mount, muzzle=muzzle)


def hub(radius, tone):
    return [ball(0, 0, radius, tone), circle(0, 0, radius * 0.35, INK, 0)]


def turrets():
    turret("BigMachineGun", [
        tube("M0 8L-29 32M0 8L29 32M-18 24H18", IRON, 5), bar(-6, 6, 0, 36, STEEL), bar(-11, 11, 10, 11, OLIVE),
        [bar(x - 9, x + 9, 34, 7, COAL) for x in (-30, 30)],
    ], [
        tube("M-24 -7H-35V6H-24", BARK, 3), bar(50, 70, -1, 7, IRON), bar(65, 77, -1, 12, COAL),
        ribs((69, 73), -1, 5, STEEL.shade), bar(18, 55, -1, 14, STEEL, 3), dots(range(32, 52, 6), -1, INK, 2),
        sight(-16, -12), bar(-26, 22, -1, 22, OLIVE, 4), soft("15 -27, 21 -27, 27 -12, 27 16, 21 16, 21 -11", PINE),
        cartridges(((-19, 17, 22), (-17, 12.5, 12), (-16, 8, 4), (-16, 3.5, 0), (-16, -1, 0))), hub(6.5, STEEL),
    ], mount=(0, -16), muzzle=(78, -1))
    turret("HangingTurret", [
        bar(-6, 6, -4, 36, IRON), [bar(-9, 9, y, 5, STEEL) for y in (-11, -5)],
        soft("-20 -26, 20 -26, 12 -15, -12 -15", WHITE), bar(-30, 30, -28, 10, YELLOW),
        ribs(range(-23, 26, 9), -28, 5.5, INK, 4, 3),
    ], [
        [[bar(12, 46, y, 6, IRON), bar(42, 51, y, 8, COAL)] for y in (-5, 5)], bar(-26, -10, 0, 17, IRON, 3),
        bar(10, 27, 0, 21, STEEL, 3), ball(0, 0, 17, WHITE), circle(2, 0, 8.5, COAL.base), ball(2.5, 0, 5, RED, 0),
        dots((1,), -2, WHITE.light, 1.4),
    ], mount=(0, 16), muzzle=(52, 0))
    turret("SnowballThrower", [
        tube("M-32 32H27Q38 32 36 22M-18 22V31M16 22V31", YELLOW, 3), soft("-8 -14, 8 -14, 17 16, -17 16", WOOD),
        bar(-28, 26, 18, 12, RED, 4), dots(range(-20, 22, 10), 18, CREAM.light, 1.5),
    ], [
        snowball(-17, -25, 6.5), snowball(-3, -25, 6.5), snowball(-10, -31, 6.5),
        soft("-26 -24, 6 -24, -2 -10, -18 -10", RED),
        ball(-30, 0, 5, YELLOW), snowball(45, 0, 8), solid("M-14 -14L40 -10V10L-14 14C-33 14 -33 -14 -14 -14Z", BLUE),
        bar(36, 45, 0, 26, WHITE, 4), snowflake(21, 0, 6, WHITE.base), hub(6.5, YELLOW),
    ], mount=(0, -10), muzzle=(54, 0))


def draw():
    for family in (pistols, rifles, marksman_rifles, shotguns, gadgets, crossbow, turrets):
        family()
