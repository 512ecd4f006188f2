#!/usr/bin/env python3
"""Pictures and recorded wins of the rescue levels, through the play driver.

    tools/levels/rescue.py sheet [LEVEL...]    the start of each level, in /tmp/rescue-NN.png
    tools/levels/rescue.py solve [LEVEL...]    looks for a winning shelter and writes it as the level's recording
    tools/levels/rescue.py panels              level 1 at its start, drawn, won and failed, in each language and shape

A recording is a driver script for a 1920x1080 screen: one stroke from the start marker to the ground beside the
ragdoll, up and over it, and down to the ground on its other side. The search tries arches of a few widths,
heights and roofs, roomy ones first, and keeps the first that wins with each of a few seeds, so that the win does not
hang on where the chasers happen to fly.
"""
import itertools
import json
import math
import os
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
DRIVER = os.path.join(ROOT, "build", "release", "sandlark-drive")
REPLAYS = os.path.join(ROOT, "tests", "assets", "replays", "RescueRagdoll")
LEVELS = 20
# The view is 12 units high about the origin.
VIEW_HEIGHT = 12
# The ragdoll hangs with its origin this far above the floor that it drops onto.
HANG = 1.0
# A step of the pointer, in world units.
STEP = 0.08
# A win must not hang on where the chasers happen to fly.
SEEDS = (1, 2, 3, 4, 5)

SIZES = {"4x3": (1440, 1080), "16x9": (1920, 1080), "21x9": (2520, 1080)}
LANGUAGES = ["English", "Russian", "Turkish"]


def record(level, language="English"):
    with open(os.path.join(ROOT, "assets", "configs", "DefaultGameData.json")) as file:
        data = json.load(file)
    data["SavedDateTime"] = "2026-01-01"
    data["SandboxData"]["TutorialDone"] = True
    data["RescueRagdollData"]["EventLevelData"]["CurrentLevelNumber"] = level
    # Whoever has come this far has what the mode unlocks on the way, whose notice would cover the level.
    if level > 10:
        data["SandboxData"].setdefault("UnblockItems", []).append("HumanBaldToilet")
    return {"GameData": json.dumps(data), "Language": language}


def drive(level, commands, size="1920x1080", language="English", seed=1):
    """The answers to the commands, after opening the level."""
    with tempfile.TemporaryDirectory() as directory:
        with open(os.path.join(directory, "preferences.json"), "w") as file:
            json.dump(record(level, language), file)
        run = subprocess.run([DRIVER, "--scene", "RescueRagdoll", "--data-dir", directory, "--size", size,
                              "--seed", str(seed)],
                             input="\n".join(commands) + "\n", capture_output=True, text=True, check=True)
        return [json.loads(line) for line in run.stdout.splitlines()]


def on_screen(point, size=(1920, 1080)):
    width, height = size
    scale = height / VIEW_HEIGHT
    return width / 2 + point[0] * scale, height / 2 + point[1] * scale


def stroke(points, size=(1920, 1080)):
    """A press on the first point, a move at every step along the way, and a release."""
    x, y = on_screen(points[0], size)
    lines = [f"move {x:.0f} {y:.0f}", f"down {x:.0f} {y:.0f}"]
    for a, b in zip(points, points[1:]):
        steps = max(1, math.ceil(math.dist(a, b) / STEP))
        for step in range(1, steps + 1):
            x, y = on_screen((a[0] + (b[0] - a[0]) * step / steps, a[1] + (b[1] - a[1]) * step / steps), size)
            lines.append(f"move {x:.0f} {y:.0f}")
    return lines + ["up"]


def layout(level):
    """Where the start marker and the ragdoll are, and the floor under the ragdoll."""
    answers = drive(level, ["wait 0.5", "find */Start", "find */Ragdoll"])
    start = answers[1]["objects"][0]["position"]
    ragdoll = next(found["position"] for found in answers[2]["objects"] if found["path"].endswith("/Ragdoll"))
    return start, ragdoll, ragdoll[1] - HANG


def arch(start, ragdoll, floor, half, height, roof):
    """From the start to the foot on its side, up and over the ragdoll, and down to the other foot."""
    side = -1 if start[0] < ragdoll[0] else 1
    near, far = ragdoll[0] + side * half, ragdoll[0] - side * half
    foot, top = floor + 0.12, floor + height
    way = [tuple(start), (near, foot), (near, top)]
    if roof:
        way.append((ragdoll[0], top + roof))
    return way + [(far, top), (far, foot)]


def outcome(level, points):
    """Whether the stroke wins whichever way the chasers fly: with each of a few seeds."""
    commands = ["wait 1"] + stroke(points) + ["wait 16", "find */GameOver/Card/Won"]
    for seed in SEEDS:
        answers = drive(level, commands, seed=seed)
        errors = [entry["text"] for answer in answers for entry in answer["log"] if entry["level"] == "error"]
        if errors:
            raise RuntimeError(f"level {level}: {errors[0]}")
        if not any(found["active"] for found in answers[-1]["objects"]):
            return False
    return True


def solve(level):
    start, ragdoll, floor = layout(level)
    shapes = [arch(start, ragdoll, floor, half, height, roof)
              for half, height, roof in itertools.product((1.2, 0.95, 1.5, 0.75), (2.4, 2.8, 2.1), (0.5, 0))]
    with ThreadPoolExecutor(3) as pool:
        for points, won in zip(shapes, pool.map(lambda points: outcome(level, points), shapes)):
            if won:
                return points
    return None


def write(level, points):
    os.makedirs(REPLAYS, exist_ok=True)
    corners = " ".join(f"({x:.2f}, {y:.2f})" for x, y in points)
    lines = [f"# A shelter through {corners}, found by tools/levels/rescue.py.", "wait 1"] + stroke(points)
    with open(os.path.join(REPLAYS, f"{level:02d}.txt"), "w") as file:
        file.write("\n".join(lines) + "\n")


def recorded(level):
    """The corners of the shelter that the level's recording draws."""
    with open(os.path.join(REPLAYS, f"{level:02d}.txt")) as file:
        heading = file.readline()
    return [(float(x), float(y)) for x, y in re.findall(r"\((-?[\d.]+), (-?[\d.]+)\)", heading)]


def panels():
    shelter = recorded(1)
    stub = [shelter[0], (shelter[0][0] - 0.5, shelter[0][1] + 0.6)]
    for shape, size in SIZES.items():
        pixels = f"{size[0]}x{size[1]}"
        for language in LANGUAGES:
            name = f"/tmp/rescue-{shape}-{language}"
            drive(1, ["wait 1.5", f"shot {name}-start.png"] + stroke(shelter, size)[:-1] +
                  [f"shot {name}-drawn.png", "up", "wait 3", f"shot {name}-survive.png", "wait 9",
                   f"shot {name}-won.png"], pixels, language)
            drive(1, ["wait 1"] + stroke(stub, size) + ["wait 8", f"shot {name}-failed.png"], pixels, language)


def main():
    command = sys.argv[1] if len(sys.argv) > 1 else "sheet"
    levels = [int(level) for level in sys.argv[2:]] or range(1, LEVELS + 1)
    if command == "panels":
        return panels()
    for level in levels:
        if command == "sheet":
            drive(level, ["wait 1.5", f"shot /tmp/rescue-{level:02d}.png"])
        elif command == "solve":
            points = solve(level)
            print(level, points if points else "no win found", flush=True)
            if points:
                write(level, points)
        else:
            sys.exit(__doc__)


if __name__ == "__main__":
    main()
