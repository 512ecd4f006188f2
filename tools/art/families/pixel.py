"""The pixel-character phase: its characters, what they wear and wield, its grounds and its backdrops, in pixels.

A character is four pieces on one rig, in cells (20 a world unit) above its feet: `Leg` hangs from the hip at 7,
`Torso` stands on the hip, `Head` on the neck at 15 and `Arm` hangs from the shoulder at 15. The far arm and leg are
the same pieces, tinted darker. Everything faces right."""
from draw import *
from ._pixels import CELL, box, cells, grid_piece, save_grid



HIP, NECK, SHOULDER = 7, 15, 15


def figure(name, head, torso, arm, leg, colours, item=None):
    """Saves `pixel/<name>`: the standing figure over its feet, and the rig's four pieces, each with its pivot at its
    joint (the head and the torso at their bottom middle, the arm and the leg at their top middle)."""
    pivots = {"Head": (-5, -9), "Torso": (-4, -9), "Arm": (-1.5, 0), "Leg": (-1.5, 0)}
    rows = {"Head": head, "Torso": torso, "Arm": arm, "Leg": leg}
    # Back to front, with where each joint stands, in cells right of and above the feet.
    stance = [("Arm", -1, SHOULDER, True), ("Leg", -1, HIP, True), ("Leg", 1, HIP, False),
              ("Torso", 0, HIP, False), ("Head", 0, NECK, False), ("Arm", 0.5, SHOULDER, False)]
    whole = []
    for piece_name, x, y, far in stance:
        left, top = pivots[piece_name]
        whole.append(group(cells(rows[piece_name], colours, left + x, top - y), opacity=0.999 if far else 1))
        if far:
            whole.append(group(cells(rows[piece_name], {**{k: "#000000" for k in colours}, "k": "#000000",
                                                        "w": "#000000", "e": "#000000"}, left + x, top - y),
                               opacity=0.25))
    pieces = [piece(n, box(rows[n], *pivots[n]), cells(rows[n], colours, *pivots[n]), hidden=True) for n in pivots]
    save(f"pixel/{name}", (-6 * CELL, -(NECK + 9) * CELL, 12 * CELL, (NECK + 9) * CELL), [whole, pieces])
    if item:
        # The tile of the building catalogue shows the figure about its middle.
        height = (NECK + 9) * CELL
        save(f"items/{item}", (-6 * CELL, -height / 2, 12 * CELL, height),
             group(whole, f"translate(0 {height / 2})"))


SCOUT = dict(
    head=["..kkkkkk..",
          ".kbbbbbbk.",
          "kbbbbbbbbk",
          "kbBBsssssk",
          "kbBssssesk",
          "kBSssssssk",
          "kSSsssssk.",
          ".kSssmssk.",
          "..kkkkkk.."],
    torso=["kkkkkkkk",
           "kttttttk",
           "kTtttttk",
           "kTttttlk",
           "kTtttttk",
           "kTtttttk",
           "kggggggk",
           "kGgggggk",
           "kkkkkkkk"],
    arm=["kkk",
         "ktk",
         "kTk",
         "kTk",
         "kTk",
         "ksk",
         "kSk",
         "kkk"],
    leg=["knk",
         "knk",
         "kNk",
         "kNk",
         "kNk",
         "kck",
         "kkk"],
    colours={"b": BARK.base, "B": BARK.shade, "s": SKIN.base, "S": SKIN.shade, "m": SKIN.shade,
             "t": TEAL.base, "T": TEAL.shade, "l": TEAL.light, "g": BARK.shade, "G": BARK.shade,
             "n": NAVY.base, "N": NAVY.shade, "c": COAL.base},
)


def speckled(width, height, base, marks, seed):
    """A grid of `base` with scattered letters of `marks`, the same every time."""
    state = seed
    rows = []
    for y in range(height):
        row = ""
        for x in range(width):
            state = (state * 1103515245 + 12345) & 0x7FFFFFFF
            row += marks[state % len(marks)] if state % 9 == 0 else base
        rows.append(row)
    return rows


def grass_tile():
    """One unit of turf: a grass lip over earth, repeating sideways."""
    top = ["LLLLLLLLLLLLLLLLLLLL",
           "gLgggLggggLgggLggLgg",
           "ggggggggGggggggggGgg",
           "GgGgGGgGgGGgGgGGGgGG",
           "dGdGddGdddGddGdddGdd"]
    return top + speckled(20, 15, "d", "DDo", 7)


EARTH = {"L": GREEN.light, "g": GREEN.base, "G": GREEN.shade, "d": WOOD.shade, "D": BARK.base, "o": BARK.shade}
SWORD = ["...k..............",
         "..kyk.............",
         "kkkykkkkkkkkkkkk..",
         "kbbywwwwwwwwwwwwkk",
         "kbbyssssssssssssk.",
         "kkkykkkkkkkkkkkk..",
         "..kyk.............",
         "...k.............."]
PISTOL = ["kkkkkkkkk",
          "kiiiiiiIk",
          "kIIIIIIIk",
          "kIkbbkkk.",
          ".kkbbk...",
          "...kbbk..",
          "...kkkk.."]


def recolour(look, **colours):
    """Another character on the scout's grids, with its own colours."""
    return {**look, "colours": {**look["colours"], **colours}}


GUARD = recolour(SCOUT, b=COAL.base, B=COAL.shade, s=TAN.base, S=TAN.shade, m=TAN.shade, t=BLUE.base, T=BLUE.shade,
                 l=BLUE.light, g=NAVY.shade, G=NAVY.shade, n=NAVY.base, N=NAVY.shade)
RAIDER = recolour(SCOUT, b=RED.base, B=RED.shade, s=SKIN.base, S=SKIN.shade, m=WINE.base, t=WINE.base, T=WINE.shade,
                  l=RED.light, g=COAL.base, G=COAL.shade, n=BARK.base, N=BARK.shade)
KNIGHT_HEAD = ["..kkkkkk..",
               ".kwwwwwsk.",
               "kwssssssSk",
               "kssssssssk",
               "kkkkkkkkkk",
               "ksssseeesk",
               "kSssssssSk",
               ".kSssssSk.",
               "..kkkkkk.."]
ROBOT_HEAD = ["..kkkkkk..",
              ".kiiiiiik.",
              "kiIIIIIIik",
              "kiIIIyIyik",
              "kiIIIIIIik",
              "kiIIIrrrik",
              "kiIIIIIIik",
              ".kiiiiiik.",
              "..kkkkkk.."]
SPACE_HEAD = ["..kkkkkk..",
              ".kwwwwwwk.",
              "kwwwwwwwwk",
              "kwwkvvvvvk",
              "kwwkvVvvvk",
              "kwwkvvvvvk",
              "kwwwkkkkwk",
              ".kwwwwwwk.",
              "..kkkkkk.."]
METAL = {"w": STEEL.light, "s": STEEL.base, "S": STEEL.shade, "i": IRON.light, "I": IRON.base, "y": YELLOW.light,
         "r": RED.base, "v": BLUE.base, "V": BLUE.light}
RANGER = recolour(SCOUT, b=OLIVE.shade, B=PINE.shade, t=PINE.base, T=PINE.shade, l=PINE.light, g=BARK.base,
                  G=BARK.shade, n=OLIVE.base, N=OLIVE.shade)
MEDIC = recolour(SCOUT, b=SAND.base, B=SAND.shade, s=SKIN.base, t=WHITE.base, T=WHITE.shade, l=RED.base, g=RED.base,
                 G=RED.shade, n=WHITE.shade, N=STONE.base)
PIRATE = recolour(SCOUT, b=RED.base, B=RED.shade, s=TAN.base, S=TAN.shade, m=TAN.shade, t=CREAM.base, T=CREAM.shade,
                  l=WHITE.light, g=COAL.base, G=COAL.shade, n=COAL.base, N=COAL.shade)
KNIGHT = {**recolour(SCOUT, **{**METAL, "t": STEEL.base, "T": STEEL.shade, "l": STEEL.light, "g": RED.base,
                               "G": RED.shade, "n": IRON.base, "N": IRON.shade}),
          "head": KNIGHT_HEAD}
ROBOT = {**recolour(SCOUT, **{**METAL, "t": IRON.light, "T": IRON.base, "l": YELLOW.base, "g": IRON.base,
                              "G": IRON.shade, "n": IRON.base, "N": IRON.shade, "s": IRON.light, "S": IRON.base}),
         "head": ROBOT_HEAD}
ASTRONAUT = {**recolour(SCOUT, **{**METAL, "t": WHITE.base, "T": WHITE.shade, "l": ORANGE.base, "g": ORANGE.base,
                                  "G": ORANGE.shade, "n": WHITE.base, "N": WHITE.shade}),
             "head": SPACE_HEAD}
SKINS = {"Ranger": RANGER, "Medic": MEDIC, "Knight": KNIGHT, "Pirate": PIRATE, "Robot": ROBOT, "Astronaut": ASTRONAUT}
KNIFE = ["..........",
         "kkkk.kkk..",
         "kbbkkwwwkk",
         "kbbkwwwssk",
         "kkkk.kkkk."]
BAT = ["..............",
       "........kkkkk.",
       "kkkkkkkkwwwwwk",
       "kbbbwwwwwwwwwk",
       "kkkkkkkkssssk.",
       "........kkkk.."]
SPEAR = ["......................kk....",
         "kkkkkkkkkkkkkkkkkkkkkkwwk...",
         "kbbbbbbbbbbbbbbbbbbbbkwwwsk.",
         "kkkkkkkkkkkkkkkkkkkkkkssk...",
         "......................kk...."]
SMG = ["..kkkkkkkkkkk",
       "kkiiiiiiiiiIk",
       "kIIIIIIIIkkk.",
       "kkkkbbkIk....",
       "...kbbkkk....",
       "...kbbk......",
       "...kkkk......"]
RIFLE = ["......kkkkkkkkkkkk..",
         "kkkkkkiiiiiiiiiiiIkk",
         "kbbbbbIIIIIIIIIkkkk.",
         "kbbbkkkbbkIkkkk.....",
         "kkkk..kbbkkk........",
         "......kkkk.........."]
CAP = ["..kkkkkk....",
       ".kbbbbbbk...",
       "kbbblbbbbkkk",
       "kbbbbbbbbBBk",
       "kkkkkkkkkkkk"]
HELMET = ["...kkkkkk...",
          "..kssssssk..",
          ".ksswssssSk.",
          "kssssssssSSk",
          "kkkkkkkkkkkk"]
VEST_TORSO = ["kkk..kkk",
              "kvvk.kvk",
              "kvvk.kvk",
              "kVvk.kvk",
              "kVvk.kvk",
              "kVvkkkvk",
              "kVvvvvvk",
              "kVVVVVVk",
              "kkkkkkkk"]
SLEEVE_SHORT = ["kkk",
                "kvk",
                "kVk",
                "kkk",
                "...",
                "...",
                "...",
                "..."]
HOODIE_TORSO = ["kkkkkkkk",
                "khhhhhhk",
                "kHhhhhhk",
                "kHhkkhhk",
                "kHhhhhhk",
                "kHhhhhhk",
                "kHhhhhhk",
                "kHHHHHHk",
                "kkkkkkkk"]
SLEEVE_LONG = ["kkk",
               "khk",
               "kHk",
               "kHk",
               "kHk",
               "kHk",
               "kkk",
               "..."]


def jacket(name, torso, sleeve, colours):
    """Saves `pixel/jackets/<name>`: the jacket as it lies on the ground, with its two pieces for the wearer."""
    pieces = [grid_piece("Torso", torso, colours, -4, -9), grid_piece("Sleeve", sleeve, colours, -1.5, 0)]
    lying = [group(cells(torso, colours, -4, -4.5)), group(cells(sleeve, colours, 4.5, -4.5)),
             group(cells(sleeve, colours, -7.5, -4.5))]
    save(f"pixel/jackets/{name}", (-7.5 * CELL, -9 * CELL, 15 * CELL, 18 * CELL),
         [lying, [p.replace("<g id", '<g opacity="0" id') for p in pieces]])


def hills(width, height, base, top, waves, colour, light):
    """A band of stepped hills `width` cells wide that repeats sideways: each column rises to a sum of whole waves."""
    import math
    shapes = []
    for x in range(width):
        h = base + sum(a * math.sin(2 * math.pi * (k * x / width + phase)) for a, k, phase in waves)
        h = max(1, min(height, round(h)))
        shapes.append(f'<rect x="{(x - width / 2) * CELL - 0.15:g}" y="{-h * CELL:g}" width="{CELL + 0.3:g}"'
                      f' height="{h * CELL:g}" fill="{colour}"/>')
        shapes.append(f'<rect x="{(x - width / 2) * CELL - 0.15:g}" y="{-h * CELL:g}" width="{CELL + 0.3:g}"'
                      f' height="{top * CELL:g}" fill="{light}"/>')
    return shapes


def backdrop(name, sky, far, near):
    """Saves `pixel/backdrop/<name>`: a sky to stretch, and far and near hills that repeat sideways, each on its own."""
    width = 320
    # The sky fades from its top colour to its horizon in bands, as pixel skies do.
    bands = 16
    top, low = (int(sky[0][i:i + 2], 16) for i in (1, 3, 5)), (int(sky[1][i:i + 2], 16) for i in (1, 3, 5))
    top, low = list(top), list(low)
    sky_piece = []
    for band in range(bands):
        t = band / (bands - 1)
        colour = "#" + "".join(f"{round(a + (b - a) * t):02x}" for a, b in zip(top, low))
        sky_piece.append(rect(-10 * CELL, (-240 + band * 15) * CELL - 0.2, 20 * CELL, 15 * CELL + 0.4, colour, 0, 0))
    pieces = [piece("Sky", (-10 * CELL, -240 * CELL, 20 * CELL, 240 * CELL), sky_piece, hidden=True),
              piece("Far", (-width / 2 * CELL, -80 * CELL, width * CELL, 80 * CELL),
                    hills(width, 80, 24, 2, [(8, 2, 0), (4, 5, 0.3), (2, 11, 0.6)], *far), hidden=True),
              piece("Near", (-width / 2 * CELL, -80 * CELL, width * CELL, 80 * CELL),
                    hills(width, 80, 11, 2, [(5, 3, 0.2), (3, 7, 0.5), (1, 16, 0.1)], *near), hidden=True)]
    save(f"pixel/backdrop/{name}", (-width / 2 * CELL, -240 * CELL, width * CELL, 240 * CELL), pieces)


def card():
    """The menu's card: the scout with a sword squares up to a raider with a pistol on pixel turf."""
    from .modes import DAY, FLOOR, clouds, scene
    big = 1.5  # The card's cells are a little larger than the world's.
    pivots = {"Head": (-5, -9), "Torso": (-4, -9), "Arm": (-1.5, 0), "Leg": (-1.5, 0)}

    def standing(look, x, weapon, mirror=False, raise_by=0):
        rows = {"Head": look["head"], "Torso": look["torso"], "Arm": look["arm"], "Leg": look["leg"]}
        stance = [("Arm", -1, SHOULDER), ("Leg", -1, HIP), ("Leg", 1, HIP), ("Torso", 0, HIP), ("Head", 0, NECK)]
        body = [group(cells(rows[n], look["colours"], pivots[n][0] + dx, pivots[n][1] - y)) for n, dx, y in stance]
        # The front arm held out level, the weapon in its hand along it.
        grid, colours, left, top = weapon
        held = group([group(cells(grid, colours, left, top), f"translate(0 {7.5 * CELL}) rotate(90)"),
                      group(cells(rows["Arm"], look["colours"], -1.5, 0))],
                     f"translate({0.5 * CELL} {-SHOULDER * CELL + 1.5 * CELL}) rotate({-90 - raise_by})")
        flip = " scale(-1 1)" if mirror else ""
        return group([body, held], f"translate({x} {FLOOR}){flip} scale({big})")

    turf = [group(cells(row_set, EARTH, 0, 0), f"translate({x} {FLOOR})")
            for x in range(-180, 180, 100) for row_set in [grass_tile()[:8]]]
    steel = {"w": STEEL.light, "s": STEEL.shade, "y": YELLOW.base, "b": BARK.base}
    gun = {"i": IRON.light, "I": IRON.base, "b": BARK.base}
    shot = group(cells(["yyyy"], {"y": YELLOW.light}, 0, 0), f"translate(-10 {FLOOR - 15 * CELL * big}) scale({big})")
    return scene(DAY, None, [clouds((-110, -70, 0.5), (90, -96, 0.4))],
                 [turf, standing(SCOUT, -95, (SWORD, steel, -2, -4), raise_by=30), shot,
                  standing(RAIDER, 105, (PISTOL, gun, -4, -3.5), mirror=True)])


def draw():
    figure("Scout", **SCOUT)
    backdrop("Meadow", ("#6fbdf0", "#e3f6f2"), ("#bfe0b0", "#d3ecc4"), ("#8cc45e", "#a5d64c"))
    backdrop("Dusk", ("#5d4fa8", "#ffc48a"), ("#c28cb0", "#d2a0bd"), ("#9c4a6a", "#b85168"))
    # The backdrop buttons' little pictures, 19 x 16 cells of 4 pixels.
    for name, sky, far, near in [("Desert", "#9fd8f5", "#f0cdbf", SAND.base), ("Meadow", "#7cc8f5", "#b9dca0", LIME.base),
                                 ("Dusk", "#8a6fc4", "#c98fb4", WINE.light)]:
        rows = ["s" * 19] * 6 + ["ssssffffsssssfffsss", "sfffffffffsfffffffs", "fffffffffffffffffff",
                                 "fffnnnnfffffnnnnnff", "nnnnnnnnnnnnnnnnnnn"] + ["n" * 19] * 5
        save(f"pixel/swatches/{name}", (-38, -32, 76, 64),
             group(cells(rows, {"s": sky, "f": far, "n": near}, -9.5, -8), "scale(0.8)"))
    for name, look in SKINS.items():
        figure(name, **look)
    figure("Guard", **GUARD, item="PixelGuard")
    figure("Raider", **RAIDER, item="PixelRaider")
    from .modes import centred
    save("modes/PixelAction", centred(360, 260), card())
    save_grid("pixel/ground/Grass", grass_tile(), EARTH, -10, -10)
    save_grid("pixel/ground/Earth", speckled(20, 20, "d", "DDo", 7), EARTH, -10, -10)
    steel = {"w": STEEL.light, "s": STEEL.shade, "y": YELLOW.base, "b": BARK.base}
    save_grid("pixel/weapons/Sword", SWORD, steel, -2, -4)
    save_grid("pixel/weapons/Pistol", PISTOL, {"i": IRON.light, "I": IRON.base, "b": BARK.base}, -4, -3.5,
              muzzle=[5, -2])
    save_grid("pixel/weapons/Knife", KNIFE, steel, -1.5, -3)
    save_grid("pixel/weapons/Bat", BAT, {**steel, "w": WOOD.base, "s": WOOD.shade, "b": BARK.shade}, -2, -3)
    save_grid("pixel/weapons/Spear", SPEAR, {**steel, "b": WOOD.base}, -3, -2.5)
    gun_colours = {"i": IRON.light, "I": IRON.base, "b": BARK.base}
    save_grid("pixel/weapons/Smg", SMG, gun_colours, -5, -3.5, muzzle=[8, -2.5])
    save_grid("pixel/weapons/Rifle", RIFLE, gun_colours, -8, -3, muzzle=[12, -2])
    save_grid("pixel/hats/Cap", CAP, {"b": RED.base, "B": RED.shade, "l": RED.light}, -5, -5)
    save_grid("pixel/hats/Helmet", HELMET, {"s": OLIVE.base, "S": OLIVE.shade, "w": OLIVE.light}, -6, -5)
    jacket("Vest", VEST_TORSO, SLEEVE_SHORT, {"v": ORANGE.base, "V": ORANGE.shade})
    jacket("Hoodie", HOODIE_TORSO, SLEEVE_LONG, {"h": PURPLE.base, "H": PURPLE.shade})
    save_grid("pixel/Bullet", ["yyy"], {"y": YELLOW.light}, -1.5, -0.5)
    # The tiles of the building catalogue, each about its middle.
    wood = {**steel, "w": WOOD.base, "s": WOOD.shade, "b": BARK.shade}
    for name, rows, colours in [("Sword", SWORD, steel), ("Pistol", PISTOL, gun_colours), ("Knife", KNIFE, steel),
                                ("Bat", BAT, wood), ("Spear", SPEAR, {**steel, "b": WOOD.base}),
                                ("Smg", SMG, gun_colours), ("Rifle", RIFLE, gun_colours),
                                ("Cap", CAP, {"b": RED.base, "B": RED.shade, "l": RED.light}),
                                ("Helmet", HELMET, {"s": OLIVE.base, "S": OLIVE.shade, "w": OLIVE.light}),
                                ("Vest", VEST_TORSO, {"v": ORANGE.base, "V": ORANGE.shade}),
                                ("Hoodie", HOODIE_TORSO, {"h": PURPLE.base, "H": PURPLE.shade})]:
        save_grid(f"items/Pixel{name}", rows, colours, -len(rows[0]) / 2, -len(rows) / 2)
    save_grid("pixel/Blood", ["rr", "rR"], {"r": RED.base, "R": RED.shade}, -1, -1)
