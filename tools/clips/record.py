#!/usr/bin/python3
"""Records the help window's clips and the README's pictures by playing the game: all of them, or those named.

Needs python3-pil and build/release/sandlark-drive.
"""

import sys
import tempfile
from pathlib import Path

from PIL import Image

from take import HEIGHT, PICTURE_SECONDS, ROOT, WIDTH, Game, Replay, Take

sys.path.insert(0, str(ROOT / "tools" / "levels"))
from playing import Mode  # noqa: E402

SKY = (420, 330)
# Pixels between the pictures of the README's screenshot.
GAP = 4


def throw(take):
    take.toggle_side_bar()
    take.rolling = True
    take.wait(0.2)
    take.spawn("Tangerbop", 300, 135, 0.4)
    take.wait(0.7)
    x, y = take.hip("Tangerbop")
    take.drag((x, y + 18), (270, 220, 0.5), (250, 190, 0.2), (330, 260, 0.25))
    take.wait(3.4)


def fight(take):
    take.toggle_side_bar()
    take.spawn("Green", 340, 130)
    take.press("*/FlipButton")
    take.spawn("Punk", 490, 130)
    take.press("*/FlipButton")
    take.reach("Katana")
    take.wait(1)
    take.rolling = True
    take.spawn("Katana", 355, 150)
    take.spawn("Machete", 475, 150)
    take.wait(0.5)
    for name in ("Green", "Punk"):
        take.order(take.hip(name), "AutoAttack")
    take.wait(3.6)


def join(take):
    take.toggle_side_bar()
    take.spawn("Tire", 400, 100)
    take.spawn("Yellow", 500, 130)
    take.toggle_side_bar()
    take.press("*/ToolMenu/OpenButton", 1)
    take.rolling = True
    take.wait(0.2)
    take.press("*/Tools/Rope", 0.2)
    take.drag((400, 105), (400, 350, 0.6), (400, 350, 0.1))
    take.wait(0.3)
    take.drag((400, 90), take.hip("Yellow") + [0.5], take.hip("Yellow") + [0.1])
    take.wait(0.3)
    take.press("*/Tools/Rope", 0.2)
    take.drag((400, 95), (270, 190, 0.8), (270, 190, 0.2))
    take.wait(1.8)


def explode(take):
    take.toggle_side_bar()
    for name, x, y in (("Box", 365, 100), ("Box", 365, 150), ("Box", 465, 100), ("Robot", 310, 130), ("Clown", 520, 130)):
        take.spawn(name, x, y)
    take.reach("ExplosiveBarrel")
    take.wait(1)
    take.rolling = True
    take.wait(0.2)
    take.spawn("ExplosiveBarrel", 415, 105, 0.4)
    take.wait(0.3)
    take.order((415, 100), "Active")
    take.wait(2.6)


def view(take):
    take.rolling = True
    take.wait(0.3)
    take.drag((600, 220), (260, 220, 0.7))
    take.wait(0.6)
    take.pinch((400, 240), 130, 95, 0.5)
    take.wait(0.6)
    take.drag((260, 220), (560, 220, 0.7))
    take.wait(0.8)


def balloons(take):
    # The second run has no hint, which would be in one language only.
    for command in ("tap */StartBalloons", "tap */StopBalloons", "wait 0.5", "tap */StartBalloons", "wait 3.5"):
        take.do(command)
    take.rolling = True
    for _ in range(4):
        take.tap(min(take.points("@Balloon"), key=lambda point: abs(point[1] - HEIGHT / 2)))
        take.wait(0.6)


def stage_stunt(take, attackers):
    """The README's scene: a gunman, a shark swinging from a rope, fireworks, and a robot on a tower of boxes round a
    barrel whose fuse is lit. All is set up while time stands still, which goes on at the end."""
    take.toggle_side_bar()
    take.press("*/TimeMenu/OpenButton", 0.5)
    take.press("*/PlayPauseButton")
    for name, x, y in (("Box", 520, 98), ("ExplosiveBarrel", 565, 100), ("Box", 610, 98), ("Box", 565, 150),
                       ("Robot", 565, 215), ("Tangerbop", 285, 130), ("AK47", 300, 150), ("FireworkBox", 232, 95),
                       ("Sharky", 425, 250)):
        take.spawn(name, x, y)
    take.press("*/FlipButton")
    for name, x, y in (("Yeti", 765, 145), ("BattleAxe", 750, 165), ("Clown", 690, 130)):
        take.spawn(name, x, y)
    take.reach("Tangerbop")
    take.press("*/ToolMenu/OpenButton", 0.5)
    take.press("*/Tools/Rope", 0.2)
    take.drag(take.points("*Sharky*/Body/*Hand*")[0], (460, 395, 0.4), (460, 395, 0.1))
    take.press("*/Tools/Rope", 0.2)
    take.press("*/ToolMenu/OpenButton", 0.5)
    take.order((232, 90), "Active")
    for name in attackers:
        take.order(take.hip(name), "AutoAttack")
        take.tap(SKY)
        take.wait(0.3)
    take.order((565, 100), "Active")
    take.tap(SKY)
    take.press("*/PlayPauseButton", 0)
    take.press("*/TimeMenu/OpenButton", 0.2)


# The modes that the README shows beside the sandbox: the scene, the member of the record with its levels, the level
# whose recorded win is played, and the seconds of it that are filmed.
MODES = [
    ("DestroyRagdoll", "DestroyData", 3, 2.5, 1.6),
    ("Halloween", "HalloweenData", 3, 2.0, 1.6),
    ("StackAndFight", "StackAndFightData", 4, 1.0, 1.6),
    ("AngryRagdoll", "AngryData", 5, 1.3, 1.6),
]


def mode_clips(width):
    """The modes in play, each a list of pictures."""
    clips = []
    for scene, member, level, start, seconds in MODES:
        with tempfile.TemporaryDirectory() as directory:
            clips.append(Replay(Path(directory), Mode(scene, member).record(level), scene, level, width, start,
                                seconds).pictures)
    return clips


def main_menu(width):
    """The main menu with its mode cards, as a returning player sees it once the calendar is shut."""
    with tempfile.TemporaryDirectory() as directory:
        game = Game(Path(directory), Mode("ShootRagdoll", "ShootData").record(1), "MainMenu", (1920, 1080))
        for command in ("wait 1.5", "tap Hud/Calendar/Card/Close", "wait 1"):
            game.do(command)
        picture = game.picture()
        game.close()
    return picture.resize((width, round(width * 9 / 16)), Image.LANCZOS)


def sandbox_still(take):
    stage_stunt(take, ["Tangerbop"])
    take.do("wait 0.85")
    take.snap()


def sandbox_play(take):
    stage_stunt(take, ["Tangerbop", "Yeti"])
    take.rolling = True
    take.wait(2.4)


def filmed(script, width):
    with tempfile.TemporaryDirectory() as directory:
        take = Take(Path(directory), width)
        script(take)
        take.close()
    return take.pictures


def screenshot():
    """The sandbox in a frame of its own, with the menu and the modes round it: a grid of three by three pictures
    with a gap of GAP between them, in which the sandbox takes two by two."""
    cell = (1280 - 2 * GAP) // 3
    height = round(cell * 9 / 16)
    sheet = Image.new("RGB", (3 * cell + 2 * GAP, 3 * height + 2 * GAP), "#262138")
    sandbox = filmed(sandbox_still, 1280)[0]
    sheet.paste(sandbox.resize((2 * cell + GAP, 2 * height + GAP), Image.LANCZOS), (0, 0))
    pictures = [main_menu(cell)] + [clip[len(clip) // 2] for clip in mode_clips(cell)]
    places = [(2, 0), (2, 1), (0, 2), (1, 2), (2, 2)]
    for picture, (column, row) in zip(pictures, places):
        sheet.paste(picture.resize((cell, height), Image.LANCZOS), (column * (cell + GAP), row * (height + GAP)))
    return [sheet]


def play():
    """The sandbox, the menu for a moment, then a little of each mode at half the rate, to keep the file small."""
    menu = [main_menu(WIDTH)] * round(1.2 / PICTURE_SECONDS)
    modes = [picture for clip in mode_clips(WIDTH) for picture in clip[::2] for _ in range(2)]
    return filmed(sandbox_play, WIDTH) + menu + modes


# What makes the pictures, into which file, and the most kilobytes that an animation may take.
TAKES = [(lambda clip=clip: filmed(clip, WIDTH), f"assets/clips/tutorial/{clip.__name__}.webp", 600)
         for clip in (throw, fight, join, explode, view, balloons)]
TAKES += [(screenshot, "docs/screenshot.png", None), (play, "docs/play.webp", 1000)]


def save_animation(pictures, path, kilobytes):
    # Whatever fades leaves a stain until the next key frame, so these come as often as the size allows.
    for interval in (3, 5, 8, 12, 20, 30):
        pictures[0].save(path, save_all=True, append_images=pictures[1:], duration=round(1000 * PICTURE_SECONDS),
                         quality=50, method=6, kmin=interval - 1, kmax=interval)
        if path.stat().st_size <= kilobytes * 1000:
            break


def record(pictures, path, kilobytes):
    if kilobytes:
        save_animation(pictures, ROOT / path, kilobytes)
    else:
        pictures[0].save(ROOT / path, optimize=True)


if __name__ == "__main__":
    for make, path, kilobytes in TAKES:
        if Path(path).stem in sys.argv[1:] or len(sys.argv) == 1:
            record(make(), path, kilobytes)
