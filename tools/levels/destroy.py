#!/usr/bin/env python3
"""Pictures and recorded wins of the destroy levels, through the play driver.

    tools/levels/destroy.py sheet [LEVEL...]    the start of each level, in /tmp/destroy-NN.png
    tools/levels/destroy.py solve [LEVEL...]    looks for a winning input and writes it as the level's recording
    tools/levels/destroy.py panels              level 1 at its start, with its side-bar open and won, in each
                                                language and shape

A recording is a driver script for a 1920x1080 screen. It shuts the notice of an unlock if the level opens with one,
opens the side-bar at its explosives and drops bombs, each
from a point above a figure, and waits after each for the sweep to pass. A figure of more health than one blast takes
gets as many as it needs. The search tries points to either side of each figure in turn, nearest first, and keeps
the first at which the figure dies.
"""
import json
import math
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
DRIVER = os.path.join(ROOT, "build", "release", "sandlark-drive")
REPLAYS = os.path.join(ROOT, "tests", "assets", "replays", "DestroyRagdoll")
LEVELS = os.path.join(ROOT, "assets", "templates", "Destroy", "levels.json")
COUNT = 20
# What a blast takes from a figure that it reaches whole: 20 from each of its ten limbs.
BLAST = 200
# From a bomb's release to the end of the sweep that its blast sets off.
AFTER_DROP = 4.2
# The view of a 1920x1080 screen: its middle, in the world, and pixels for each unit.
MIDDLE = (0, -1.12)
PIXELS = 1080 / 7
# The highest point to drop from, below the level's label and strip.
TOP = 0.5
# Where the bomb's tile lies on the open side-bar's page of explosives.
BOMB_TILE = (381, 418)

SIZES = {"4x3": (1440, 1080), "16x9": (1920, 1080), "21x9": (2520, 1080)}
LANGUAGES = ["English", "Russian", "Turkish"]


def record(level, language="English"):
    with open(os.path.join(ROOT, "assets", "configs", "DefaultGameData.json")) as file:
        data = json.load(file)
    data["SavedDateTime"] = "2026-01-01"
    data["SandboxData"]["TutorialDone"] = True
    data["DestroyData"]["EventLevelData"]["CurrentLevelNumber"] = level
    return {"GameData": json.dumps(data), "Language": language}


def drive(level, commands, size="1920x1080", language="English"):
    """The answers to the commands, after opening the level."""
    with tempfile.TemporaryDirectory() as directory:
        with open(os.path.join(directory, "preferences.json"), "w") as file:
            json.dump(record(level, language), file)
        run = subprocess.run([DRIVER, "--scene", "DestroyRagdoll", "--data-dir", directory, "--size", size],
                             input="\n".join(commands) + "\n", capture_output=True, text=True, check=True)
        return [json.loads(line) for line in run.stdout.splitlines()]


def figures(level):
    """The level's figures in the order of its row: name, where they stand and their health."""
    with open(LEVELS) as file:
        row = json.load(file)["rows"][f"Level{level:02d}"]
    return [(name, child["position"], child.get("$health", 100)) for name, child in row["children"].items()
            if child["extends"] in ("Destroy/Dummy", "Destroy/Goon", "Destroy/Bandit", "Destroy/Zombie",
                                    "Destroy/Gunman")]


def on_screen(point):
    return round(960 + (point[0] - MIDDLE[0]) * PIXELS), round(540 + (point[1] - MIDDLE[1]) * PIXELS)


ACHIEVEMENT = "Hud/Achievement/Close"


def shutting(level):
    """A second's wait, and then a tap that shuts the notice of what the level has unlocked, if it shows one."""
    answer = drive(level, ["wait 1", f"find {ACHIEVEMENT}"])[-1]
    notice = any(found.get("alpha", 0) > 0.5 for found in answer["objects"])
    return ["wait 1"] + ([f"tap {ACHIEVEMENT}", "wait 0.5"] if notice else [])


def opening(level):
    return shutting(level) + ["tap */OpenCloseButton", "wait 0.5", "tap */Categories/ExplosionItemsButton",
                              "wait 0.3"]


def drop(point):
    """A bomb dragged out of its tile and let go there."""
    x, y = on_screen(point)
    steps = [f"move {BOMB_TILE[0] + (x - BOMB_TILE[0]) * i // 8} {BOMB_TILE[1] + (y - BOMB_TILE[1]) * i // 8}"
             for i in range(1, 9)]
    return [f"down {BOMB_TILE[0]} {BOMB_TILE[1]}", *steps, "up", f"wait {AFTER_DROP}"]


def plan_commands(level, plan):
    return opening(level) + [line for point in plan for line in drop(point)]


def dead(level, plan, names):
    """Which of the figures are dead after the plan, and whether the level was won."""
    answers = drive(level, plan_commands(level, plan) + ["wait 2", "find */GameOver/Card/Won"] +
                    [f"find Root/*/{name}/Body/Figure/Head" for name in names])
    errors = [entry["text"] for answer in answers for entry in answer["log"] if entry["level"] == "error"]
    if errors:
        raise RuntimeError(f"level {level}: {errors[0]}")
    won = any(found["active"] for found in answers[-len(names) - 1]["objects"])
    heads = answers[-len(names):]
    return [not all(found["active"] for found in answer["objects"]) for answer in heads], won


def candidates(position):
    """Points to drop a bomb from, beside and above a figure, the nearer first, and below the HUD's top row."""
    x, y = position
    heights = sorted({min(y + dy, TOP) for dy in (3.5, 2.6, 1.9)}, reverse=True)
    return [(round(x + dx, 2), round(height, 2)) for height in heights for dx in (-0.7, 0.7, -0.45, 0.45, -1.2, 1.2)]


def solve(level):
    found = figures(level)
    names = [name for name, _, _ in found]
    plan = []
    with ThreadPoolExecutor(6) as pool:
        for index, (name, position, health) in enumerate(found):
            if dead(level, plan, names)[0][index]:
                continue
            drops = math.ceil(health / BLAST)
            tries = [plan + [point] * drops for point in candidates(position)]
            results = list(pool.map(lambda attempt: dead(level, attempt, names)[0][index], tries))
            if not any(results):
                return None
            plan = tries[results.index(True)]
    return plan if dead(level, plan, names)[1] else None


def write(level, plan):
    os.makedirs(REPLAYS, exist_ok=True)
    lines = [f"# {len(plan)} bombs, found by tools/levels/destroy.py."] + plan_commands(level, plan)
    with open(os.path.join(REPLAYS, f"{level:02d}.txt"), "w") as file:
        file.write("\n".join(lines) + "\n")


def panels():
    for shape, size in SIZES.items():
        for language in LANGUAGES:
            name = f"/tmp/destroy-{shape}-{language}"
            pixels = f"{size[0]}x{size[1]}"
            x, y = size[0] / 2 + 2.2 * size[1] / 7, size[1] / 2 + 3.2 * size[1] / 7
            drive(1, ["wait 1.5", f"shot {name}-start.png", "tap */OpenCloseButton", "wait 0.5",
                      "tap */Categories/ExplosionItemsButton", "wait 0.3", f"shot {name}-sidebar.png",
                      "tap */ExplosionItemsMenu/Viewport/Content/Bomb", f"down {x:.0f} {y:.0f}", "up", "wait 4",
                      f"shot {name}-won.png"], pixels, language)


def main():
    command = sys.argv[1] if len(sys.argv) > 1 else "sheet"
    levels = [int(level) for level in sys.argv[2:]] or range(1, COUNT + 1)
    if command == "panels":
        return panels()
    for level in levels:
        if command == "sheet":
            drive(level, shutting(level) + ["wait 0.5", f"shot /tmp/destroy-{level:02d}.png"])
        elif command == "solve":
            plan = solve(level)
            print(level, plan if plan else "no win found", flush=True)
            if plan:
                write(level, plan)
        else:
            sys.exit(__doc__)


if __name__ == "__main__":
    main()
