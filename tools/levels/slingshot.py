#!/usr/bin/env python3
"""Pictures and recorded wins of the slingshot levels, through the play driver.

    tools/levels/slingshot.py sheet [LEVEL...]    each level once its first ragdoll is seated, in /tmp/slingshot-NN.png,
                                                  and all of them on /tmp/slingshot-sheet.png
    tools/levels/slingshot.py solve [LEVEL...]    looks for a winning input and writes it as the level's recording
    tools/levels/slingshot.py panels              level 1 at its start, aimed, won and failed, in each language and shape

A recording is a driver script for a 1920x1080 screen: a shot is a press on the seated ragdoll, a pull in a few moves
and a release, then a wait for the next ragdoll. The search aims each shot by the flight that the dots show: of the
pulls a few degrees apart, it tries those whose flight passes an enemy still standing, nearest first, keeps the first
that wins, else the one that beats the most enemies, and goes on from there with the next ragdoll.
"""
import json
import math
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

from playing import LANGUAGES, ROOT, SIZES, Mode


def owned(level):
    """The characters that the slingshot has unlocked by that level, whose notice would cover the first shot."""
    with open(os.path.join(ROOT, "assets", "configs", "UnlockConditions.json")) as file:
        conditions = json.load(file)
    return [entry["ragdollType"] for entry in conditions["blockedCharacters"]
            if entry["unlockingGameMode"] == "AngryRagdolls_mode" and entry["valueToUnlock"] <= level]


MODE = Mode("AngryRagdoll", "AngryData", owned)
drive = MODE.drive
REPLAYS = os.path.join(ROOT, "tests", "assets", "replays", "AngryRagdoll")
LEVELS = 35
# The view of a 16:9 screen, the pouch, and the pull that the sling allows, in world units.
SCALE = 1080 / (2 * 4.04)
POUCH = (-5, -1.35)
REACH = 1.3
PUSH = 10
GRAVITY = 9.81
# Seconds from the scene's start until the first ragdoll is seated, and from a release until the next one is.
FIRST = 1.6
NEXT = 2.6


def on_screen(point, size=(1920, 1080)):
    width, height = size
    half_height = 4.04 if width / height > 1.78 else 1.78 / (width / height) * 4.04
    scale = height / (2 * half_height)
    return width / 2 + point[0] * scale, height / 2 + point[1] * scale


def shot(angle, power, size=(1920, 1080)):
    """A press on the seated ragdoll and a pull away from `angle` degrees, `power` of the longest pull."""
    start = on_screen(POUCH, size)
    held = (POUCH[0] - REACH * power * math.cos(math.radians(angle)),
            POUCH[1] - REACH * power * math.sin(math.radians(angle)))
    end = on_screen(held, size)
    lines = [f"move {start[0]:.0f} {start[1]:.0f}", f"down {start[0]:.0f} {start[1]:.0f}"]
    for step in range(1, 7):
        x, y = (start[i] + (end[i] - start[i]) * step / 6 for i in range(2))
        lines.append(f"move {x:.0f} {y:.0f}")
    return lines + ["up"]


def flight(angle, power):
    """Where the dots say that the ragdoll goes, every 0.02 s for 2 s."""
    x = POUCH[0] - REACH * power * math.cos(math.radians(angle))
    y = POUCH[1] - REACH * power * math.sin(math.radians(angle))
    speed = REACH * power * PUSH
    vx, vy = speed * math.cos(math.radians(angle)), speed * math.sin(math.radians(angle))
    return [(x + vx * t, y + vy * t - GRAVITY * t * t / 2) for t in (i * 0.02 for i in range(100))]


def script(shots):
    lines = [f"wait {FIRST}"]
    for angle, power in shots:
        lines += shot(angle, power) + [f"wait {NEXT}"]
    return lines


def standing(answer):
    """The enemies not yet beaten, at their chests."""
    return [(found["position"][0], found["position"][1]) for found in answer["objects"]
            if found.get("body", {}).get("type") == "kinematic"]


def outcome(level, shots):
    """Whether the shots win, the enemies still standing, and the blocks left whole."""
    answers = drive(level, script(shots) + ["wait 2", "find */GameOver/Card/Won", "find */Figure",
                                            "find @AngryMaterialPresenter"])
    errors = [entry["text"] for answer in answers for entry in answer["log"] if entry["level"] == "error"]
    if errors:
        raise RuntimeError(f"level {level}: {errors[0]}")
    won = any(found["active"] for found in answers[-3]["objects"])
    return won, standing(answers[-2]), len(answers[-1]["objects"])


def candidates(enemies):
    """Pulls whose flight passes an enemy, the nearest passes first."""
    found = []
    for power in (0.55, 0.65, 0.75, 0.85, 0.95, 1.0):
        for angle in range(-10, 86, 2):
            path = flight(angle, power)
            miss = min(math.dist(point, enemy) for point in path for enemy in enemies)
            if miss < 0.6:
                found.append((miss, angle, power))
    found.sort()
    return [(angle, power) for _, angle, power in found[:30]]


def solve(level):
    shots = []
    won, enemies, _ = outcome(level, shots)
    ragdolls = ragdolls_of(level)
    with ThreadPoolExecutor(3) as pool:
        while len(shots) < ragdolls:
            tries = candidates(enemies)
            results = list(pool.map(lambda pull: (pull, *outcome(level, shots + [pull])), tries))
            winning = [pull for pull, won, _, _ in results if won]
            if winning:
                return shots + [winning[0]]
            best = min(results, key=lambda result: (len(result[2]), result[3]), default=None)
            if not best or len(best[2]) >= len(enemies):
                return None
            shots.append(best[0])
            enemies = best[2]
    return None


def ragdolls_of(level):
    with open(os.path.join(ROOT, "assets", "templates", "AngryLevels", "levels.json")) as file:
        return json.load(file)["rows"][f"Level{level:02d}"].get("$ragdolls", 2)


def write(level, shots):
    os.makedirs(REPLAYS, exist_ok=True)
    lines = [f"# {len(shots)} shots, found by tools/levels/slingshot.py."] + script(shots)
    with open(os.path.join(REPLAYS, f"{level:02d}.txt"), "w") as file:
        file.write("\n".join(lines) + "\n")


def sheet(levels):
    with ThreadPoolExecutor(3) as pool:
        list(pool.map(lambda level: drive(level, [f"wait {FIRST + 0.4}", f"shot /tmp/slingshot-{level:02d}.png"]),
                      levels))
    subprocess.run(["/usr/bin/python3", "-c", f"""
from PIL import Image, ImageDraw
levels = {list(levels)}
columns = 5
cell = (480, 270)
sheet = Image.new("RGB", (cell[0] * columns, cell[1] * ((len(levels) + columns - 1) // columns)), "white")
for index, level in enumerate(levels):
    picture = Image.open(f"/tmp/slingshot-{{level:02d}}.png").convert("RGB").resize(cell)
    ImageDraw.Draw(picture).text((8, 8), str(level), fill="black")
    sheet.paste(picture, ((index % columns) * cell[0], (index // columns) * cell[1]))
sheet.save("/tmp/slingshot-sheet.png")
"""], check=True)


def panels():
    angle, power = solve(1)[0]
    for shape, size in SIZES.items():
        for language in LANGUAGES:
            name = f"/tmp/slingshot-{shape}-{language}"
            pixels = f"{size[0]}x{size[1]}"
            aim = shot(angle, power, size)
            drive(1, [f"wait {FIRST + 0.4}", f"shot {name}-start.png"] + aim[:-1] + [f"shot {name}-aim.png", "up",
                                                                                    "wait 4", f"shot {name}-won.png"],
                  pixels, language)
            misses = [line for _ in range(2) for line in shot(80, 0.3, size) + [f"wait {NEXT}"]]
            drive(1, [f"wait {FIRST}"] + misses + ["wait 6", f"shot {name}-failed.png"], pixels, language)


def main():
    command = sys.argv[1] if len(sys.argv) > 1 else "sheet"
    levels = [int(level) for level in sys.argv[2:]] or range(1, LEVELS + 1)
    if command == "sheet":
        sheet(levels)
    elif command == "panels":
        panels()
    elif command == "solve":
        for level in levels:
            shots = solve(level)
            print(level, shots if shots else "no win found", flush=True)
            if shots:
                write(level, shots)
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
