#pragma once

#include "engine/storage/Preferences.h"
#include "tests/support/PlayTest.h"

namespace sandlark {

class WindowsTest : public PlayTest {
protected:
    /// Starts the scene for a player who is past the tutorial.
    void StartReturning(const std::string& scene, const std::string& balloonOpenDate = "unreadable") {
        Start("Sandbox");
        Preferences::SetString(
            "GameData",
            R"({"SaveVersion": 2, "DailyRewardData": {}, "SandboxData": {"TutorialDone": true, "BalloonOpenDate": ")" +
                balloonOpenDate + "\"}}");
        Preferences::Flush();
        Start(scene);
    }
};

}  // namespace sandlark
