"""The locks over the side-bar's tiles, and the cards of the daily calendar."""

from draw import *

from ._motifs import *
from .icons import rewards
from .interface import BUTTON, card

TILE = 136
DAY = 256


def lock(icons, sign):
    """Dims a tile, and adds a padlock and the sign of what opens it."""
    return [group(rect(*centred(TILE, TILE), INK, 20, 0), opacity=0.42), at(-38, -37, icons["lock"], 0.72, -8), sign]


def roundel(icon):
    return at(35, 35, [circle(0, 0, 28, PAPER, 3), at(0, 0, icon, 0.62)])


def day(face, band):
    """A card with a band across its top for the day's number."""
    return [card(DAY, DAY, 28, face, 9), path("M-126-62V-100A26 26 0 0 1-100-126H100A26 26 0 0 1 126-100V-62Z", band.base, 4),
            rect(-124, -71, 248, 7, band.shade, 0, 0), stroke("M-112-98Q-112-114-96-114", band.light, 5)]


def claimed():
    tick = [chunky(disc(0, 0, 36), GREEN, lip=6, line=4), tube("M-17-1L-5 11L18-14", PAPER, 10, 3)]
    return [group(rect(-124, -124, 248, 248, LIME.light, 24, 0), opacity=0.45), at(88, -88, tick, 0.92, -6)]


def draw():
    icons = rewards()
    signs = {"Timer": rect(-54, 24, 108, 38, NAVY.shade, 19, 3), "Ads": roundel(icons["video"]),
             "Daily": roundel(icons["calendar"]), "Roulette": roundel(icons["roulette"]),
             "Achievement": roundel(icons["trophy"])}
    for name, sign in signs.items():
        save(f"ui/locks/{name}", centred(TILE, TILE), lock(icons, sign))

    cards = {"waiting": day(BUTTON._replace(base="#e9f3ff", shade="#b7c9e8"), BLUE),
             "today": day(Tone(YELLOW.base, YELLOW.shade, YELLOW.light), RED), "claimed": claimed()}
    for name, shapes in cards.items():
        save(f"ui/days/{name}", centred(DAY, DAY), shapes, border=(36, 96, 96, 40))
