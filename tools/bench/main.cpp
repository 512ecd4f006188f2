#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/save/GameDataFactory.h"
#include "engine/assets/Value.h"
#include "engine/host/FramePacer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "tools/bench/Floor.h"
#include "tools/bench/Measure.h"
#include "tools/bench/Stage.h"
#include "tools/driver/Commands.h"

// Each benchmark is one run of a scene, and its figures are the counters; see docs/performance.md.
namespace sandlark::bench {
namespace {

using namespace core;
using benchmark::State;

constexpr int Crowd = 50;
/// Where the fight leaves a few of its frames as pictures, if anywhere: `--shots=DIRECTORY`.
std::string shotDirectory;
/// Until the ragdolls in the pit lie in a heap.
constexpr int FallingSteps = 100;

/// A fresh copy of a heap of limp ragdolls in the pit, and one that was made before they fell and dropped alongside:
/// it shows what the fall itself leaves the solver with.
struct Floors {
    std::unique_ptr<Floor> fresh;
    std::unique_ptr<Floor> fallen;
};

Floors DropInPit(Stage& stage, int count) {
    stage.FillPit(count);
    Floors floors{nullptr, std::make_unique<Floor>()};
    for (int step = 0; step < FallingSteps; ++step) {
        stage.Frame(Time::FixedDelta);
        floors.fallen->Step();
    }
    floors.fresh = std::make_unique<Floor>();
    return floors;
}

/// The game and the floors take turns, so that a busy machine slows them alike.
void LimpRagdolls(State& state) {
    Stage stage;
    const Floors floors = DropInPit(stage, state.range());
    std::vector<double> steps, floorSteps, fallenSteps;
    for (auto _ : state) {
        stage.KeepPitAwake();
        steps.push_back(TimeOf([] { Engine::Current().RunFrame(Time::FixedDelta); }));
        floorSteps.push_back(TimeOf([&] { floors.fresh->Step(); }));
        fallenSteps.push_back(TimeOf([&] { floors.fallen->Step(); }));
    }
    const double step = state.counters["step_ms"] = Quantile(steps, 0.5);
    const double floorStep = state.counters["floor_ms"] = Quantile(floorSteps, 0.5);
    const double fallenStep = Quantile(fallenSteps, 0.5);
    state.counters["ratio"] = step / floorStep;
    state.counters["fallen_floor_ratio"] = fallenStep / floorStep;
    state.counters["ratio_to_fallen"] = step / fallenStep;
}

/// The same heap, left alone as a player leaves it until it lies still, against a fresh floor of it, which never
/// sleeps.
void SettledHeap(State& state) {
    constexpr int MostSettlingSteps = 1000;
    Stage stage;
    stage.FillPit(state.range());
    int settlingSteps = 0;
    while (settlingSteps < FallingSteps || (GameLoad().awake > 0 && settlingSteps < MostSettlingSteps)) {
        stage.Frame(Time::FixedDelta);
        ++settlingSteps;
    }
    Floor floor;
    std::vector<double> steps, floorSteps;
    for (auto _ : state) {
        steps.push_back(TimeOf([] { Engine::Current().RunFrame(Time::FixedDelta); }));
        floorSteps.push_back(TimeOf([&] { floor.Step(); }));
    }
    const double step = state.counters["step_ms"] = Quantile(steps, 0.5);
    const double floorStep = state.counters["floor_ms"] = Quantile(floorSteps, 0.5);
    state.counters["ratio"] = step / floorStep;
    state.counters["asleep_after_s"] = settlingSteps * Time::FixedDelta;
    state.counters["awake_bodies"] = GameLoad().awake;
}

/// As many armed ragdolls as the argument, set on each other across the canyon, and ten blasts among them.
void Battle(State& state) {
    constexpr int Explosives = 10;
    const int crowd = state.range();
    const Floors floors = [&] {
        Stage pit;
        return DropInPit(pit, crowd);
    }();
    Stage stage;
    stage.StartFight(crowd);
    stage.Frame();
    std::vector<double> frames, floorSteps, fallenSteps, drawCalls;
    int lit = 0;
    for (auto _ : state) {
        // One every quarter of a second, across the canyon.
        if (frames.size() % 15 == 0 && lit < Explosives) {
            Stage::Act(stage.Place(ItemsType::Granade, {-15.f + 3.3f * lit++, -3.2f}), Actions::Active);
        }
        frames.push_back(TimeOf([&] { drawCalls.push_back(stage.Frame()); }));
        floorSteps.push_back(TimeOf([&] { floors.fresh->Step(); }));
        fallenSteps.push_back(TimeOf([&] { floors.fallen->Step(); }));
        if (!shotDirectory.empty() && frames.size() % 60 == 1) {
            stage.Game().Shot(shotDirectory + "/fight" + std::to_string(crowd) + "-" +
                              std::to_string(frames.size() - 1) + ".png");
        }
    }
    const double floorStep = state.counters["floor_ms"] = Quantile(floorSteps, 0.5);
    state.counters["median_ms"] = Quantile(frames, 0.5);
    state.counters["p99_ms"] = Quantile(frames, 0.99);
    state.counters["median_ratio"] = Quantile(frames, 0.5) / floorStep;
    state.counters["p99_ratio"] = Quantile(frames, 0.99) / floorStep;
    state.counters["fallen_floor_ratio"] = Quantile(fallenSteps, 0.5) / floorStep;
    state.counters["draw_calls"] = Quantile(drawCalls, 1);
    const SolverLoad game = GameLoad();
    state.counters["contacts"] = game.contacts;
    state.counters["touching"] = game.touching;
    state.counters["awake_bodies"] = game.awake;
    state.counters["floor_contacts"] = floors.fresh->Load().contacts;
    state.counters["resident_MB"] = PeakMegabytes();
}

/// Each scene that a player plays, and where its record keeps the level that a returning player is at, if it has
/// levels.
struct Mode {
    const char* scene;
    LevelProgress* (*levels)(GameData&);
};
constexpr Mode Modes[] = {
    {"Sandbox", nullptr},
    {"MainMenu", nullptr},
    {"ShootRagdoll", [](GameData& record) -> LevelProgress* { return &*record.ShootData->EventLevelData; }},
    {"NinjaSandlark", [](GameData& record) -> LevelProgress* { return &*record.NinjaSandlarkData->EventLevelData; }},
    {"DestroyRagdoll", [](GameData& record) -> LevelProgress* { return &*record.DestroyData->EventLevelData; }},
    {"ArcherRagdoll", [](GameData& record) -> LevelProgress* { return &*record.ArcherData->EventLevelData; }},
    {"RescueRagdoll", [](GameData& record) -> LevelProgress* { return &*record.RescueRagdollData->EventLevelData; }},
    {"SpearThrow", [](GameData& record) -> LevelProgress* { return &*record.ThrowSpearData->EventLevelData; }},
    {"Halloween", [](GameData& record) -> LevelProgress* { return &*record.HalloweenData->EventLevelData; }},
    {"StackAndFight", [](GameData& record) -> LevelProgress* { return &*record.StackAndFightData->EventLevelData; }},
    {"AngryRagdoll", [](GameData& record) -> LevelProgress* { return &*record.AngryData; }},
    {"RagdollPlatformer", [](GameData& record) -> LevelProgress* { return &*record.PlatformerData; }},
    {"FlappyRagdoll", nullptr},
    {"PixelAction", nullptr},
};
constexpr int ModeLevel = 3;

/// A mode's frames, up to the draw list, while a returning player plays its third level with its recorded winning
/// input and watches the end; a scene without one runs by itself. The floor steps after each frame, to show how busy
/// the machine was. `--shots` leaves the last frame as a picture.
void PlayMode(State& state, const Mode& mode) {
    const std::unique_ptr<Floor> floor = [] {
        Stage pit;
        return std::move(DropInPit(pit, Crowd).fresh);
    }();
    const driver::TemporaryDirectory data;
    {
        const driver::Driver maker({});
        GameData record = Resources::LoadAsset<ScriptableGameDataFactory>("DefaultGameData")->GameData();
        record.SavedDateTime = "2026-01-01";
        record.SandboxData->TutorialDone = true;
        if (mode.levels) mode.levels(record)->CurrentLevelNumber = ModeLevel;
        std::ofstream(data.Path() + "/preferences.json")
            << Value(Value::Members{{"GameData", Fields::Of(record).Write().ToJson()}}).ToJson();
    }
    std::vector<double> frames, floorSteps;
    bool timing = false;
    driver::DriverOptions options;
    options.game.scene = mode.scene;
    options.game.dataDirectory = data.Path();
    options.runFrame = [&](const std::function<void()>& frame) {
        const double time = TimeOf([&] {
            frame();
            SystemOf<Renderer>().BuildFrame();
        });
        if (!timing) return;
        frames.push_back(time);
        floorSteps.push_back(TimeOf([&] { floor->Step(); }));
    };
    driver::Driver game(options);
    timing = true;
    char replay[16];
    std::snprintf(replay, sizeof replay, "/%02d.txt", ModeLevel);
    std::ifstream script(SANDLARK_SOURCE_DIR "/tests/assets/replays/" + std::string(mode.scene) + replay);
    for (auto _ : state) {
        game.Wait(1);
        for (std::string line; std::getline(script, line);) {
            if (line.empty() || line.front() == '#') continue;
            const Value answer = Value::Parse(driver::Answer(game, line), "answer");
            if (!answer["ok"].AsBool()) state.SkipWithError((line + ": " + answer["error"].AsText()).c_str());
        }
        game.Wait(script.is_open() ? 2 : 6);
    }
    if (!shotDirectory.empty()) game.Shot(shotDirectory + "/" + mode.scene + ".png");
    const double floorStep = state.counters["floor_ms"] = Quantile(floorSteps, 0.5);
    state.counters["median_ms"] = Quantile(frames, 0.5);
    state.counters["p99_ms"] = Quantile(frames, 0.99);
    state.counters["median_ratio"] = Quantile(frames, 0.5) / floorStep;
    state.counters["p99_ratio"] = Quantile(frames, 0.99) / floorStep;
    state.counters["seconds"] = frames.size() / double(Engine::MaxFrameRate);
}

void ClearAll(State& state) {
    Stage stage;
    stage.StartFight(Crowd);
    stage.Game().Wait(0.5f);
    for (auto _ : state) {
        state.counters["frame_ms"] = TimeOf([&] {
            stage.Items().RemoveAll();
            stage.Frame();
        });
    }
}

/// With a ragdoll standing beside a crate.
void IdleFrame(State& state) {
    Stage stage;
    stage.Place(RagdollType::Default, {0, -2.6f});
    stage.Place(ItemsType::Box, {2, -2.6f});
    for (int frame = 0; frame < 180; ++frame) stage.Frame();
    size_t allocations = 0;
    for (auto _ : state) {
        const size_t before = AllocationCount();
        stage.Frame();
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = allocations;
}

void SceneSwitch(State& state) {
    Stage stage;
    for (auto _ : state) {
        for (const std::string scene : {"MainMenu", "Sandbox"}) {
            SceneManager::Load(scene);
            state.counters["to" + scene + "_ms"] = TimeOf([&] { stage.Frame(); });
        }
    }
}

/// The frame in which each thing of the catalogue first appears, and the worst of those after it, while its pictures
/// are sharpened.
void FirstSpawn(State& state) {
    constexpr int SharpeningFrames = 30;
    Stage stage;
    std::vector<double> frames, after;
    const auto spawnEach = [&]<class Type>(Type last) {
        for (int type = 0; type <= static_cast<int>(last); ++type) {
            Ref<Entity> thing;
            const double time = TimeOf([&] {
                thing = stage.Place(static_cast<Type>(type), {0, -2});
                stage.Frame();
            });
            if (!thing) continue;
            frames.push_back(time);
            for (int frame = 0; frame < SharpeningFrames; ++frame) after.push_back(TimeOf([&] { stage.Frame(); }));
            stage.Items().RemoveAll();
            stage.Frame();
        }
    };
    for (auto _ : state) {
        spawnEach(RagdollType::EvilSnowman);
        spawnEach(ItemsType::NewRagdoll51);
    }
    state.counters["median_ms"] = Quantile(frames, 0.5);
    state.counters["worst_ms"] = Quantile(frames, 1);
    state.counters["worst_after_ms"] = Quantile(after, 1);
}

/// The worst frame after the first press on each tab of the side-bar.
void FirstPage(State& state) {
    Stage stage;
    driver::Driver& game = stage.Game();
    std::vector<double> frames;
    const auto press = [&](const std::string& path) {
        game.Down(game.Reach(path));
        frames.push_back(TimeOf([&] {
            game.Up();
            SystemOf<Renderer>().BuildFrame();
        }));
        for (int frame = 0; frame < 40; ++frame) frames.push_back(TimeOf([&] { stage.Frame(); }));
    };
    for (auto _ : state) {
        const Ref<SceneObject> tabs = game.Find("*/Categories").at(0);
        try {
            game.Reach(tabs->Children().front()->Path());
        } catch (const driver::CommandError&) {
            press("*/OpenCloseButton");
        }
        for (const auto& tab : tabs->Children()) press(tab->Path());
    }
    state.counters["worst_ms"] = Quantile(frames, 1);
}

/// A new process that opens a window, draws the sandbox once and ends; by the wall clock.
void Start(State& state) {
    const std::filesystem::path home = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const driver::TemporaryDirectory scratch;
    const std::string command = "echo shot " + scratch.Path() + "/first.png | '" + (home / "sandlark-drive").string() +
                                "' --scene Sandbox --size 1280x720 >/dev/null";
    for (auto _ : state) {
        const double start = Milliseconds(CLOCK_MONOTONIC);
        if (std::system(command.c_str()) != 0) state.SkipWithError("sandlark-drive failed");
        state.counters["wall_ms"] = Milliseconds(CLOCK_MONOTONIC) - start;
    }
}

/// The share of the time in which the game's loop is awake, the graphics driver's work aside.
void IdleLoop(State& state) {
    Stage stage;
    FramePacer pacer;
    const double start = Milliseconds(CLOCK_MONOTONIC);
    const double busy = TimeOf([&] {
        for (auto _ : state) stage.Frame(pacer.WaitForFrame(Engine::Current().TargetFrameRate()));
    });
    state.counters["cpu_percent"] = 100 * busy / (Milliseconds(CLOCK_MONOTONIC) - start);
}

// The battle is first, so that the peak of memory is its own.
BENCHMARK(Battle)->Arg(50)->Arg(100)->Iterations(360);
BENCHMARK(LimpRagdolls)->Arg(10)->Arg(25)->Arg(50)->Arg(100)->Iterations(250);
BENCHMARK(SettledHeap)->Arg(100)->Iterations(250);
BENCHMARK(ClearAll)->Iterations(1);
BENCHMARK(IdleFrame)->Iterations(600);
BENCHMARK(SceneSwitch)->Iterations(1);
BENCHMARK(FirstSpawn)->Iterations(1);
BENCHMARK(FirstPage)->Iterations(1);
BENCHMARK(Start)->Iterations(1);
BENCHMARK(IdleLoop)->Iterations(120);

}  // namespace
}  // namespace sandlark::bench

int main(int count, char** arguments) {
    constexpr std::string_view ShotsFlag = "--shots=";
    const auto isShots = [&](const char* argument) { return std::string_view(argument).starts_with(ShotsFlag); };
    for (char** argument = arguments + 1; argument < arguments + count; ++argument) {
        if (isShots(*argument)) sandlark::bench::shotDirectory = *argument + ShotsFlag.size();
    }
    count = static_cast<int>(std::remove_if(arguments + 1, arguments + count, isShots) - arguments);
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::Initialize(&count, arguments);
    for (const sandlark::bench::Mode& mode : sandlark::bench::Modes) {
        benchmark::RegisterBenchmark((std::string("Mode/") + mode.scene).c_str(), sandlark::bench::PlayMode, mode)
            ->Iterations(1);
    }
    if (benchmark::ReportUnrecognizedArguments(count, arguments)) return 1;
    benchmark::RunSpecifiedBenchmarks();
}
