#pragma once

#include <functional>

#include "engine/scene/Log.h"
#include "engine/scene/Random.h"
#include "engine/scene/System.h"
#include "engine/scene/TypeRegistry.h"

namespace sandlark {

struct ResourceCache;
class RoutineRunner;
class Scene;

/// All that a run takes from outside. The same options and input give the same run.
struct EngineOptions {
    TypeRegistry types;
    std::vector<std::string> assetDirectories;
    std::string dataDirectory;
    uint64_t seed = 1;
    Vec2 screenSize{1920, 1080};
    bool mobile = false;
    /// Whether the machine reaches the internet at first.
    bool online = true;
    /// Gives the seconds since 1970 UTC.
    std::function<int64_t()> clock;
    std::function<void(LogLevel, std::string_view)> log;
};

/// Owns all state of a running game and advances it frame by frame. The facades (`Time`, `Log`, `SceneManager`
/// and the rest) act on the current engine: the one that was last made or run.
class Engine {
public:
    static constexpr int MaxFrameRate = 60;

    explicit Engine(EngineOptions options);
    /// Ends the scene in order, with its disable and destroy calls.
    ~Engine();

    static Engine& Current();
    void MakeCurrent();

    /// Runs one frame that took `realDelta` seconds, all but the drawing. A malformed asset is an `AssetError`.
    void RunFrame(double realDelta);
    void SetScreenSize(Vec2 pixels) { _options.screenSize = pixels; }
    void SetFocus(bool hasFocus);
    int TargetFrameRate() const { return _targetFrameRate; }

    const EngineOptions& Options() const { return _options; }
    SlotPool& Slots() { return *_slots; }
    ResourceCache& Cache() { return *_cache; }
    RoutineRunner& Routines() { return *_routines; }
    Scene& CurrentScene() { return *_scene; }

private:
    friend struct Device;
    friend struct Log;
    friend struct Random;
    friend struct SceneManager;
    friend struct Time;
    friend System& FindOrAddSystem(const std::type_info& type, std::unique_ptr<System> (*create)());

    struct Clocks {
        double now = 0;
        double realNow = 0;
        /// Game time that the physics steps have yet to catch up on.
        double unstepped = 0;
        float delta = 0;
        float realDelta = 0;
        float scale = 1;
        int64_t frame = 0;
        bool inFixedStep = false;
    };

    void LoadPendingScenes();
    void UnloadScene();
    void AdvanceClocks(double realDelta);
    void RunFixedSteps();
    void CallSystems(void (System::*moment)());

    EngineOptions _options;
    RandomSource _random;
    Clocks _clocks;
    int _targetFrameRate = MaxFrameRate;
    bool _hasFocus = true;
    int _focusLosses = 0;
    std::string _pendingScene;
    /// The first `AssetError` that game code ran into.
    std::string _assetFailure;

    std::unique_ptr<SlotPool> _slots;
    std::vector<std::pair<const std::type_info*, std::unique_ptr<System>>> _systems;
    std::unique_ptr<ResourceCache> _cache;
    std::unique_ptr<RoutineRunner> _routines;
    std::unique_ptr<Scene> _scene;
};

}  // namespace sandlark
