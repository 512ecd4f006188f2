/*
 * Runs the whole game through the driver, with pointer input sent at screen points. Start quits
 * any running game before making another from the options. Log lines are drawn from the driver
 * when a test asks for them and when the game quits, then sorted into errors and the rest; errors
 * not taken fail the test.
 */
#include "tests/support/PlayTest.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/Device.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

namespace sandlark {

PlayTest::PlayTest() {
    options.game.dataDirectory = _data.Path();
    options.assetDirectories = {SANDLARK_SOURCE_DIR "/tests/assets"};
}

PlayTest::~PlayTest() {
    // Quitting here collects the last log lines for the check below and ends the game before its
    // data directory, a later member, is destroyed.
    Quit();
    for (const std::string& error : _errors) ADD_FAILURE() << "logged error: " << error;
}

void PlayTest::Start(const std::string& scene) {
    Quit();
    options.game.scene = scene;
    game.emplace(options);
}

void PlayTest::Quit() {
    if (game) Keep(game->Quit());
    game.reset();
}

SceneObject& PlayTest::Find(std::string_view pattern) {
    const auto found = game->Find(pattern);
    if (found.empty()) throw std::runtime_error("nothing matches " + std::string(pattern));
    const auto active = std::ranges::find_if(found, [](Ref<SceneObject> object) { return object->IsActive(); });
    return active == found.end() ? *found.front() : **active;
}

bool PlayTest::Shows(std::string_view pattern) {
    // Find throws when nothing matches, so that case is answered first. Objects outside the UI
    // skip the alpha test; in the UI an alpha of exactly 0.5 counts as hidden.
    if (game->Find(pattern).empty()) return false;
    const SceneObject& object = Find(pattern);
    const std::optional<Vec2> point = driver::Driver::ScreenPoint(object);
    return object.IsActive() && point && Rect{{}, Device::ScreenSize()}.Contains(*point) &&
           (!Ui::Contains(object) || Ui::Alpha(object) > 0.5f);
}

std::string PlayTest::TextOf(std::string_view pattern) {
    return Find(pattern).GetComponentInChildren<Text>()->Content();
}

Vec2 PlayTest::OnScreen(Vec2 world) {
    return Camera::Main()->WorldToScreen(world);
}

void PlayTest::Tap(std::string_view pattern, float settleSeconds) {
    game->Tap(pattern);
    game->Wait(settleSeconds);
}

void PlayTest::TapAt(Vec2 point) {
    game->Down(point);
    game->Up();
}

void PlayTest::Glide(Vec2 from, Vec2 to, float seconds, int finger) {
    // At least one move is made, so a glide of 0 seconds still reaches its end. The start itself
    // is not sent: four steps go to 1/4, 2/4, 3/4 and the end.
    const float frames = std::max(1.f, std::round(seconds * Engine::MaxFrameRate));
    for (float frame = 1; frame <= frames; ++frame) game->Move(Lerp(from, to, frame / frames), finger);
}

void PlayTest::Drag(Vec2 from, Vec2 to, float seconds) {
    game->Down(from);
    Glide(from, to, seconds);
    game->Up();
}

int PlayTest::CountLogged(std::string_view text) {
    if (game) Keep(game->TakeLog());
    // Counts whole lines that equal the text, over all games of this test; errors are kept
    // elsewhere and don't count.
    return static_cast<int>(std::ranges::count(_log, text));
}

std::vector<std::string> PlayTest::TakeErrors() {
    if (game) Keep(game->TakeLog());
    return std::exchange(_errors, {});
}

void PlayTest::Keep(const std::vector<driver::LogLine>& lines) {
    for (const auto& [level, text] : lines) (level == LogLevel::Error ? _errors : _log).push_back(text);
}

}  // namespace sandlark
