#!/usr/bin/env python3
"""Pictures and recorded wins of the stack-and-fight levels, through the play driver.

    tools/levels/stack.py sheet [LEVEL...]    the start of each level in each shape, in /tmp/stack-NN-SHAPE.png
    tools/levels/stack.py solve [LEVEL...]    finds the fewest moves that win and writes them as the level's recording
    tools/levels/stack.py panels              level 1 at its start, won and failed, in each language and shape

The board is read from the game: its cells, the character, and what stands on the cells with the powers that their
labels show. The search plays the mode's rules: a slide goes on until the next cell is missing; the character takes in
an enemy of its power or less and dies against a stronger one; it breaks a wall of its power or less and is pushed
back up to 3 cells by a stronger one; it wins by beating the boss or by running into the finish gate. A move whose
push back would carry the character over anything is left out. A recording is a driver script for a 1920x1080 screen
that moves by keys and, every third move, by a swipe of the mouse.
"""
import json
import os
import subprocess
import sys
import tempfile
from collections import deque

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
DRIVER = os.path.join(ROOT, "build", "release", "sandlark-drive")
REPLAYS = os.path.join(ROOT, "tests", "assets", "replays", "StackAndFight")
LEVELS = 20
MAX_POWER = 1000
PUSH_CELLS = 3
STEPS = {"Right": (1, 0), "Left": (-1, 0), "Up": (0, 1), "Down": (0, -1)}
KEYS = {"Right": ["Right", "D"], "Left": ["Left", "A"], "Up": ["Up", "W"], "Down": ["Down", "S"]}

SIZES = {"4x3": (1440, 1080), "16x9": (1920, 1080), "21x9": (2520, 1080)}
LANGUAGES = ["English", "Russian", "Turkish"]


def record(level, language="English"):
    with open(os.path.join(ROOT, "assets", "configs", "DefaultGameData.json")) as file:
        data = json.load(file)
    data["SavedDateTime"] = "2026-01-01"
    data["SandboxData"]["TutorialDone"] = True
    data["StackAndFightData"]["EventLevelData"]["CurrentLevelNumber"] = level
    return {"GameData": json.dumps(data), "Language": language}


def drive(level, commands, size="1920x1080", language="English"):
    """The answers to the commands, after opening the level."""
    with tempfile.TemporaryDirectory() as directory:
        with open(os.path.join(directory, "preferences.json"), "w") as file:
            json.dump(record(level, language), file)
        run = subprocess.run([DRIVER, "--scene", "StackAndFight", "--data-dir", directory, "--size", size],
                             input="\n".join(commands) + "\n", capture_output=True, text=True, check=True)
        return [json.loads(line) for line in run.stdout.splitlines()]


def cell_of(position):
    return tuple(int(round(value * 100) // 100) for value in position)


def board(level):
    """The cells, the character's cell and power, and what stands where: kind and power."""
    kinds = ["Player", "Enemy", "Boss", "Wall", "EndWall"]
    answers = drive(level, ["wait 0.2", "find @GameCell"] + [f"find @{kind}" for kind in kinds] + ["find */Power/Value"])
    cells = {cell_of(found["position"]) for found in answers[1]["objects"]}
    powers = {found["path"].rsplit("/Power/Value", 1)[0]: float(found["text"]) for found in answers[-1]["objects"]}
    things, player = {}, None
    for kind, answer in zip(kinds, answers[2:-1]):
        for found in answer["objects"]:
            if not found["active"]:
                continue
            place, power = cell_of(found["position"]), powers.get(found["path"], 0)
            if kind == "Player":
                player = (place, power)
            elif kind != "Wall" or place not in things:
                things[place] = (kind, power)
    return cells, player, things


def slide(cells, things, start, power, gone, step):
    """Where a move ends: (cell, power, gone, outcome, cells passed, pushed), outcome being None, "won" or "lost"."""
    here, passed = start, 0
    while (here[0] + step[0], here[1] + step[1]) in cells:
        ahead = (here[0] + step[0], here[1] + step[1])
        kind, strength = things.get(ahead, (None, 0)) if ahead not in gone else (None, 0)
        if kind in ("Enemy", "Boss"):
            if power < strength:
                return here, power, gone, "lost", passed, False
            if kind == "Boss":
                return ahead, power, gone, "won", passed + 1, False
            power, gone = min(power + strength, MAX_POWER), gone | {ahead}
        elif kind == "EndWall":
            return here, power, gone, "won", passed, False
        elif kind == "Wall":
            if power < strength:
                back, target = (-step[0], -step[1]), here
                for _ in range(PUSH_CELLS):
                    nxt = (target[0] + back[0], target[1] + back[1])
                    if nxt not in cells:
                        break
                    if nxt in things and nxt not in gone:
                        return None
                    target = nxt
                return target, power, gone, None, passed, True
            gone = gone | {ahead}
        here, passed = ahead, passed + 1
    return here, power, gone, None, passed, False


def solve(level):
    """The fewest moves that win, each with the cells that it passes and whether it is pushed back; or None."""
    cells, (start, power), things = board(level)
    first = (start, power, frozenset())
    paths = {first: []}
    queue = deque([first])
    while queue:
        state = queue.popleft()
        here, power, gone = state
        for name, step in STEPS.items():
            if (here[0] + step[0], here[1] + step[1]) not in cells:
                continue
            result = slide(cells, things, here, power, gone, step)
            if result is None:
                continue
            there, gained, left, outcome, passed, pushed = result
            path = paths[state] + [(name, passed, pushed)]
            if outcome == "won":
                return path
            following = (there, gained, left)
            if outcome is None and following not in paths:
                paths[following] = path
                queue.append(following)
    return None


def moves(path):
    """The driver's lines for the moves, each waiting until the character stands still again."""
    lines = []
    for index, (name, passed, pushed) in enumerate(path):
        if index % 3 == 2:
            dx, dy = STEPS[name]
            lines += ["move 960 480", "down 960 480", f"move {960 + 300 * dx} {480 + 300 * dy}", "up"]
        else:
            key = KEYS[name][index % 2]
            lines += [f"key {key} down", f"key {key} up"]
        lines.append(f"wait {0.1 * passed + (0.6 if pushed else 0) + 0.4:.1f}")
    return lines


def write(level, path):
    os.makedirs(REPLAYS, exist_ok=True)
    lines = [f"# {len(path)} moves: {' '.join(name for name, _, _ in path)}, found by tools/levels/stack.py.", "wait 1"]
    with open(os.path.join(REPLAYS, f"{level:02d}.txt"), "w") as file:
        file.write("\n".join(lines + moves(path)) + "\n")


def panels():
    for shape, size in SIZES.items():
        for language in LANGUAGES:
            name = f"/tmp/stack-{shape}-{language}"
            pixels = f"{size[0]}x{size[1]}"
            won = moves(solve(1))
            drive(1, ["wait 1", f"shot {name}-start.png"] + won + ["wait 2", f"shot {name}-won.png"], pixels, language)
            lose = ["key Up down", "key Up up", "wait 1.2", "key Right down", "key Right up", "wait 2.5"]
            drive(2, ["wait 1"] + lose + [f"shot {name}-failed.png", "tap */GameOver/Card/Content/Revive", "wait 1"] +
                  lose + [f"shot {name}-skip.png"], pixels, language)


def main():
    command = sys.argv[1] if len(sys.argv) > 1 else "sheet"
    levels = [int(level) for level in sys.argv[2:]] or range(1, LEVELS + 1)
    if command == "panels":
        return panels()
    for level in levels:
        if command == "sheet":
            for shape, (width, height) in SIZES.items():
                drive(level, ["wait 1", f"shot /tmp/stack-{level:02d}-{shape}.png"], f"{width}x{height}")
        elif command == "solve":
            path = solve(level)
            print(level, " ".join(name for name, _, _ in path) if path else "no win found", flush=True)
            if path:
                write(level, path)
        else:
            sys.exit(__doc__)


if __name__ == "__main__":
    main()
