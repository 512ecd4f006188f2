"""Pixel pictures for the pixel-character phase: a grid of letters, each a colour of the palette, saved as runs of
square cells so that they stay crisp at any zoom. A cell is `CELL` SVG pixels; rows run top to bottom."""

from draw import *

CELL = 5  # SVG pixels in one cell: 20 cells a world unit.

# The letters that every grid shares. A grid adds its own with `colours`.
COMMON = {"k": INK, "w": WHITE.light, "e": INK}


def cells(rows, colours, left=0, top=0):
    """The grid `rows` with its top-left cell at (left, top) in cells; '.' and ' ' are empty."""
    palette = {**COMMON, **colours}
    shapes = []
    for y, row in enumerate(rows):
        x = 0
        while x < len(row):
            letter = row[x]
            run = 1
            while x + run < len(row) and row[x + run] == letter:
                run += 1
            if letter not in ". ":
                # A hair of overlap hides the seam that antialiasing leaves between neighbouring runs.
                shapes.append(f'<rect x="{(left + x) * CELL:g}" y="{(top + y) * CELL - 0.15:g}" width="{run * CELL + 0.3:g}"'
                              f' height="{CELL + 0.3:g}" fill="{palette[letter]}"/>')
            x += run
    return shapes


def box(rows, left=0, top=0):
    """The box in SVG pixels of a grid placed as in `cells`."""
    width = max(len(row) for row in rows)
    return (left * CELL, top * CELL, width * CELL, len(rows) * CELL)


def grid_piece(name, rows, colours, left, top):
    """A piece `picture#name` whose pivot is `left` cells from its left edge and `top` cells from its top, negated."""
    return piece(name, box(rows, left, top), cells(rows, colours, left, top))


def save_pieces(name, parts):
    """Saves pieces given as (name, rows, colours, left, top); the whole picture holds them all side by side."""
    groups, x = [], 0
    boxes = []
    for piece_name, rows, colours, left, top in parts:
        groups.append(grid_piece(piece_name, rows, colours, left, top))
        boxes.append(box(rows, left, top))
    lo_x = min(b[0] for b in boxes)
    lo_y = min(b[1] for b in boxes)
    hi_x = max(b[0] + b[2] for b in boxes)
    hi_y = max(b[1] + b[3] for b in boxes)
    save(name, (lo_x, lo_y, hi_x - lo_x, hi_y - lo_y), groups)


def save_grid(name, rows, colours, left, top, **marks):
    """A one-piece picture with its pivot as in `grid_piece`; marks are in cells from the pivot."""
    save(name, box(rows, left, top), cells(rows, colours, left, top),
         **{key: [v * CELL for v in values] for key, values in marks.items()})
