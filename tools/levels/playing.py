"""What the level tools share: a returning player's record at a level of a mode, the play driver run over it, and the
shapes and languages that the pictures are taken in."""
import json
import os
import subprocess
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
DRIVER = os.path.join(ROOT, "build", "release", "sandlark-drive")
SIZES = {"4x3": (1440, 1080), "16x9": (1920, 1080), "21x9": (2520, 1080)}
LANGUAGES = ["English", "Russian", "Turkish"]


class Mode:
    """A mode's scene and the member of the record that holds its level numbers. `unlocked(level)` names what a player
    who has come that far owns already, whose notice would otherwise cover the level."""

    def __init__(self, scene, member, unlocked=lambda level: ()):
        self.scene = scene
        self.member = member
        self.unlocked = unlocked

    def record(self, level, language="English"):
        with open(os.path.join(ROOT, "assets", "configs", "DefaultGameData.json")) as file:
            data = json.load(file)
        data["SavedDateTime"] = "2026-01-01"
        data["SandboxData"]["TutorialDone"] = True
        levels = data[self.member]
        # An arcade mode keeps its level numbers in its record itself.
        levels.get("EventLevelData", levels)["CurrentLevelNumber"] = level
        owned = list(self.unlocked(level))
        if owned:
            data["SandboxData"].setdefault("UnblockItems", []).extend(owned)
        return {"GameData": json.dumps(data), "Language": language}

    def drive(self, level, commands, size="1920x1080", language="English", seed=1):
        """The answers to the commands, after opening the level."""
        with tempfile.TemporaryDirectory() as directory:
            with open(os.path.join(directory, "preferences.json"), "w") as file:
                json.dump(self.record(level, language), file)
            run = subprocess.run([DRIVER, "--scene", self.scene, "--data-dir", directory, "--size", size, "--seed",
                                  str(seed)], input="\n".join(commands) + "\n", capture_output=True, text=True,
                                 check=True)
            return [json.loads(line) for line in run.stdout.splitlines()]
