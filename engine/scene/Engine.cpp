/*
 * Advances the game one frame at a time: `RunFrame` loads a requested scene, moves the clocks,
 * then hands control to the systems, the scene and the routines in a fixed order. The facades find
 * their state through `current`, which the constructor, `RunFrame` and `SetFocus` point at their
 * own engine. Systems come into being when `FindOrAddSystem` is first asked for them, and are
 * called in the order of the list.
 */
#include "engine/scene/Engine.h"

#include <algorithm>

#include "engine/scene/ResourceCache.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SlotPool.h"
#include "engine/scene/Time.h"
#include "engine/scene/TreeBuilder.h"

namespace sandlark {
namespace {

// A slow frame slows the game down rather than piling up physics steps.
constexpr double MaxGameDelta = 3 * Time::FixedDelta;

Engine* current = nullptr;

}  // namespace

Engine::Engine(EngineOptions options)
    : _options(std::move(options)),
      _random(_options.seed),
      _slots(new SlotPool),
      _cache(new ResourceCache(_options.assetDirectories)),
      _routines(new RoutineRunner) {
    MakeCurrent();
    _scene = std::make_unique<Scene>();
}

// The scene's disable and destroy calls may use facades and systems, so this engine is made
// current and its systems go last. Another engine that was current becomes so again.
Engine::~Engine() {
    Engine* other = current == this ? nullptr : current;
    MakeCurrent();
    UnloadScene();
    _cache->templates.clear();
    _cache->assets.clear();
    // The newest system goes first, and leaves the list before its destructor runs.
    while (!_systems.empty()) {
        const std::unique_ptr<System> last = std::move(_systems.back().second);
        _systems.pop_back();
    }
    current = other;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("there is no engine");
    return *current;
}

void Engine::MakeCurrent() {
    current = this;
}

void Engine::RunFrame(double realDelta) {
    MakeCurrent();
    LoadPendingScenes();
    AdvanceClocks(realDelta);

    CallSystems(&System::BeginFrame);
    CallSystems(&System::Interact);
    RunFixedSteps();
    _scene->RunUpdates();
    _routines->Resume(RoutineRunner::Moment::Frame);
    CallSystems(&System::Animate);
    _scene->RunLateUpdates();
    CallSystems(&System::LateFrame);
    _routines->Resume(RoutineRunner::Moment::EndOfFrame);
    _scene->DestroyDoomed();
    _routines->Sweep();

    // The frame is completed before the failure is thrown, and the exchange clears it so that it
    // is thrown once.
    if (!_assetFailure.empty()) throw AssetError(std::exchange(_assetFailure, {}));
}

void Engine::SetFocus(bool hasFocus) {
    MakeCurrent();
    if (std::exchange(_hasFocus, hasFocus) == hasFocus) return;
    if (!hasFocus) ++_focusLosses;
    _scene->AnnounceFocus(hasFocus);
}

// A scene that only passes on to another, as the boot scene does, is never drawn.
void Engine::LoadPendingScenes() {
    // The blueprint is read before the old scene goes, so a file that fails to load leaves that
    // scene in place. The loop is there because `RunStarts` may request a further scene.
    while (!_pendingScene.empty()) {
        const std::string name = std::exchange(_pendingScene, {});
        const Value blueprint = _cache->blueprints->Expand(_cache->files.ReadJson("scenes/" + name + ".json"), name);
        UnloadScene();
        _clocks.scale = 1;
        _scene->Root().SetName(name);
        TreeBuilder::Populate(_scene->Root(), blueprint);
        _scene->RunStarts();
    }
}

void Engine::UnloadScene() {
    _scene->Clear();
    _routines->Sweep();
    CallSystems(&System::SceneUnloaded);
}

void Engine::AdvanceClocks(double realDelta) {
    // The cap comes before the scale: a frame as long as ten fixed steps, at scale 2, advances
    // game time by six, while the real clock gets all ten.
    const double delta = std::min(realDelta, MaxGameDelta) * _clocks.scale;
    ++_clocks.frame;
    _clocks.realDelta = static_cast<float>(realDelta);
    _clocks.delta = static_cast<float>(delta);
    _clocks.realNow += realDelta;
    _clocks.now += delta;
    _clocks.unstepped += delta;
}

void Engine::RunFixedSteps() {
    _clocks.inFixedStep = true;
    for (; _clocks.unstepped >= Time::FixedDelta; _clocks.unstepped -= Time::FixedDelta) {
        _scene->RunFixedUpdates();
        CallSystems(&System::FixedStep);
        _routines->Resume(RoutineRunner::Moment::FixedStep);
    }
    _clocks.inFixedStep = false;
}

void Engine::CallSystems(void (System::*moment)()) {
    // Goes by index because a call may add a system and so move the list; the new one is still
    // reached in this pass.
    for (size_t index = 0; index < _systems.size(); ++index) {
        Guarded("the engine", [&] { (*_systems[index].second.*moment)(); });
    }
}

System& FindOrAddSystem(const std::type_info& type, std::unique_ptr<System> (*create)()) {
    auto& systems = Engine::Current()._systems;
    // The program is linked statically, so that a class has one `type_info`.
    for (const auto& [known, system] : systems) {
        if (known == &type) return *system;
    }
    // `create` may request other systems in turn. Those are listed before this one and so outlive
    // it in `~Engine`.
    std::unique_ptr<System> system = create();
    return *systems.emplace_back(&type, std::move(system)).second;
}

}  // namespace sandlark
