"""What guns fire, each around its centre and flying to the left."""

from draw import *
from families._arms import *
from families._solids import *


def projectile(name, shapes):
    sprite(f"projectiles/{name}", shapes)


def draw():
    projectile("Bullet", [solid("M7 -3H-1Q-5 -3 -8 0Q-5 3 -1 3H7Z", YELLOW, 1.5), ribs((3.5,), 0, 4, ORANGE.shade)])
    projectile("Pellet", ball(0, 0, 3, ORANGE, 1.5))
    projectile("Laser", [
        group(rect(-24, -6, 48, 12, RED.base, 6, 0), opacity=0.35), rect(-21, -3.5, 42, 7, RED.base, 3.5, 0),
        rect(-19, -1.5, 36, 3, WHITE.light, 1.5, 0),
    ])
    projectile("Bolt", at(0, 0, bolt(), 180))
    projectile("GrenadeRound", [
        solid("M0 -6C-14 -6 -14 6 0 6Z", ORANGE), bar(-1, 9, 0, 12, OLIVE, 1), bar(7, 11, 0, 14, YELLOW, 1),
    ])
    projectile("SawDisc", saw_disc(0, 0, 17))
    projectile("Snowball", [snowball(0, 0, 8), dots((-3,), 0, ICE.base), dots((3,), -2, ICE.base, 0.9)])
    scraps = ((-8, 0, PINK), (-2, -6, YELLOW), (-2, 6, TEAL), (1, 0, RED), (7, -4, BLUE), (7, 5, LIME))
    projectile("Confetti", [at(x, y, rect(-3.5, -2.5, 7, 5, tone.base, 1, 1.2), 50 * index + 20)
                            for index, (x, y, tone) in enumerate(scraps)])
    projectile("Firework", at(-5, 0, [at(-22, 0, flame(0, 0, ORANGE.base, YELLOW.light), -90), rocket()], 180))
    projectile("ShockWave", [
        group(path(f"M-16 -50Q48 0 -16 50Q{inner} 0 -16 -50Z", colour, 0), opacity=opacity)
        for inner, colour, opacity in ((-4, TEAL.light, 0.25), (16, ICE.light, 0.4), (36, WHITE.light, 0.8))
    ])
