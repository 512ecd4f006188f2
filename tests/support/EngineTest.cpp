/*
 * Gives each test an engine on a fresh temporary directory. The constructor fills the options and
 * Restart makes an engine from them, so a test can change the options and restart to apply them.
 * Logged errors collect apart from other lines, and those left at the end become failures.
 */
#include "tests/support/EngineTest.h"

#include <filesystem>
#include <fstream>

#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"

namespace sandlark {

void PrintTo(Vec2 vector, std::ostream* out) {
    *out << '(' << vector.x << ", " << vector.y << ')';
}

testing::AssertionResult Near(Vec2 actual, Vec2 expected, float tolerance) {
    if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(actual) << " is not within " << tolerance << " of "
                                       << testing::PrintToString(expected);
}

EngineTest::EngineTest(void (*registerTypes)(TypeRegistry&)) : _directory(testing::TempDir() + "sandlark-XXXXXX") {
    // mkdtemp replaces the X's in the string itself, so the paths below must be put together after
    // this call.
    if (!mkdtemp(_directory.data())) throw std::runtime_error("cannot make " + _directory);
    if (registerTypes) registerTypes(options.types);
    options.assetDirectories = {_directory + "/assets", SANDLARK_SOURCE_DIR "/tests/assets",
                                SANDLARK_SOURCE_DIR "/assets"};
    options.dataDirectory = _directory + "/data";
    // The clock starts from a fixed date and moves on in whole seconds: 1.9 real seconds add 1.
    options.clock = [] { return 1769860800 + static_cast<int64_t>(Time::RealNow()); };  // From 2026-01-31 12:00.
    options.log = [this](LogLevel level, std::string_view text) {
        (level == LogLevel::Error ? _errors : log).emplace_back(text);
    };
    Restart();
}

EngineTest::~EngineTest() {
    // The engine ends first, so that errors logged while it shuts down still count and its
    // directory is no longer in use when removed.
    engine.reset();
    for (const std::string& error : _errors) ADD_FAILURE() << "logged error: " << error;
    std::filesystem::remove_all(_directory);
}

void EngineTest::Restart() {
    // Assignment alone would make the new engine while the old one still lived on the same data
    // directory.
    engine.reset();
    engine = std::make_unique<Engine>(options);
}

Ref<SceneObject> EngineTest::Build(const std::string& children) {
    // The count before adding is the index of the first new object: with 2 children there, it is
    // 2. An empty set of children makes `at` throw if nothing follows.
    const size_t first = SceneManager::Root().Children().size();
    SceneManager::Add(Value::Parse("{\"children\": " + children + '}', "test"));
    return SceneManager::Root().Children().at(first).get();
}

void EngineTest::WriteAsset(const std::string& path, const std::string& content) {
    const std::filesystem::path file = _directory + "/assets/" + path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << content;
}

SceneObject& EngineTest::Find(std::string_view path) {
    const Ref<SceneObject> object = SceneManager::Root().Find(path);
    if (!object) throw std::runtime_error("there is no object " + std::string(path));
    return *object;
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) engine->RunFrame(1.0 / 60);
}

}  // namespace sandlark
