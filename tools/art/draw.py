"""The palette and the drawing helpers that every picture of the game is made with."""

from pathlib import Path
from typing import NamedTuple

ART = Path(__file__).resolve().parents[2] / "assets" / "art"

INK = "#262138"
OUTLINE = 2


class Tone(NamedTuple):
    """A colour of the palette with its one shade and its one highlight."""

    base: str
    shade: str
    light: str


RED = Tone("#e8504a", "#b5353f", "#ff8a73")
ORANGE = Tone("#f7913b", "#d1662b", "#ffbe6e")
YELLOW = Tone("#ffd04a", "#e0a22e", "#ffec99")
LIME = Tone("#a5d64c", "#74ad3a", "#d3f07f")
GREEN = Tone("#52b35e", "#35854f", "#8bd97c")
PINE = Tone("#2f7f66", "#215c55", "#4fa87d")
OLIVE = Tone("#7c8a4a", "#586438", "#a3b068")
TEAL = Tone("#35c2b4", "#238f93", "#85ebd6")
ICE = Tone("#aee4f7", "#7cbbe0", "#e6f9ff")
BLUE = Tone("#4a96ec", "#3569c0", "#86c3ff")
NAVY = Tone("#3a4a86", "#2b3363", "#586db0")
PURPLE = Tone("#9466dc", "#6b46ad", "#bf9bf5")
PINK = Tone("#f78bb8", "#d45f98", "#ffbfd8")
WINE = Tone("#8f3350", "#67253f", "#b85168")
CREAM = Tone("#f7e8c6", "#dcc49a", "#fffaeb")
SAND = Tone("#e6c17e", "#c2975a", "#f7dea6")
WOOD = Tone("#c98a4b", "#9c6235", "#e6b06e")
BARK = Tone("#85563a", "#5f3c2e", "#a87650")
BRICK = Tone("#c9644a", "#9c463b", "#e68c68")
WHITE = Tone("#f2f4fa", "#c8cee0", "#ffffff")
STEEL = Tone("#b4c0d4", "#8490ab", "#e2e9f5")
STONE = Tone("#8f8fa0", "#696a80", "#b5b5c2")
IRON = Tone("#5a6178", "#41455c", "#7f88a3")
COAL = Tone("#3b3a4f", "#2d2b40", "#585873")
SKIN = Tone("#ffcba0", "#e6a078", "#ffe3c7")
TAN = Tone("#d1935f", "#ab6e45", "#e8b582")
COCOA = Tone("#94603f", "#704430", "#b57f57")


def _paint(fill, line):
    stroke = f' stroke="{INK}" stroke-width="{line:g}"' if line else ""
    return f'fill="{fill}"{stroke}'


def path(d, fill, line=OUTLINE):
    """A filled path; `line=0` leaves the outline off, as for a shade or a highlight."""
    return f'<path d="{d}" {_paint(fill, line)}/>'


def stroke(d, colour=INK, width=OUTLINE):
    return f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width:g}"/>'


def polygon(points, fill, line=OUTLINE):
    return path("M" + "L".join(f"{x:.4g} {y:.4g}" for x, y in points) + "Z", fill, line)


def rect(x, y, width, height, fill, radius=0, line=OUTLINE):
    corner = f' rx="{radius:.4g}"' if radius else ""
    return f'<rect x="{x:.4g}" y="{y:.4g}" width="{width:.4g}" height="{height:.4g}"{corner} {_paint(fill, line)}/>'


def ellipse(x, y, rx, ry, fill, line=OUTLINE):
    return f'<ellipse cx="{x:.4g}" cy="{y:.4g}" rx="{rx:.4g}" ry="{ry:.4g}" {_paint(fill, line)}/>'


def circle(x, y, radius, fill, line=OUTLINE):
    return ellipse(x, y, radius, radius, fill, line)


def flatten(shapes):
    """Joins shapes given as text or as nested lists of text."""
    return shapes if isinstance(shapes, str) else "\n".join(flatten(shape) for shape in shapes if shape)


def group(shapes, transform="", opacity=1):
    attributes = (f' transform="{transform}"' if transform else "") + (f' opacity="{opacity:g}"' if opacity < 1 else "")
    return f"<g{attributes}>\n{flatten(shapes)}\n</g>"


def _numbers(values):
    return " ".join(f"{value:g}" for value in values)


def piece(name, box, shapes, transform="", hidden=False):
    """A group that is a sprite of its own, `picture#name`. `transform` and `hidden` only act in the whole picture."""
    attributes = (f' transform="{transform}"' if transform else "") + (' opacity="0"' if hidden else "")
    return f'<g id="{name}" data-box="{_numbers(box)}"{attributes}>\n{flatten(shapes)}\n</g>'


def save(name, box, shapes, **marks):
    """Writes the sprite `name`. `box` is (left, top, width, height) around the pivot at (0, 0)."""
    data = "".join(f' data-{key}="{_numbers(values)}"' for key, values in marks.items())
    file = ART / f"{name}.svg"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{_numbers(box)}"{data}'
        f' stroke-linejoin="round" stroke-linecap="round">\n{flatten(shapes)}\n</svg>\n'
    )
