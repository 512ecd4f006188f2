#pragma once

#include <filesystem>

#include "core/save/GameData.h"
#include "tests/support/PlayTest.h"

namespace sandlark {

/// An event mode's scene under the driver, for a returning player whose record of the mode is set up by the test.
class EventModeTest : public PlayTest {
protected:
    /// The mode's part of a record, for the scenes that have one; the test scenes of a mode begin with its name.
    static std::optional<core::DefaultData>& ModeRecord(core::GameData& record, std::string_view scene);
    /// The level numbers of the mode that plays the scene: an event mode's, the slingshot's, whose scenes begin
    /// with "Angry", or the platformer's.
    static core::LevelProgress& LevelsOf(core::GameData& record, std::string_view scene);

    /// Opens the scene at that level, counted from 1; a maximum of 0 leaves the default record's.
    void OpenLevel(const std::string& scene, int level, int maxLevel = 0);
    /// Opens the scene for a record that `change` sets up from the default one, and lets it run that long.
    void OpenWith(const std::string& scene, const std::function<void(core::GameData&)>& change,
                  float settleSeconds = 1);
    /// The record as it was saved last.
    static core::GameData Stored();

    /// Carries out each line of a driver script; a failed command or a logged error fails the test.
    void Replay(const std::filesystem::path& script);

    /// Whether the end-of-level panel shows that caption.
    bool ShowsWon() { return Shows("*/GameOver/Card/Won"); }
    bool ShowsFailed() { return Shows("*/GameOver/Card/Failed"); }
    /// Waits, a second at a time, until the end-of-level panel is up; whether it came.
    bool AwaitEnd(float seconds);
};

/// The recorded winning inputs: tests/assets/replays/SCENE/NN.txt plays level NN of that scene.
std::filesystem::path ReplayDirectory();

}  // namespace sandlark
