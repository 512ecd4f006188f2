#!/usr/bin/env python3
"""Pictures and recorded wins of the archer levels, through the play driver.

    tools/levels/archer.py sheet [LEVEL...]    the start of each level in each language and shape, on a sheet for each in
                                               /tmp/archer-levels-SHAPE-LANGUAGE.png
    tools/levels/archer.py record [LEVEL...]   plays each level's strokes below and, if they win, writes them as its
                                               recording
    tools/levels/archer.py panels              level 1 at its start, won and failed, in each language and shape

A recording is a driver script for a 1920x1080 screen: a stroke presses on the thrower's hand, drags a tenth of a
unit a frame through its points and lets go, then waits for the knife. The strokes are points of the world, drawn
for each level by hand; the tool only checks that they win. The sheets need python3-pil.
"""
import json
import math
import os
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
DRIVER = os.path.join(ROOT, "build", "release", "sandlark-drive")
REPLAYS = os.path.join(ROOT, "tests", "assets", "replays", "ArcherRagdoll")
LEVELS = 20
# Where the thrower's hand rests, which a stroke starts on.
HAND = (-5.57, -2.12)
SIZES = {"4x3": (1440, 1080), "16x9": (1920, 1080), "21x9": (2520, 1080)}
LANGUAGES = ["English", "Russian", "Turkish"]

# The strokes of each level, each a list of points after the hand.
STROKES = {
    1: [[(3, -2.6)]],
    2: [[(4.5, -2.7)]],
    3: [[(-1, 0), (1, 0.3), (3.2, -2.6)]],
    4: [[(2.5, -0.7)], [(-2, 0.5), (4.5, 0), (5.5, -2.6)]],
    5: [[(-1.5, 0), (0.5, 0.6), (2.5, 0.4), (3.5, -2.6)]],
    6: [[(-1, -3.1), (4.6, -3.1)]],
    7: [[(0, 0), (2.5, -0.5), (3.5, -1)]],
    8: [[(0, -2.6), (2.2, -1.3), (3.3, -0.95)]],
    9: [[(1.5, -1.4), (4, -2.6)], [(1.5, -1.2), (4, -2.4)]],
    10: [[(-1, 0.2), (3.5, 0.4), (4.4, -0.4), (4.4, -2.6)]],
    11: [[(0.5, -2.6), (3, -1.2)]],
    12: [[(-0.8, -3.2)]],
    13: [[(-1, -2.2), (1.5, -2.15), (4.8, -2.7)]],
    14: [[(-1, 0.4), (1.4, -0.3)], [(-1, 1.2), (4, 1.2), (6, -0.5)]],
    15: [[(-2.8, -0.4), (-1.5, -0.5), (0, -1.2), (1, -2.8), (2.2, -2.6), (3.5, -0.3), (4.7, -0.4), (5.5, -2.6)]],
    16: [[(-1, -0.5), (0.3, -0.7), (1.5, -2.6), (2.8, -3.2)], [(-1, 0.5), (3, 0.5), (4.1, -2.6)]],
    17: [[(0.5, -2.6), (2, -1), (3, -0.95), (4, -1)]],
    18: [[(-2, -0.2), (2.2, -0.4), (3, -0.6), (3.1, -2.7), (4.4, -2.7)]],
    19: [[(0.5, -1.2)], [(-1, 1), (2, 1.6), (5.5, 1.5), (6.6, -1), (4.2, -3.2)]],
    20: [[(-2, 1.2), (3.2, 0.2), (3.2, -2.6), (5.8, -3)],
         [(-3, -0.4), (-1.2, -0.7), (0.5, -2.6), (1.2, -2.2), (1.3, -0.7), (2.45, -0.65)]],
}


def record(level, language="English"):
    with open(os.path.join(ROOT, "assets", "configs", "DefaultGameData.json")) as file:
        data = json.load(file)
    data["SavedDateTime"] = "2026-01-01"
    data["SandboxData"]["TutorialDone"] = True
    data["ArcherData"]["EventLevelData"]["CurrentLevelNumber"] = level
    return {"GameData": json.dumps(data), "Language": language}


def drive(level, commands, size="1920x1080", language="English"):
    """The answers to the commands, after opening the level."""
    with tempfile.TemporaryDirectory() as directory:
        with open(os.path.join(directory, "preferences.json"), "w") as file:
            json.dump(record(level, language), file)
        run = subprocess.run([DRIVER, "--scene", "ArcherRagdoll", "--data-dir", directory, "--size", size],
                             input="\n".join(commands) + "\n", capture_output=True, text=True, check=True)
        return [json.loads(line) for line in run.stdout.splitlines()]


def on_screen(point, size=(1920, 1080)):
    """Where a point of the world is on a screen of that size, as the camera frames a level."""
    width, height = size
    half_height = 5 if width / height > 1.78 else 1.78 / (width / height) * 5
    scale = height / (2 * half_height)
    return width / 2 + point[0] * scale, height / 2 + point[1] * scale


def stroke(points, size=(1920, 1080)):
    """Presses on the hand, drags through the points and lets go; then waits until the knife is done with."""
    points = [HAND] + list(points)
    x, y = on_screen(points[0], size)
    lines = [f"move {x:.0f} {y:.0f}", f"down {x:.0f} {y:.0f}"]
    length = 0
    for start, end in zip(points, points[1:]):
        steps = max(1, round(math.dist(start, end) / 0.1))
        length += math.dist(start, end)
        for step in range(1, steps + 1):
            share = step / steps
            x, y = on_screen((start[0] + (end[0] - start[0]) * share, start[1] + (end[1] - start[1]) * share), size)
            lines.append(f"move {x:.0f} {y:.0f}")
    return lines + ["up", f"wait {length / 9 + 0.8:.1f}"]


def script(level, size=(1920, 1080)):
    return ["wait 1"] + [line for points in STROKES[level] for line in stroke(points, size)]


def wins(level):
    answers = drive(level, script(level) + ["wait 3", "find */GameOver/Card/Won"])
    errors = [entry["text"] for answer in answers for entry in answer["log"] if entry["level"] == "error"]
    if errors:
        raise RuntimeError(f"level {level}: {errors[0]}")
    return any(found["active"] for found in answers[-1]["objects"])


def write(level):
    os.makedirs(REPLAYS, exist_ok=True)
    strokes = len(STROKES[level])
    lines = [f"# {strokes} stroke{'s' if strokes > 1 else ''}, drawn by tools/levels/archer.py."] + script(level)
    with open(os.path.join(REPLAYS, f"{level:02d}.txt"), "w") as file:
        file.write("\n".join(lines) + "\n")


def contact_sheet(files, out, columns=4):
    from PIL import Image
    pictures = [Image.open(file) for file in files]
    width, height = pictures[0].width // 2, pictures[0].height // 2
    sheet = Image.new("RGB", (columns * width, -(-len(pictures) // columns) * height))
    for index, picture in enumerate(pictures):
        sheet.paste(picture.resize((width, height)), (index % columns * width, index // columns * height))
    sheet.save(out)


def panels():
    files = []
    for shape, size in SIZES.items():
        for language in LANGUAGES:
            name = f"/tmp/archer-{shape}-{language}"
            pixels = f"{size[0]}x{size[1]}"
            misses = [line for _ in range(2) for line in stroke([(-3, -3.6)], size)]
            drive(1, ["wait 1.5", f"shot {name}-start.png"] + stroke(STROKES[1][0], size) +
                  ["wait 3", f"shot {name}-won.png"], pixels, language)
            drive(1, ["wait 1"] + misses + ["wait 4", f"shot {name}-failed.png"], pixels, language)
            files += [f"{name}-{state}.png" for state in ("start", "won", "failed")]
    contact_sheet(files, "/tmp/archer-panels.png", 3)


def main():
    command = sys.argv[1] if len(sys.argv) > 1 else "sheet"
    levels = [int(level) for level in sys.argv[2:]] or range(1, LEVELS + 1)
    if command == "sheet":
        for shape, (width, height) in SIZES.items():
            for language in LANGUAGES:
                names = [f"/tmp/archer-{shape}-{language}-{level:02d}.png" for level in levels]
                for level, name in zip(levels, names):
                    drive(level, ["wait 1.5", f"shot {name}"], f"{width}x{height}", language)
                contact_sheet(names, f"/tmp/archer-levels-{shape}-{language}.png")
    elif command == "panels":
        panels()
    elif command == "record":
        for level in levels:
            won = wins(level)
            print(level, "wins" if won else "does not win", flush=True)
            if won:
                write(level)
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
