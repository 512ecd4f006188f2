"""The roulette's frames, lights and pointer, and the band behind a mode card's caption."""

from draw import *

from ._motifs import *

CELL = (250, 330)
BULB_PITCH = 58


def frame(tone, stars):
    """A reel cell in its rarity's colour, with as many stars as it is rare."""
    row = [at((i - (stars - 1) / 2) * 44, 134, path(burst(19, 9.5), YELLOW.base, 3)) for i in range(stars)]
    return [gradient("glow", [(0, PAPER, 1), (100, tone.light, 1)], radial=True),
            rect(-123, -163, 246, 326, tone.base, 28, 4), stroke("M-113-128Q-113-153-90-153", tone.light, 5),
            rect(-107, -147, 214, 276, "url(#glow)", 18, 3), rect(-107, 108, 214, 50, tone.shade, 22, 3), row]


def bulbs(places, colour, glow):
    """Those of a row of 24 lamps."""
    lamps = [[group(circle(0, 0, 17, YELLOW.base, 0), opacity=0.35) if glow else "", circle(0, 0, 10, colour, 2)]]
    return [at((i - 11.5) * BULB_PITCH, 0, lamps) for i in places]


def pointer():
    """Hangs from its pivot."""
    return [chunky("M-36-6A36 30 0 0 1 36-6L6 70Q0 80-6 70Z", RED, lip=6, line=4), circle(0, -2, 12, YELLOW.base, 3)]


def shade():
    """Darkens the top and bottom of what it is stretched over; turned, the reel's two ends."""
    return [gradient("shade", [(0, INK, 0.85), (16, INK, 0), (84, INK, 0), (100, INK, 0.85)]),
            rect(*centred(64, 256), "url(#shade)", 0, 0)]


def draw():
    for stars, (name, tone) in enumerate(dict(common=GREEN, uncommon=BLUE, rare=PURPLE, mythical=ORANGE).items(), 1):
        save(f"ui/roulette/{name}", centred(*CELL), frame(tone, stars))
    row = centred(24 * BULB_PITCH, 36)
    save("ui/roulette/bulbs", row, bulbs(range(24), "#a8694a", False))
    save("ui/roulette/lit", row, bulbs(range(0, 24, 2), "#fff6c8", True))
    save("ui/roulette/pointer", (-42, -42, 84, 126), pointer())
    save("ui/roulette/shade", centred(64, 256), shade())
    band = path("M-175 76H175V100A25 25 0 0 1 150 125H-150A25 25 0 0 1-175 100Z", INK, 0)
    save("modes/caption", centred(360, 260), group(band, opacity=0.8))
