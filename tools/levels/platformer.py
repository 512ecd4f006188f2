#!/usr/bin/env python3
"""Pictures and recorded wins of the platformer levels, through the play driver.

    tools/levels/platformer.py sheet [LEVEL...]     each level at its start in a wide window, in /tmp/platformer-NN.png,
                                                    and all of them on /tmp/platformer-sheet.png
    tools/levels/platformer.py record [LEVEL...]    plays each level's plan and, when it wins, writes it as the
                                                    level's recording
    tools/levels/platformer.py strip LEVEL          a frame every half second of that level's plan, on
                                                    /tmp/platformer-strip-NN.png

A plan, written by hand below for each level, says where the hero hops, where it takes cover from a gunman and
where it waits for a pipe's swordsman. Recording plays the level through the driver, looking at it every 0.05 s:
the hero walks right, hops at those places, waits at cover until that gunman has turned away and walked off, waits
before a pipe until its swordsman has come up and gone down again, and slashes a gunman whose back it has reached.
The keys that it pressed, with the times between them, are the recording: a driver script for a 1920x1080 screen.
"""
import json
import os
import subprocess
import sys
import tempfile

from playing import DRIVER, ROOT, Mode


def owned(level):
    """The characters that the platformer has unlocked by that level, whose notice would cover the play."""
    with open(os.path.join(ROOT, "assets", "configs", "UnlockConditions.json")) as file:
        conditions = json.load(file)
    return [entry["ragdollType"] for entry in conditions["blockedCharacters"]
            if entry["unlockingGameMode"] == "Platformer_mode" and entry["valueToUnlock"] <= level]


MODE = Mode("RagdollPlatformer", "PlatformerData", owned)
REPLAYS = os.path.join(ROOT, "tests", "assets", "replays", "RagdollPlatformer")
LEVELS = 10
# The replay test lets a level settle this long before it plays the recording.
SETTLE = 1


TICK = 0.05


class Session:
    """The driver over one level, answering each command as it is given, with the commands that change the game
    kept as the level's recording."""

    def __init__(self, level):
        self.directory = tempfile.TemporaryDirectory()
        with open(os.path.join(self.directory.name, "preferences.json"), "w") as file:
            json.dump(MODE.record(level), file)
        self.driver = subprocess.Popen([DRIVER, "--scene", MODE.scene, "--data-dir", self.directory.name, "--size",
                                        "1920x1080"], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.lines = []
        self.held = set()
        self.time = 0
        self.send(f"wait {SETTLE}", kept=False)

    def send(self, line, kept=True):
        self.driver.stdin.write(line + "\n")
        self.driver.stdin.flush()
        answer = json.loads(self.driver.stdout.readline())
        if not answer["ok"]:
            raise RuntimeError(f"{line}: {answer['error']}")
        if kept:
            self.lines.append(line)
        return answer

    def find(self, pattern):
        return self.send(f"find {pattern}", kept=False)["objects"]

    def hold(self, keys):
        for key in sorted(self.held - keys):
            self.send(f"key {key} up")
        for key in sorted(keys - self.held):
            self.send(f"key {key} down")
        self.held = set(keys)

    def wait(self, seconds=TICK):
        answer = self.send(f"wait {seconds:g}")
        self.time += seconds
        return answer

    def close(self):
        self.driver.stdin.close()
        self.driver.wait()
        self.directory.cleanup()


class Look:
    """What the hero sees in a moment: itself, the gunmen and the pipes."""

    def __init__(self, session):
        hero = session.find("Hero")[0]
        self.x, self.y = hero["position"]
        self.gunmen = []
        for figure in session.find("*/Walker/Figure"):
            dead = not any(entry["active"] for entry in session.find(figure["path"] + "/**/AimLine"))
            self.gunmen.append({"x": figure["position"][0], "y": figure["position"][1],
                                "right": figure["scale"][0] > 0, "dead": dead})
        self.pipes = []
        for pipe in session.find("*/Pipe*/Head"):
            arm = session.find(pipe["path"].rsplit("/", 1)[0] + "/Arm")[0]
            self.pipes.append({"x": pipe["position"][0], "head": pipe["position"][1], "arm": arm["position"][1],
                               "rotation": arm["rotation"]})
        self.won = any(entry["active"] for entry in session.find("*/GameOver/Card/Won"))
        self.lost = any(entry["active"] for entry in session.find("*/GameOver/Card/Failed"))


class Plan:
    """A level's way to the exit: where to hop, which gunman to wait for and from where, and which pipes to time.

    `hops` are the places at which the hero jumps as it walks right; `covers` are (place, gunman) pairs at which it
    stands on or behind cover until that gunman walks away from it; `pipes` are the places before a pipe at which it
    waits until the pipe's swordsman has gone down again."""

    def __init__(self, hops=(), covers=(), pipes=()):
        self.hops = sorted(hops)
        self.covers = list(covers)
        self.pipes = list(pipes)


PLANS = {
    1: Plan(hops=[1.9, 11.9]),
    2: Plan(hops=[2.52, 5.72, 7.8, 10.5, 13.02]),
    3: Plan(hops=[2.35, 4.0], covers=[(3.4, 0)]),
    4: Plan(hops=[4.25, 8.5], pipes=[(3.7, 0)]),
    5: Plan(hops=[2.5, 8.5, 10.5, 12.0]),
    6: Plan(hops=[1.85, 3.5, 10.35, 12.0], covers=[(2.9, 0), (11.4, 1)]),
    7: Plan(hops=[2.0, 7.75, 14.0], pipes=[(7.2, 0)]),
    8: Plan(hops=[2.5, 4.7, 13.5], covers=[(4.6, 0)]),
    9: Plan(hops=[3.25, 6.5, 10.25, 13.5], pipes=[(2.7, 0), (9.7, 1)]),
    10: Plan(hops=[2.0, 3.85, 5.6, 13.0, 17.25], covers=[(4.9, 0)], pipes=[(16.7, 0)]),
}
# How near a gunman's back the hero slashes, and how far away a gunman must have walked before the hero leaves cover.
REACH = 0.75
CLEAR = 1.2


def solve(level):
    """Plays the level by its plan, looking at it every tick; the commands if that wins."""
    plan = PLANS[level]
    session = Session(level)
    hops, covers, pipes = list(plan.hops), list(plan.covers), list(plan.pipes)
    pipe_seen_up = False
    rest = None
    try:
        while session.time < 60:
            look = Look(session)
            rest = rest or [(pipe["head"], pipe["arm"]) for pipe in look.pipes]
            if look.won:
                return session.lines
            if look.lost:
                print(f"level {level}: lost at {session.time:.2f} s, x = {look.x:.2f}, y = {look.y:.2f}")
                return None
            go = True
            if covers and look.x >= covers[0][0] - 0.05:
                gunman = look.gunmen[covers[0][1]]
                if gunman["dead"] or (gunman["right"] and gunman["x"] - look.x > CLEAR):
                    covers.pop(0)
                else:
                    go = False
            if go and pipes and look.x >= pipes[0][0] - 0.05:
                pipe = look.pipes[pipes[0][1]]
                # The swordsman looks out first and strikes after: its turn is over once its arm is down again.
                arm = rest[pipes[0][1]][1]
                struck = pipe["arm"] > arm + 0.02
                if struck:
                    pipe_seen_up = True
                if pipe_seen_up and not struck:
                    pipes.pop(0)
                    pipe_seen_up = False
                else:
                    go = False
            slash = any(not gunman["dead"] and abs(gunman["y"] - look.y) < 1.2 and 0 < gunman["x"] - look.x < REACH
                        for gunman in look.gunmen)
            session.hold({"D"} if go else set())
            if slash:
                session.send("key F down")
                session.wait()
                session.send("key F up")
                continue
            if go and hops and look.x >= hops[0]:
                hops.pop(0)
                session.send("key Space down")
                session.wait()
                session.send("key Space up")
                continue
            session.wait()
        print(f"level {level}: out of time at x = {look.x:.2f}")
        return None
    finally:
        session.close()



def record(levels):
    os.makedirs(REPLAYS, exist_ok=True)
    for level in levels:
        lines = solve(level)
        if lines is None:
            print(f"level {level}: the plan does not win")
            continue
        lines = lines + ["wait 3"]
        answers = MODE.drive(level, [f"wait {SETTLE}"] + lines + ["find */GameOver/Card/Won"])
        if not any(entry["active"] for entry in answers[-1]["objects"]):
            print(f"level {level}: the recording does not win when it is played back")
            continue
        with open(os.path.join(REPLAYS, f"{level:02d}.txt"), "w") as file:
            file.write(f"# Level {level}, found by tools/levels/platformer.py.\n")
            file.write("\n".join(compact(lines)) + "\n")
        print(f"level {level}: recorded")


def compact(lines):
    """The same input with runs of waits joined."""
    joined = []
    for line in lines:
        if line.startswith("wait ") and joined and joined[-1].startswith("wait "):
            total = float(joined[-1].split()[1]) + float(line.split()[1])
            joined[-1] = f"wait {total:.2f}"
        else:
            joined.append(line)
    return joined


def sheet(levels):
    from PIL import Image
    pictures = []
    for level in levels:
        path = f"/tmp/platformer-{level:02d}.png"
        MODE.drive(level, ["wait 1", f"shot {path}"], size="3840x540")
        pictures.append(Image.open(path))
    width, height = pictures[0].size
    page = Image.new("RGB", (width // 2, height // 2 * len(pictures)), "white")
    for index, picture in enumerate(pictures):
        page.paste(picture.resize((width // 2, height // 2)), (0, index * height // 2))
    page.save("/tmp/platformer-sheet.png")


def strip(level):
    """A frame every half second of the level's recording."""
    from PIL import Image
    with open(os.path.join(REPLAYS, f"{level:02d}.txt")) as file:
        recorded = [line.strip() for line in file if line.strip() and not line.startswith("#")]
    lines, paths, since = [f"wait {SETTLE}"], [], 0.0
    for line in recorded:
        if not line.startswith("wait "):
            lines.append(line)
            continue
        left = float(line.split()[1])
        while left > 1e-6:
            step = min(left, 0.5 - since)
            lines.append(f"wait {step:.3f}")
            left -= step
            since += step
            if since >= 0.5 - 1e-6:
                since = 0
                paths.append(f"/tmp/platformer-frame-{len(paths):03d}.png")
                lines.append(f"shot {paths[-1]}")
    MODE.drive(level, lines, size="960x540")
    pictures = [Image.open(path) for path in paths]
    columns, width, height = 6, 480, 270
    page = Image.new("RGB", (width * columns, height * ((len(pictures) + columns - 1) // columns)), "white")
    for index, picture in enumerate(pictures):
        page.paste(picture.resize((width, height)), (index % columns * width, index // columns * height))
    page.save(f"/tmp/platformer-strip-{level:02d}.png")


def main():
    command, numbers = sys.argv[1], [int(argument) for argument in sys.argv[2:]]
    levels = numbers or list(range(1, LEVELS + 1))
    if command == "sheet":
        sheet(levels)
    elif command == "record":
        record(levels)
    elif command == "strip":
        strip(levels[0])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
