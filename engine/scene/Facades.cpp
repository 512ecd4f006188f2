// The short facades over the current engine.

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/Device.h"
#include "engine/scene/Engine.h"
#include "engine/scene/ResourceCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/TreeBuilder.h"

namespace sandlark {

// The log calls need a `log` function in the options, since calling an empty `std::function`
// throws.
void Log::Info(std::string_view text) {
    Engine::Current()._options.log(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Engine::Current()._options.log(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Engine::Current()._options.log(LogLevel::Error, text);
}

// An `AssetError` is not logged here: the first is kept for `RunFrame` to throw at the end of the
// frame, and later ones are dropped until then. Other errors are logged at once; an
// `ArgumentError` with the text "speed", met in "Start", gives "missing argument speed (in
// Start)".
void Log::Exception(const std::exception& error, std::string_view where) {
    if (std::string& failure = Engine::Current()._assetFailure; dynamic_cast<const AssetError*>(&error)) {
        if (failure.empty()) failure = error.what();
    } else {
        const bool isArgument = dynamic_cast<const ArgumentError*>(&error) != nullptr;
        Error(fmt::format("{}{} (in {})", isArgument ? "missing argument " : "", error.what(), where));
    }
}

// Code run within a fixed step gets the length of that step, other code the capped and scaled
// frame time.
float Time::Delta() {
    const auto& clocks = Engine::Current()._clocks;
    return clocks.inFixedStep ? FixedDelta : clocks.delta;
}
float Time::RealDelta() {
    return Engine::Current()._clocks.realDelta;
}
double Time::Now() {
    return Engine::Current()._clocks.now;
}
double Time::RealNow() {
    return Engine::Current()._clocks.realNow;
}
int64_t Time::Frame() {
    return Engine::Current()._clocks.frame;
}
// If 2.5 steps were due, two have run and this gives 0.5. During a step it gives 1, since a step
// is subtracted only after it has run.
float Time::StepFraction() {
    return Clamp01(static_cast<float>(Engine::Current()._clocks.unstepped / FixedDelta));
}
float Time::Scale() {
    return Engine::Current()._clocks.scale;
}
void Time::SetScale(float scale) {
    // The negated form also rejects NaN, for which both comparisons are false.
    if (!(scale >= 0 && scale <= 100)) throw OutOfRangeError("scale");
    Engine::Current()._clocks.scale = scale;
}
int64_t Time::UnixTime() {
    return Engine::Current()._options.clock();
}

RandomSource& Random::Source() {
    return Engine::Current()._random;
}

Vec2 Device::ScreenSize() {
    return Engine::Current()._options.screenSize;
}
bool Device::IsMobile() {
    return Engine::Current()._options.mobile;
}
bool Device::HasFocus() {
    return Engine::Current()._hasFocus;
}
int Device::FocusLosses() {
    return Engine::Current()._focusLosses;
}
const std::string& Device::DataDirectory() {
    return Engine::Current()._options.dataDirectory;
}
// A rate of 0 becomes 1, and 144 becomes 60.
void Device::SetTargetFrameRate(int rate) {
    Engine::Current()._targetFrameRate = std::clamp(rate, 1, Engine::MaxFrameRate);
}

bool SceneManager::Exists(std::string_view name) {
    return name.find('/') == std::string_view::npos && Resources::Files().Exists(fmt::format("scenes/{}.json", name));
}

// Only notes the name; the next `RunFrame` loads the scene before it advances the clocks. A later
// call in the same frame replaces the request, while an unknown name leaves it standing.
void SceneManager::Load(std::string_view name) {
    if (Exists(name)) {
        Engine::Current()._pendingScene = name;
    } else {
        Log::Error(fmt::format("there is no scene \"{}\"", name));
    }
}

Wait SceneManager::LoadAsync(std::string_view name) {
    Load(name);
    return NextFrame();
}

const std::string& SceneManager::CurrentName() {
    return Engine::Current().CurrentScene().Name();
}

SceneObject& SceneManager::Root() {
    return Engine::Current().CurrentScene().Root();
}

// Takes effect at once and keeps what the scene already holds, whereas `Load` replaces the scene.
void SceneManager::Add(const Value& scene) {
    TreeBuilder::Populate(Root(), Engine::Current().Cache().blueprints->Expand(scene, CurrentName()));
}

}  // namespace sandlark
