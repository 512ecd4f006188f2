#!/usr/bin/env python3
"""Pictures and recorded wins of the shoot levels, through the play driver.

    tools/levels/shoot.py sheet [LEVEL...]    the start of each level, in /tmp/shoot-NN.png
    tools/levels/shoot.py solve [LEVEL...]    looks for a winning input and writes it as the level's recording
    tools/levels/shoot.py panels              level 1 at its start, won and failed, in each language and shape

A recording is a driver script for a 1920x1080 screen: a shot is a move, a press and a release at the aim. The
search tries aims a degree apart, keeps the first that wins, else the one that downs the most, and goes on from
there with the next bullet.
"""
import math
import os
import sys
from concurrent.futures import ThreadPoolExecutor

from playing import LANGUAGES, ROOT, SIZES, Mode

MODE = Mode("ShootRagdoll", "ShootData")
drive = MODE.drive
REPLAYS = os.path.join(ROOT, "tests", "assets", "replays", "ShootRagdoll")
LEVELS = 20
BULLETS = 5
# The gun's swivel on a 1920x1080 screen, and how far from it the pointer is put.
PIVOT = (960 - 5.2 * 135, 540 - 2.55 * 135)
REACH = 420


def shot(angle):
    x = PIVOT[0] + REACH * math.cos(math.radians(angle))
    y = PIVOT[1] + REACH * math.sin(math.radians(angle))
    return [f"move {x:.0f} {y:.0f}", f"down {x:.0f} {y:.0f}", "up", "wait 1"]


def outcome(level, angles):
    """Whether those shots win, and how far they got: the enemies down, and then the obstacles broken."""
    commands = ["wait 1"] + [line for angle in angles for line in shot(angle)]
    commands += ["wait 3.5", "find */GameOver/Card/Won", "find */Body/Head", "find @DamageableObstacle",
                 "find @ExplosiveObstacle"]
    answers = drive(level, commands)
    errors = [entry["text"] for answer in answers for entry in answer["log"] if entry["level"] == "error"]
    if errors:
        raise RuntimeError(f"level {level}: {errors[0]}")
    def bodies(answer, kind):
        return sum(found.get("body", {}).get("type") == kind for found in answer["objects"])

    won = any(found["active"] for found in answers[-4]["objects"])
    # An enemy down counts for more than any number of broken obstacles.
    return won, 100 * bodies(answers[-3], "dynamic") + bodies(answers[-2], "kinematic") + bodies(answers[-1], "kinematic")


def solve(level):
    angles = []
    down = 0
    candidates = list(range(-30, 89))
    with ThreadPoolExecutor(6) as pool:
        while len(angles) < BULLETS:
            results = list(pool.map(lambda angle: (angle, *outcome(level, angles + [angle])), candidates))
            winning = [angle for angle, won, _ in results if won]
            if winning:
                angles.append(winning[len(winning) // 2])
                return angles
            angle, _, best = max(results, key=lambda result: result[2])
            if best <= down:
                return None
            angles.append(angle)
            down = best
    return None


def on_screen(point, size):
    """Where a point of the world is on a screen of that size, as the camera frames a level."""
    width, height = size
    half_height = 4 if width / height > 1.78 else 1.78 / (width / height) * 4
    scale = height / (2 * half_height)
    return width / 2 + point[0] * scale, height / 2 + point[1] * scale


def panels():
    for shape, size in SIZES.items():
        for language in LANGUAGES:
            name = f"/tmp/shoot-{shape}-{language}"
            x, y = on_screen((4, -2.5), size)
            sky_x, sky_y = on_screen((-4, 3), size)
            misses = [f"move {sky_x:.0f} {sky_y:.0f}", f"down {sky_x:.0f} {sky_y:.0f}", "up", "wait 0.8"] * 5
            pixels = f"{size[0]}x{size[1]}"
            drive(1, ["wait 1.5", f"shot {name}-start.png", f"move {x:.0f} {y:.0f}", f"down {x:.0f} {y:.0f}", "up",
                      "wait 3.5", f"shot {name}-won.png"], pixels, language)
            drive(1, ["wait 1"] + misses + ["wait 4", f"shot {name}-failed.png"], pixels, language)


def write(level, angles):
    os.makedirs(REPLAYS, exist_ok=True)
    lines = [f"# {len(angles)} shots, found by tools/levels/shoot.py.", "wait 1"]
    lines += [line for angle in angles for line in shot(angle)]
    with open(os.path.join(REPLAYS, f"{level:02d}.txt"), "w") as file:
        file.write("\n".join(lines) + "\n")


def main():
    command = sys.argv[1] if len(sys.argv) > 1 else "sheet"
    levels = [int(level) for level in sys.argv[2:]] or range(1, LEVELS + 1)
    for level in levels:
        if command == "sheet":
            drive(level, ["wait 1.5", f"shot /tmp/shoot-{level:02d}.png"])
        elif command == "panels":
            panels()
            break
        elif command == "solve":
            angles = solve(level)
            print(level, angles if angles else "no win found", flush=True)
            if angles:
                write(level, angles)
        else:
            sys.exit(__doc__)


if __name__ == "__main__":
    main()
