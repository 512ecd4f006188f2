"""The locks over the side-bar's tiles, and the cards of the daily calendar."""

from draw import *

from ._motifs import *
from .icons import rewards
from .interface import BUTTON, card

TILE = 136
DAY = 256


def lock(sign):
    """Dims a tile under the sign of what opens it."""
    return [group(rect(*centred(TILE, TILE), INK, 20, 0), opacity=0.34), sign]


def beside_padlock(icons, name):
    return [at(-38, 36, icons["lock"], size=0.76), at(37, 37, [circle(0, 0, 26, PAPER, 3), at(0, 0, icons[name], size=0.58)])]


def day(face, band):
    """A card with a band across its top for the day's number."""
    return [card(DAY, DAY, 28, face, 9),
            path("M-126-62V-100A26 26 0 0 1-100-126H100A26 26 0 0 1 126-100V-62Z", band.base, 4),
            rect(-124, -71, 248, 7, band.shade, 0, 0), stroke("M-112-98Q-112-114-96-114", band.light, 5)]


def claimed():
    tick = [chunky(disc(0, 0, 36), GREEN, lip=6, line=4), outlined("M-17-1L-5 11L18-14", PAPER, 10, 3)]
    return [group(rect(-124, -124, 248, 248, PAPER, 24, 0), opacity=0.5), at(76, 20, tick, -6, size=1.05)]


def draw():
    icons = rewards()
    signs = {"Timer": [rect(-40, 28, 102, 34, NAVY.shade, 14, 3), at(-42, 38, icons["lock"], size=0.7)]}
    for name, icon in dict(Ads="video", Daily="calendar", Roulette="roulette", Achievement="trophy").items():
        signs[name] = beside_padlock(icons, icon)
    for name, sign in signs.items():
        save(f"ui/locks/{name}", centred(TILE, TILE), lock(sign))

    cards = {"waiting": day(BUTTON._replace(base="#e9f3ff", shade="#b7c9e8"), BLUE),
             "today": day(YELLOW, RED), "claimed": claimed()}
    for name, shapes in cards.items():
        save(f"ui/days/{name}", centred(DAY, DAY), shapes, border=(36, 72, 100, 156))
