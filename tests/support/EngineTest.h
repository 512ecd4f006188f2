#pragma once

#include <gtest/gtest.h>

#include "engine/scene/Engine.h"

namespace sandlark {

void PrintTo(Vec2 vector, std::ostream* out);

/// For `EXPECT_TRUE(Near(...))`.
testing::AssertionResult Near(Vec2 actual, Vec2 expected, float tolerance = 1e-3f);

/// The text of the error of that class that `call` throws.
template <class Error, class Call>
std::string ErrorOf(Call&& call) {
    try {
        call();
    } catch (const Error& error) {
        return error.what();
    }
    return "(nothing thrown)";
}

/// An engine with an empty scene, the real assets and a data directory of its own.
/// The test fails on any logged error that it has not taken.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(void (*registerTypes)(TypeRegistry&) = nullptr);
    ~EngineTest() override;

    /// Ends the engine and starts another on the same data directory, with `options` as they are now.
    void Restart();
    /// Adds objects, given as a scene's "children", and gives the first.
    Ref<SceneObject> Build(const std::string& children);
    /// Writes a file that stands in front of the real assets.
    void WriteAsset(const std::string& path, const std::string& content);

    /// By its exact path.
    SceneObject& Find(std::string_view path);
    template <class T>
    Ref<T> Find(std::string_view path) {
        return Find(path).GetComponent<T>();
    }

    void RunFrames(int count = 1);
    /// Real seconds, at 60 frames a second.
    void RunFor(float seconds) { RunFrames(static_cast<int>(std::lround(seconds * 60))); }
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

    EngineOptions options;
    /// The lines that are no errors.
    std::vector<std::string> log;
    std::unique_ptr<Engine> engine;

private:
    std::string _directory;
    std::vector<std::string> _errors;
};

}  // namespace sandlark
