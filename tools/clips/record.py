#!/usr/bin/python3
"""Records the help window's clips in assets/clips/tutorial by playing the game: all of them, or those named."""

import json
import subprocess
import sys
import tempfile
from pathlib import Path

from PIL import Image, ImageDraw

ROOT = Path(__file__).resolve().parents[2]
WIDTH, HEIGHT = 800, 450
FRAMES_PER_PICTURE = 3


class Take:
    """One run of the sandbox. Points are the clip's pixels from the bottom left."""

    def __init__(self, shot):
        command = [ROOT / "build/release/sandlark-drive", "--scene", "Sandbox", "--size", f"{WIDTH}x{HEIGHT}"]
        self.game = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.shot = shot
        self.pictures = []
        # The tutorial meets every new player, and opens the side-bar.
        for command in ("wait 0.5", "tap */SkipTutorial", "tap */OpenCloseButton", "wait 1"):
            self.do(command)

    def do(self, command):
        print(command, file=self.game.stdin, flush=True)
        answer = json.loads(self.game.stdout.readline())
        if not answer["ok"]:
            sys.exit(f"{command}: {answer['error']}")
        return answer["objects"]

    def film(self, seconds, command="wait 0", finger=None):
        """Repeats a command of one frame before each picture, and marks where a finger presses."""
        for _ in range(round(seconds * 60 / FRAMES_PER_PICTURE)):
            self.do(command)
            self.do(f"wait {(FRAMES_PER_PICTURE - (command != 'wait 0')) / 60}")
            self.do(f"shot {self.shot}")
            picture = Image.open(self.shot).convert("RGB")
            if finger:
                x, y = finger[0], HEIGHT - finger[1]
                ImageDraw.Draw(picture, "RGBA").ellipse((x - 16, y - 16, x + 16, y + 16), "#ffffffb0", "#262138", 2)
            self.pictures.append(picture)

    def tap(self, x, y):
        self.do(f"down {x} {y}")
        self.film(0.1, finger=(x, y))
        self.do("up")

    def drag(self, start, end, steps=14):
        self.do(f"down {start[0]} {start[1]}")
        for step in range(1, steps + 1):
            x, y = (a + (b - a) * step / steps for a, b in zip(start, end))
            self.film(FRAMES_PER_PICTURE / 60, f"move {x} {y}", (x, y))
        self.do("up")


def view(take):
    take.film(0.3)
    take.drag((600, 220), (260, 220))
    take.film(0.6)
    take.film(0.3, "wheel -1")
    take.film(0.6)
    take.drag((260, 220), (560, 220))
    take.film(0.8)


def balloons(take):
    # The second run has no hint, which would be in one language only.
    for command in ("tap */StartBalloons", "tap */StopBalloons", "wait 0.5", "tap */StartBalloons"):
        take.do(command)
    take.do("wait 3.5")
    for _ in range(4):
        points = [balloon["screen"] for balloon in take.do("find @Balloon")]
        take.tap(*min(points, key=lambda point: abs(point[1] - HEIGHT / 2)))
        take.film(0.6)


CLIPS = {play.__name__: play for play in (view, balloons)}

for name in sys.argv[1:] or CLIPS:
    with tempfile.NamedTemporaryFile(suffix=".png") as shot:
        take = Take(shot.name)
        take.do("wait 0.5")
        CLIPS[name](take)
        take.game.communicate()
    first, *rest = take.pictures
    first.save(ROOT / f"assets/clips/tutorial/{name}.webp", save_all=True, append_images=rest, quality=50,
               duration=1000 * FRAMES_PER_PICTURE // 60)
