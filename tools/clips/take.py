"""Plays the sandbox through the play driver and films it."""

import json
import subprocess
import sys
from pathlib import Path

from PIL import Image, ImageDraw

ROOT = Path(__file__).resolve().parents[2]
WIDTH, HEIGHT = 800, 450
FRAMES_PER_PICTURE = 3
PICTURE_SECONDS = FRAMES_PER_PICTURE / 60
RETURNING_PLAYER = {"SaveVersion": 2, "DailyRewardData": {}, "SandboxData": {"TutorialDone": True}}


class Game:
    """The play driver in a scene, over the preferences given."""

    def __init__(self, directory, preferences, scene, size, *options):
        (directory / "preferences.json").write_text(json.dumps(preferences))
        command = [ROOT / "build/release/sandlark-drive", "--scene", scene, "--data-dir", directory, "--seed", "1",
                   "--size", "{}x{}".format(*size), *options]
        self.game = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.shot = directory / "shot.png"

    def do(self, command):
        print(command, file=self.game.stdin, flush=True)
        answer = json.loads(self.game.stdout.readline())
        if not answer["ok"]:
            sys.exit(f"{command}: {answer['error']}")
        return answer["objects"]

    def picture(self):
        self.do(f"shot {self.shot}")
        return Image.open(self.shot).convert("RGB")

    def close(self):
        self.game.communicate()


class Take(Game):
    """One run of the sandbox. Points are from the bottom left of WIDTH by HEIGHT, whatever the size of the pictures."""

    def __init__(self, directory, width):
        self.scale = width / WIDTH
        super().__init__(directory, {"GameData": json.dumps(RETURNING_PLAYER)}, "Sandbox",
                         (width, round(HEIGHT * self.scale)), "--touch")
        self.pictures = []
        self.rolling = False
        self.do("wait 0.5")

    def at(self, point):
        return f"{point[0] * self.scale} {point[1] * self.scale}"

    def points(self, pattern):
        """Where the matches that show are."""
        return [[value / self.scale for value in found["screen"]] for found in self.do(f"find {pattern}")
                if found["active"] and found.get("interactable", True)]

    def wait(self, seconds, *fingers):
        """While rolling, takes pictures and marks where fingers press."""
        for _ in range(round(seconds / PICTURE_SECONDS)):
            self.do(f"wait {PICTURE_SECONDS}")
            if self.rolling:
                self.snap(*fingers)

    def snap(self, *fingers):
        picture = self.picture()
        for finger in fingers:
            x, y = finger[0], HEIGHT - finger[1]
            box = [value * self.scale for value in (x - 16, y - 16, x + 16, y + 16)]
            ImageDraw.Draw(picture, "RGBA").ellipse(box, "#ffffffb0", "#262138", 2)
        self.pictures.append(picture)

    def tap(self, point):
        self.do(f"down {self.at(point)}")
        self.wait(0.1, point)
        self.do("up")

    def press(self, pattern, settle=0.35):
        self.tap(self.points(pattern)[0])
        self.wait(settle)

    def drag(self, start, *legs):
        """Each leg is x, y and seconds. Lets go on the move, so end on a leg that stays in place to put a thing down."""
        self.do(f"down {self.at(start)}")
        self.wait(0.1, start)
        for *end, seconds in legs:
            steps = round(seconds / PICTURE_SECONDS) * FRAMES_PER_PICTURE
            for step in range(1, steps + 1):
                point = [a + (b - a) * step / steps for a, b in zip(start, end)]
                self.do(f"move {self.at(point)}")
                if self.rolling and step % FRAMES_PER_PICTURE == 0:
                    self.snap(point)
            start = end
        self.do("up")

    def pinch(self, middle, start, end, seconds):
        """Moves two fingers from one distance to another at either side of a point."""
        steps = round(seconds / PICTURE_SECONDS)
        for step in range(steps + 1):
            reach = start + (end - start) * step / steps
            fingers = [(middle[0] + side * reach, middle[1]) for side in (-1, 1)]
            for finger, point in enumerate(fingers):
                self.do(f"{'move' if step else 'down'} {self.at(point)} {finger}")
            self.snap(*fingers)
        self.do("up 0")
        self.do("up 1")

    def toggle_side_bar(self):
        self.press("*/OpenCloseButton", 0.5)

    def reach(self, name):
        """Turns the open side-bar to a thing's tile and gives its point."""
        tile = f"*/Pages/*/Content/{name}"
        for category in self.points("*/Categories/*Button"):
            if self.points(tile):
                break
            self.tap(category)
            self.wait(0.1)
        while not 25 < (point := self.points(tile)[0])[1] < 250:
            start, end = (200, 70) if point[1] > 150 else (70, 200)
            self.drag((100, start), (100, end, 0.2), (100, end, 0.3))
            self.wait(0.3)
        return point

    def spawn(self, name, x, y, seconds=0.3):
        start = self.reach(name)
        self.drag(start, (220, start[1], 0.2), (x, y, seconds), (x, y, 0.1))
        self.wait(0.1)

    def hip(self, name):
        return self.points(f"*{name}*/Body/Hip")[0]

    def order(self, point, action):
        """Opens the menu of the thing at that point and presses one of its buttons."""
        self.tap(point)
        self.wait(0.4)
        self.press(f"*/ActionMenus/*/{action}", 0.2)



class Replay(Game):
    """A mode's level played at 1920x1080 from its recorded win, and filmed from `start` seconds on for `seconds` at
    `width` pixels across."""

    def __init__(self, directory, preferences, scene, level, width, start=0.0, seconds=99.0):
        super().__init__(directory, preferences, scene, (1920, 1080))
        self.size = (width, round(width * 9 / 16))
        self.pictures, self.clock, self.start, self.end = [], 0.0, start, start + seconds
        inputs = 0
        for line in (ROOT / f"tests/assets/replays/{scene}/{level:02d}.txt").read_text().splitlines():
            if self.clock > self.end:
                break
            if line.startswith("wait"):
                self.wait(float(line.split()[1]))
            elif line.strip() and not line.startswith("#"):
                self.do(line)
                self.clock += 1 / 60
                inputs += 1
                if inputs % FRAMES_PER_PICTURE == 0:
                    self.snap()
        self.wait(self.end - self.clock)
        self.close()

    def wait(self, seconds):
        for _ in range(round(seconds / PICTURE_SECONDS)):
            self.do(f"wait {PICTURE_SECONDS}")
            self.clock += PICTURE_SECONDS
            self.snap()

    def snap(self):
        if self.start <= self.clock <= self.end:
            self.pictures.append(self.picture().resize(self.size, Image.LANCZOS))
