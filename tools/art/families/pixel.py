"""The pixel-character phase: its characters, what they wear and wield, its grounds and its backdrops, in pixels.

A character is four pieces on one rig, in cells (20 a world unit) above its feet: `Leg` hangs from the hip at 7,
`Torso` stands on the hip, `Head` on the neck at 15 and `Arm` hangs from the shoulder at 15. The far arm and leg are
the same pieces, tinted darker. Everything faces right."""

from draw import *

from ._pixels import CELL, box, cells, grid_piece, save_grid

HIP, NECK, SHOULDER = 7, 15, 15


def figure(name, head, torso, arm, leg, colours):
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


def draw():
    figure("Scout", **SCOUT)
