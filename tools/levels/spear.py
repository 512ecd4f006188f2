#!/usr/bin/env python3
"""Pictures and recorded wins of the spear levels, by day (SpearThrow) and by night (Halloween), through the driver.

    tools/levels/spear.py sheet [SCENE] [LEVEL...]    each level once all its enemies are out, in /tmp/spear-SCENE-NN.png
    tools/levels/spear.py solve [SCENE] [LEVEL...]    looks for a winning input and writes it as the level's recording
    tools/levels/spear.py panels                      level 1 at its start, won and failed, in each language and shape

A recording is a driver script for a 1920x1080 screen: a throw is a press on the player's chest, a move to the point of
the pull and a release. The search watches where the enemies go when nobody throws, and then, enemy by enemy in the
order in which they appear, tries the earliest throw along the low arc, or else the high one, that meets the enemy's chest where it will be
when the spear gets there; the driver tells whether it killed. The replay test then checks the recording.
"""
import json
import math
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

from playing import LANGUAGES, ROOT, SIZES, Mode

REPLAY_TEST = os.path.join(ROOT, "build", "release", "tests", "test_play_levels")
SCENES = {"SpearThrow": "ThrowSpearData", "Halloween": "HalloweenData"}
LEVELS = 20


def template(name):
    with open(os.path.join(ROOT, "assets", "templates", name + ".json")) as file:
        return json.load(file)


# The throw, as the templates set it: the longest pull's speed, the preview's gravity, the swing before the spear leaves
# and the spear's speed along its path.
_AIM = template("Spear/Player")["components"]["ThrowSpearPlayerRoot"]["trajectory"]
SPEED = 1.3 * _AIM["pushForce"]
GRAVITY = 9.81 * _AIM["gravityDevider"]
SWING = 2 * template("Spear/Level")["$swing"]["animationTime"]
SPEAR = template("Spear/Spear")["components"]["ThrowSpearProjectile"]["movementSpeed"]
# A pull longer than the longest, to the hand.
PULL = 1.5
FRAME = 1 / 60
# The replay test lets the scene run a second before the recording starts; the driver has run its first frame already.
SETTLE = 1
WAIT_TO_START = f"wait {SETTLE - FRAME:.4f}"
# How long a search for one enemy's throw tries, and how long it watches the enemies.
TRIES = 3.2
WATCH = 45


MODES = {scene: Mode(scene, member) for scene, member in SCENES.items()}


def drive(scene, level, commands, size="1920x1080", language="English"):
    """The answers to the commands, after opening the level; a logged error stops the tool."""
    answers = MODES[scene].drive(level, commands, size, language)
    errors = [entry["text"] for answer in answers for entry in answer["log"] if entry["level"] == "error"]
    if errors:
        raise RuntimeError(f"{scene} {level}: {errors[0]}")
    return answers


def watch(scene, level):
    """Where each enemy's chest is, as (time, x, y) when it shows, and the mapping of the world onto the screen."""
    step = 0.1
    commands = [WAIT_TO_START, "find */Player/Model/StartPoint", "find */Player/Model/Torso/Chest"]
    for _ in range(int(WATCH / step)):
        commands += [f"wait {step}", "find */Enemies/*Torso/Chest"]
    answers = drive(scene, level, commands)
    hand, chest = answers[1]["objects"][0], answers[2]["objects"][0]
    scale = (chest["screen"][1] - hand["screen"][1]) / (chest["position"][1] - hand["position"][1])
    origin = (hand["screen"][0] - scale * hand["position"][0], hand["screen"][1] - scale * hand["position"][1])
    paths = {}
    for index, answer in enumerate(answers[4::2]):
        time = SETTLE + step * (index + 1)
        for found in answer["objects"]:
            name = found["path"].split("/Enemies/")[1].split("/")[0]
            paths.setdefault(name, [])
            if found["active"]:
                paths[name].append((time, *found["position"]))
    return tuple(hand["position"]), tuple(chest["position"]), (scale, origin), paths


def where(path, time):
    """The chest's place at that time, between the watched ones."""
    for (t0, x0, y0), (t1, x1, y1) in zip(path, path[1:]):
        if t0 <= time <= t1:
            share = (time - t0) / (t1 - t0)
            return x0 + (x1 - x0) * share, y0 + (y1 - y0) * share
    return path[-1][1:] if time > path[-1][0] else None


def arc(hand, target, high):
    """The launch angle of the longest throw that meets the target, on the low arc or the high one, and how long the
    path is to it."""
    dx, dy = target[0] - hand[0], target[1] - hand[1]
    if dx <= 0.5:
        return None
    drop = GRAVITY * dx * dx / (2 * SPEED * SPEED)
    square = dx * dx - 4 * drop * (drop + dy)
    if square < 0:
        return None
    slope = (dx + (1 if high else -1) * math.sqrt(square)) / (2 * drop)
    angle = math.atan(slope)
    length, points = 0, 40
    for index in range(points):
        x0, x1 = dx * index / points, dx * (index + 1) / points
        y0, y1 = (x * slope - drop * (x / dx) ** 2 * (1 + slope * slope) for x in (x0, x1))
        length += math.hypot(x1 - x0, y1 - y0)
    return angle, length


def aim(hand, path, time, high):
    """The angle that meets a chest on that path, the spear leaving at `time`, and the seconds until it is there; or
    none."""
    target, flight = where(path, time + SWING + 0.5), None
    for _ in range(5):
        if target is None:
            return None
        flight = arc(hand, target, high)
        if flight is None:
            return None
        target = where(path, time + SWING + flight[1] / SPEAR)
    return flight[0], SWING + flight[1] / SPEAR


def screen(mapping, point):
    scale, (ox, oy) = mapping
    return ox + scale * point[0], oy + scale * point[1]


def throw_lines(chest, hand, mapping, wait, angle):
    press = screen(mapping, chest)
    pull = screen(mapping, (hand[0] - PULL * math.cos(angle), hand[1] - PULL * math.sin(angle)))
    return [f"wait {wait:.3f}", f"down {press[0]:.0f} {press[1]:.0f}", f"move {pull[0]:.0f} {pull[1]:.0f}", "up"]


def script(throws, chest, hand, mapping):
    """Each throw's release lands on its time, counted from the start of the recording."""
    lines, now = [], 0
    for time, angle in throws:
        lines += throw_lines(chest, hand, mapping, max(time - 3 * FRAME - now, 0), angle)
        now = max(time, now + 3 * FRAME)
    return lines


def outcome(scene, level, lines, enemy, settle):
    """Whether that enemy and the player live `settle` seconds after the lines."""
    answers = drive(scene, level, [WAIT_TO_START] + lines + [f"wait {settle}",
                                                                f"find */Enemies/{enemy}/*Model/Hip",
                                                                "find */GameOver/Card/Failed"])
    dead = answers[-2]["objects"][0].get("body", {}).get("type") == "dynamic"
    lost = any(found["active"] for found in answers[-1]["objects"])
    return dead, lost


def won(scene, level, lines):
    answers = drive(scene, level, [WAIT_TO_START] + lines + ["wait 8", "find */GameOver/Card/Won"])
    return any(found["active"] for found in answers[-1]["objects"])


def solve(scene, level):
    hand, chest, mapping, paths = watch(scene, level)
    throws = []
    with ThreadPoolExecutor(3) as pool:
        for enemy, path in sorted(paths.items(), key=lambda item: item[1][0][0] if item[1] else math.inf):
            if not path:
                return None
            # A spear leaves along the dots as they are at the end of its swing, so the next aim waits for that.
            earliest = max(path[0][0] + 0.05 - SETTLE, throws[-1][0] + SWING + 0.05 if throws else 0)
            candidates = []
            for high in (False, True):
                for tries in range(int(TRIES / 0.1)):
                    time = earliest + 0.1 * tries
                    found = aim(hand, path, time + SETTLE, high)
                    if found is not None and math.degrees(found[0]) < 78:
                        candidates.append((time, found[0], found[1]))
            found = None
            for start in range(0, len(candidates), 3):
                batch = candidates[start:start + 3]
                results = list(pool.map(
                    lambda candidate: outcome(scene, level, script(throws + [candidate[:2]], chest, hand, mapping),
                                              enemy, candidate[2] + 0.4), batch))
                hits = [candidate for candidate, (dead, lost) in zip(batch, results) if dead and not lost]
                if hits:
                    found = hits[0][:2]
                    break
            if not found:
                print(f"  {enemy}: no throw found", flush=True)
                return None
            throws.append(found)
            print(f"  {enemy}: at {found[0]:.2f} s, {math.degrees(found[1]):.1f} degrees", flush=True)
    lines = script(throws, chest, hand, mapping)
    return lines if won(scene, level, lines) else None


def replays(scene):
    return os.path.join(ROOT, "tests", "assets", "replays", scene)


def write(scene, level, lines):
    os.makedirs(replays(scene), exist_ok=True)
    throws = sum(line == "up" for line in lines)
    with open(os.path.join(replays(scene), f"{level:02d}.txt"), "w") as file:
        file.write("\n".join([f"# {throws} throws, found by tools/levels/spear.py."] + lines) + "\n")


def replayed(scene, level):
    """Whether the replay test wins the level with its recording."""
    test = f"Levels/LevelReplayTest.TheRecordedInputWinsTheLevel/{scene}_{level}"
    return subprocess.run([REPLAY_TEST, f"--gtest_filter={test}"], capture_output=True).returncode == 0


def appeared(scene, level):
    """The seconds until the last enemy is out."""
    step = 0.25
    answers = drive(scene, level, [command for _ in range(160) for command in (f"wait {step}", "find */Enemies/*")])
    for index, answer in enumerate(answers[1::2]):
        enemies = [found for found in answer["objects"] if "/" not in found["path"].split("/Enemies/")[1]]
        if enemies and all(found["active"] for found in enemies):
            return step * (index + 1)
    return 1


def recording(scene, level):
    """The commands of a level's recording, or none."""
    path = os.path.join(replays(scene), f"{level:02d}.txt")
    if not os.path.exists(path):
        return []
    with open(path) as file:
        return [line.strip() for line in file if line.strip() and not line.startswith("#")]


def played_until(lines, seconds):
    """The recording's commands up to that moment, then a wait for the rest of it."""
    played, now = [], SETTLE
    for line in lines:
        words = line.split()
        step = float(words[1]) if words[0] == "wait" else FRAME
        if now + step > seconds:
            break
        played.append(line)
        now += step
    return played + [f"wait {max(seconds - now, 0):.3f}"]


def sheet(scene, level):
    """The level as it is played by its recording, once all of its enemies are out."""
    shown = appeared(scene, level) + 0.3
    drive(scene, level, [WAIT_TO_START] + played_until(recording(scene, level), shown) +
          [f"shot /tmp/spear-{scene}-{level:02d}.png"])


# Pixels to a unit of the world at 1920x1080, where the camera widens the view a little to 1.78:1.
WORLD_SCALE = 1080 / (2 * 5 * 1.78 / (1920 / 1080))


def on_screen(point, size):
    """Where a point of the world is on a screen of that size, as the camera frames a level."""
    width, height = size
    half_height = 5 * max(1, 1.78 / (width / height))
    scale = height / (2 * half_height)
    return width / 2 + point[0] * scale, height / 2 + point[1] * scale


def panels():
    for shape, size in SIZES.items():
        for language in LANGUAGES:
            for scene in SCENES:
                name = f"/tmp/{scene}-{shape}-{language}"
                pixels = f"{size[0]}x{size[1]}"
                drive(scene, 1, ["wait 2", f"shot {name}-start.png"], pixels, language)
                scaled = []
                for line in recording(scene, 1):
                    words = line.split()
                    if words[0] in ("down", "move"):
                        world = ((float(words[1]) - 960) / WORLD_SCALE, (float(words[2]) - 540) / WORLD_SCALE)
                        line = "{} {:.0f} {:.0f}".format(words[0], *on_screen(world, size))
                    scaled.append(line)
                drive(scene, 1, [WAIT_TO_START] + scaled + ["wait 4", f"shot {name}-won.png"], pixels, language)
                drive(scene, 1, ["wait 12", f"shot {name}-failed.png"], pixels, language)


def main():
    command = sys.argv[1] if len(sys.argv) > 1 else "sheet"
    arguments = sys.argv[2:]
    scenes = [argument for argument in arguments if argument in SCENES] or list(SCENES)
    levels = [int(argument) for argument in arguments if argument.isdigit()] or range(1, LEVELS + 1)
    if command == "panels":
        return panels()
    for scene in scenes:
        for level in levels:
            if command == "sheet":
                sheet(scene, level)
            elif command == "solve":
                print(scene, level, flush=True)
                lines = solve(scene, level)
                if not lines:
                    print("  no win found", flush=True)
                    continue
                write(scene, level, lines)
                print("  replayed" if replayed(scene, level) else "  THE REPLAY TEST LOSES IT", flush=True)
            else:
                sys.exit(__doc__)


if __name__ == "__main__":
    main()
