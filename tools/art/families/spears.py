"""The spear throw's pictures in its two looks, the desert by day and the festive night: the throwers, the brute
with his club, the spear and the dots of its flight, the platforms and their teleport, and the hint's finger."""

from random import Random

from draw import *
from shapes import at

from . import _clothes as clothes, _faces as faces, _motifs as motifs, _rig as rig, _scenery as scenery
from . import _solids as solids
from ._forms import FINE, burst, cord, oval, slab, solid

BRASS = Tone(YELLOW.shade, ORANGE.shade, YELLOW.base)
BONE = Tone("#ece3cc", "#c4b693", "#fffaea")
GLOW = Tone("#ffb347", "#f07a22", "#ffe49a")
GHOST = Tone("#b8f5d6", "#7fd1ad", "#e9fff4")


# The day's figures.

def hunter():
    """The player: a bronze helmet with a red crest, a red tunic and a leather strap."""
    crest = solid("M-24 -22Q-20 -40 0 -38Q16 -37 20 -27Q4 -32 -8 -25Q-16 -22 -24 -22Z", RED, gloss=False)
    helmet = [crest, clothes.dome(BRASS, top=-30, rim=-8),
              solid("M-23 -9H10L12 -2H-1L-2 10L-9 12L-13 3Q-21 4 -23 -9Z", BRASS, gloss=False),
              stroke("M-14 -18Q-6 -24 4 -24", YELLOW.light, 2)]
    head = [faces.skull(SKIN, faces.JAW), faces.eyes(2), faces.brows("cross", y=2), faces.nose(SKIN),
            faces.smirk(15), helmet]
    strap = [path("M-10 -15L14 12L10 15L-13 -12Z", BARK.base, FINE), circle(2, -1, 2.6, YELLOW.base, FINE)]
    return rig.figure(head, rig.trunk(RED, RED, rig.BURLY, neck=SKIN, marks=strap, belt=BARK.base),
                      rig.arm(SKIN, SKIN, rig.BURLY, cuff=BRASS),
                      rig.leg(SKIN, rig.shoe(BARK, WOOD), rig.BURLY, shorts=RED, boot=BARK))


def raider():
    """Throws back: a head wrap, a scarf over the face and a sand-coloured robe."""
    wrap = [solid("M-22 -6C-26 -30 -6 -34 8 -30Q22 -26 22 -12L4 -14Q-8 -12 -12 -4Z", SAND),
            stroke("M-20 -16Q-4 -24 18 -18M-18 -9Q-8 -16 6 -16", SAND.shade, 1.6),
            cord("M-20 -4Q-30 8 -26 22", SAND.base, 5)]
    mask = path("M-2 4Q10 2 23 6Q22 20 8 21Q-2 20 -4 12Z", NAVY.base, FINE)
    head = [faces.skull(TAN, marks=faces.stubble()), faces.ear(TAN), faces.eyes(-1),
            faces.brows("cross", y=-2), mask, wrap]
    sash = path("M-12 -12L15 10V16L-13 -6Z", NAVY.base, FINE)
    return rig.figure(head, rig.trunk(SAND, SAND, neck=TAN, marks=sash, belt=BARK.base),
                      rig.arm(SAND, TAN, cuff=NAVY), rig.leg(SAND, rig.shoe(BARK), boot=NAVY))


def brute():
    """Comes close with a club: bald, bearded, in a fur vest."""
    head = [faces.skull(SKIN, faces.JAW), faces.ear(SKIN), faces.beard(BARK), faces.eyes(0),
            faces.brows("cross", width=3), faces.nose(SKIN, 1.2), faces.gritted(12),
            stroke("M-8 -18Q2 -22 12 -18", SKIN.light, 2.4)]
    vest = [path("M-16 -14Q-4 -6 -6 14H-16Z", BARK.base, FINE), path("M16 -14Q6 -6 8 14H16Z", BARK.base, FINE)]
    return rig.figure(head, rig.trunk(SKIN, IRON, rig.BURLY, neck=SKIN, marks=vest, belt=BARK.base),
                      rig.arm(SKIN, SKIN, rig.BURLY, cuff=BARK), rig.leg(IRON, rig.shoe(BARK), rig.BURLY))


# The night's figures.

def warden():
    """The player at night: a buckled hat, a purple coat and an orange scarf."""
    hat = [solid("M-16 -16L-10 -44Q2 -50 10 -44L16 -16Z", COAL, rect(-13, -26, 26, 7, ORANGE.base, 0, FINE)),
           rect(-3, -27, 7, 9, YELLOW.base, 1, FINE), clothes.brim(COAL, 32, -18)]
    head = [faces.skull(SKIN), faces.ear(SKIN), faces.eyes(1), faces.brows("calm", y=1), faces.nose(SKIN),
            faces.smile(13), hat]
    return rig.figure(head, rig.trunk(PURPLE, COAL, neck=SKIN, over=clothes.scarf(ORANGE), belt=BARK.base),
                      rig.arm(PURPLE, SKIN, cuff=ORANGE), rig.leg(COAL, rig.shoe(BARK, WOOD), boot=BARK))


def skeleton():
    """Throws back at night: bones with glowing eyes."""
    skull_ = "M0 -22C14 -22 22 -13 22 -1C22 7 18 10 16 14V21H-4V15C-16 12 -21 6 -21 -3C-21 -15 -12 -22 0 -22Z"
    head = [solid(skull_, BONE), ellipse(14, 0, 4.5, 5, INK, 0), ellipse(2, 0, 5.5, 6, INK, 0),
            circle(14.5, 0.5, 1.8, GHOST.light, 0), circle(3, 0.5, 2.2, GHOST.light, 0),
            path("M8 7L11 11H5Z", INK, 0), stroke("M-1 16H16M3 14V19M7 14V19M11 14V19", INK, 1.2)]
    ribs = stroke("M-12 -8H12M-13 -1H13M-12 6H11", BONE.shade, 2.6)
    spine = stroke("M-2 -15V14", BONE.shade, 2.4)
    return rig.figure(head, rig.trunk(COAL, COAL, rig.SLIM, neck=BONE, marks=[spine, ribs],
                                      belly=stroke("M-8 -6H8M-7 0H7", BONE.shade, 2.2)),
                      rig.arm(BONE, BONE, rig.SLIM), rig.leg(BONE, rig.bare_foot(BONE), rig.SLIM, shorts=COAL))


def mummy():
    """Comes close at night with a bone: wrapped from head to foot."""
    wraps = stroke("M-20 -12L20 -16M-21 -3L22 -6M-19 6L21 10M-14 15L16 18", BONE.shade, 1.5)
    head = [faces.skull(BONE, marks=wraps), ellipse(9, 0, 11, 4.5, COAL.shade, FINE),
            circle(14, 0, 2.2, GLOW.light, 0), circle(4, 0, 2.6, GLOW.light, 0),
            cord("M-16 8Q-26 14 -22 24", BONE.base, 3)]
    bands = stroke("M-14 -10L14 -4M-15 0L15 6M-13 10L13 14", BONE.shade, 1.6)
    limbs = stroke("M-5 -8L5 -4M-5 2L5 6", BONE.shade, 1.3)
    return rig.figure(head, rig.trunk(BONE, BONE, rig.BURLY, neck=BONE, marks=bands, belly=bands),
                      rig.arm(BONE, BONE, rig.BURLY, upper=limbs, lower=limbs),
                      rig.leg(BONE, rig.bare_foot(BONE), rig.BURLY, upper=limbs, lower=limbs))


# What the figures throw and swing. Spears point right with their pivot at the grip.

def spear(shaft, tip, band):
    return [solids.bar(-58, 46, 0, 7, shaft, 3), solids.bar(-64, -54, 0, 9, band, 2),
            solids.blade("M42 -5Q52 -10 72 0Q52 10 42 5Z", tip, 6), solids.bar(36, 46, 0, 9, band, 2),
            solids.bar(-8, 8, 0, 9, band, 3)]


def bone_spear():
    return [solids.bar(-58, 44, 0, 7, WOOD, 3), solids.ball(-60, -3, 4, BONE), solids.ball(-60, 3, 4, BONE),
            solids.blade("M40 -6Q56 -10 74 0Q56 10 40 6Z", BONE, 6),
            solids.bar(34, 44, 0, 10, ORANGE, 2), solids.bar(-8, 8, 0, 9, PURPLE, 3)]


def club():
    return solids.soft("-14 -4.5, 14 -4, 28 -8, 32 -13, 38 -10, 46 -12, 51 -18, 57 -14, 66 -13, 69 -3, 67 11,"
                       " 59 12, 55 17, 48 12, 40 10, 35 13, 30 8, 14 4, -14 5", WOOD, 3) + [
        stroke("M20 -1L36 -3M42 -6L52 -7M33 3L44 4M48 0H57M52 7H58", BARK.base, 1.2),
        solids.bar(-12, 6, 0, 11, BARK, 3)]


def bone():
    knob = [solids.ball(62, -7, 8, BONE), solids.ball(62, 7, 8, BONE)]
    return [knob, solids.bar(-12, 60, 0, 11, BONE, 5), solids.ball(-12, -5, 6, BONE), solids.ball(-12, 5, 6, BONE),
            stroke("M8 -2H40", BONE.shade, 1.6)]


def dot(fill, ring):
    return [circle(0, 0, 9, ring, 0), circle(0, 0, 7, fill, 2), circle(-2, -2.5, 2.2, WHITE.light, 0)]


# The platforms, a hundred and eighty across, with their deck at y = 0.

def carpet():
    """Flies an enemy about: a rug with fringes."""
    rug = "M-90 -2Q-60 -8 -30 -2T30 -2T90 -2V10Q60 16 30 10T-30 10T-90 10Z"
    fringe = stroke("".join(f"M{x} 10V18" for x in (-90, -84, -78)) + "".join(f"M{x} 10V18" for x in (78, 84, 90)),
                    YELLOW.shade, 2.2)
    border = stroke("M-82 0Q-60 -5 -30 0T30 0T82 0M-82 8Q-60 13 -30 8T30 8T82 8", YELLOW.base, 2)
    motif = [path(burst(x, 4, 6, 3, 4, 3), YELLOW.light, 1.2) for x in (-45, 0, 45)]
    return [fringe, path(rug, RED.base), path("M-90 6Q-60 0 -30 6T30 6T90 6V10Q60 16 30 10T-30 10T-90 10Z",
                                               RED.shade, 0),
            border, motif, path(rug, "none")]


def broom():
    """Flies an enemy about at night: a witch's broom and its bristles."""
    bristles = [path("M-92 -8Q-60 -14 -48 -4V8Q-60 18 -92 14Q-84 4 -92 -8Z", SAND.base),
                stroke("M-86 -4L-52 0M-88 4L-50 4M-86 10L-52 6", SAND.shade, 1.4),
                solids.bar(-52, -42, 2, 16, ORANGE, 3)]
    return [solids.bar(-44, 92, 2, 9, BARK, 4), bristles, circle(92, 2, 4, BARK.shade, 1.4)]


def pad(stone, rune):
    """Teleports an enemy from stop to stop: a pedestal with a glowing ring."""
    top = scenery.slab(-70, -4, 140, 16, 6)
    runes = [circle(x, 4, 3, rune.light, 1.2) for x in (-46, -23, 0, 23, 46)]
    return [ellipse(0, -2, 66, 10, rune.base, 0), ellipse(0, -2, 54, 7, rune.light, 0),
            scenery.solid(top, stone, 4), runes, scenery.bar(-56, 12, 112, 12, stone, 4)]


def ledge(rock, top, marks):
    """A floating rock for an enemy to stand on, its flat top at y = 0."""
    under = "M-88 0Q-84 22 -58 30L-40 58L-22 44L-4 84L12 50L34 62L50 34Q82 24 88 0Z"
    cracks = stroke("M-40 14L-30 30M6 18L2 40M40 12L48 24", rock.shade, 1.6)
    return [scenery.solid(under, rock, 6, cracks), scenery.bar(-92, -10, 184, 14, top, 5), marks]


def spark(tone):
    """The glint of a teleport, white at its heart."""
    return [path("M0 -24Q3 -3 24 0Q3 3 0 24Q-3 3 -24 0Q-3 -3 0 -24Z", tone.base, 0),
            path("M0 -13Q2 -2 13 0Q2 2 0 13Q-2 2 -13 0Q-2 -2 0 -13Z", tone.light, 0)]


# The hint's finger at night, with its tip at the origin like the day's.

def bony_hand():
    d = ("M-10 12A10 10 0 0 1 10 12V40C14 32 27 34 28 44C33 37 45 40 45 50C51 44 61 48 61 58V76C61 90 56 96 53 104H3"
         "C-6 94-18 82-28 66C-34 55-21 47-10 64Z")
    return [motifs.chunky(d, GHOST, lip=6, line=4), stroke("M10 38V55M28 42V57M45 48V60", INK, 3),
            stroke("M-2 20H2M-2 30H2", GHOST.shade, 3),
            motifs.chunky(motifs.slab(-3, 102, 62, 15, 6), PURPLE, lip=5, line=4)]


def draw():
    rig.save_figures({"Hunter": hunter, "Raider": raider, "Brute": brute}, "spear")
    rig.save_figures({"Warden": warden, "Skeleton": skeleton, "Mummy": mummy}, "halloween")
    looks = {
        "spear": {"Spear": spear(WOOD, STEEL, RED), "Club": club(), "Dot": dot(WHITE.light, INK),
                  "Lift": carpet(), "Pad": pad(STONE, TEAL), "Spark": spark(TEAL),
                  "Ledge": ledge(BRICK, SAND, [path(burst(x, -14, 5, 3, 5, 3), GREEN.base, 1.2) for x in (-56, 60)])},
        "halloween": {"Spear": bone_spear(), "Club": bone(), "Dot": dot(GLOW.light, WINE.shade),
                      "Lift": broom(), "Pad": pad(STONE, GHOST), "Spark": spark(GLOW),
                  "Ledge": ledge(STONE, IRON, [[rect(x - 3, -24, 6, 12, CREAM.base, 1.5, FINE),
                                                path(f"M{x} -24Q{x + 4} -30 {x} -34Q{x - 4} -30 {x} -24Z", GLOW.base, 1)]
                                               for x in (-60, 52)])},
    }
    for look, sprites in looks.items():
        for name, shapes in sprites.items():
            solids.sprite(f"{look}/{name}", shapes)
    save("halloween/Hand", (-36, -6, 104, 132), bony_hand())
    draw_night()


# The night behind the festive levels; like the day's backdrop it has no outlines.

def night_sky():
    stops = [(0, "#141a42", 1), (40, "#252a66", 1), (68, "#4a3f86", 1), (86, "#8a5a92", 1), (96, "#c77a8a", 1)]
    return [motifs.gradient("night", stops), rect(-8, -128, 16, 256, "url(#night)", 0, 0)]


def moon():
    halo = motifs.gradient("halo", [(25, "#fff6d8", 0.55), (60, "#fff6d8", 0.14), (100, "#fff6d8", 0)], radial=True)
    craters = [circle(x, y, r, "#e9dcb4", 0) for x, y, r in ((-16, -10, 9), (14, 8, 12), (-6, 22, 6), (20, -18, 5))]
    return [halo, circle(0, 0, 170, "url(#halo)", 0), circle(0, 0, 56, "#fff3cf", 0), craters,
            path("M30 -46A56 56 0 0 1 30 46A60 60 0 0 0 30 -46Z", "#eadba9", 0)]


def stars():
    dice = Random(11)
    twinkles = []
    for _ in range(70):
        x, y, size = dice.uniform(-790, 790), dice.uniform(-190, 190), dice.uniform(1.5, 4.5)
        colour = dice.choice(("#fff6d8", "#ffffff", "#cfd8ff"))
        twinkles.append(at(round(x), round(y), path(f"M0 {-size * 2:.1f}Q{size * 0.3:.1f} {-size * 0.3:.1f} "
                                                     f"{size * 2:.1f} 0Q{size * 0.3:.1f} {size * 0.3:.1f} 0 "
                                                     f"{size * 2:.1f}Q{-size * 0.3:.1f} {size * 0.3:.1f} "
                                                     f"{-size * 2:.1f} 0Q{-size * 0.3:.1f} {-size * 0.3:.1f} 0 "
                                                     f"{-size * 2:.1f}Z", colour, 0)))
    return twinkles


def bats():
    bat = path("M0 2Q-6 -6 -14 -4Q-20 -10 -30 -8Q-24 -2 -24 6Q-16 2 -10 8Q-6 4 0 8Q6 4 10 8Q16 2 24 6Q24 -2 30 -8"
               "Q20 -10 14 -4Q6 -6 0 2Z", "#1c1838", 0)
    return [at(-46, 10, bat, -8, size=0.8), at(0, -12, bat, 6), at(42, 16, bat, 14, size=0.6)]


def lantern():
    """A carved pumpkin on the sand with a glow around it."""
    glow = motifs.gradient("glow", [(0, "#ffd27a", 0.7), (45, "#ff9b3d", 0.25), (100, "#ff9b3d", 0)], radial=True)
    body = "M0 -44C40 -50 48 2 0 0C-48 2 -40 -50 0 -44Z"
    face = ("M-17 -28L-9 -36L-3 -27ZM17 -28L9 -36L3 -27ZM-20 -17Q0 -8 20 -17Q16 -4 7 -4L4 -9L-1 -4L-5 -9L-8 -4"
            "Q-16 -5 -20 -17Z")
    return [circle(0, -22, 80, "url(#glow)", 0), path("M-2 -44Q0 -56 8 -58", "#4f6b3a", 5),
            path(body, "#e07a2c", 0), path("M0 -44C24 -48 30 -6 4 -1C20 -14 18 -36 0 -44Z", "#c25f22", 0),
            path(face, "#ffe08a", 0)]


def grave():
    stone = "M-24 0V-44Q-24 -64 0 -64Q24 -64 24 -44V0Z"
    return [path(stone, "#6e6a8e", 0), path("M8 0V-62Q24 -58 24 -44V0Z", "#5a5678", 0),
            path("M-3 -52H3V-44H10V-38H3V-22H-3V-38H-10V-44H-3Z", "#8e8aae", 0),
            path("M-34 2Q0 -10 34 2Z", "#4f4a6e", 0)]


def draw_night():
    save("backdrop/NightSky", motifs.centred(16, 256), night_sky())
    save("backdrop/Moon", motifs.centred(340, 340), moon())
    save("backdrop/Stars", motifs.centred(1600, 400), stars())
    save("backdrop/Bats", (-74, -24, 140, 50), bats())
    save("backdrop/Lantern", (-80, -102, 160, 184), lantern())
    save("backdrop/Grave", (-36, -66, 72, 70), grave())
