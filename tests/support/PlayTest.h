#pragma once

#include "tests/support/EngineTest.h"
#include "tools/driver/Driver.h"

namespace sandlark {

/// The whole game under the play driver, with the scenes of tests/assets too and a data directory that lasts for
/// the test. The test fails on any logged error that it has not taken.
class PlayTest : public testing::Test {
protected:
    PlayTest();
    ~PlayTest() override;

    /// Starts the game with `options` as they are now, quitting a running one first.
    void Start(const std::string& scene = "Boot");
    void Quit();

    /// The first match, an active one if there is any; the test ends when there is none.
    SceneObject& Find(std::string_view pattern);
    template <class T>
    Ref<T> Find(std::string_view pattern) {
        return Find(pattern).GetComponent<T>();
    }
    /// Whether a player can see the first match: it is active, on screen and not faded out.
    bool Shows(std::string_view pattern);
    /// What the first text at or below the match says.
    std::string TextOf(std::string_view pattern);

    /// The screen point of a world point.
    static Vec2 OnScreen(Vec2 world);
    /// Taps the match, then waits for fades and slides to end.
    void Tap(std::string_view pattern, float settleSeconds = 0.6f);
    void TapAt(Vec2 point);
    /// Moves the pointer evenly between two screen points, without pressing or releasing.
    void Glide(Vec2 from, Vec2 to, float seconds = 0.3f, int finger = 0);
    /// Presses, glides and releases.
    void Drag(Vec2 from, Vec2 to, float seconds = 0.3f);

    /// How often that line has been logged.
    int CountLogged(std::string_view text);
    std::vector<std::string> TakeErrors();

    driver::DriverOptions options;
    std::optional<driver::Driver> game;

private:
    void Keep(const std::vector<driver::LogLine>& lines);

    driver::TemporaryDirectory _data;
    std::vector<std::string> _log;
    std::vector<std::string> _errors;
};

}  // namespace sandlark
