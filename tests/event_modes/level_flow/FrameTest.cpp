/*
 * Sets up playable event scenes for the HUD tests and ends their levels on demand. The fixture's
 * constructor writes one scene asset per mode; Open then stores a saved record in the preferences
 * and loads a scene, which starts from that record. FrameLevel holds on to the win and fail
 * conditions it is given, so Win and Fail can complete them without any play. Shows and the press
 * helpers look at the screen and click on it as a player would.
 */
#include "tests/event_modes/level_flow/FrameTest.h"

#include "core/save/GameDataFactory.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Ui.h"
#include "event_modes/level_flow/HUDSpearModesPresenter.h"
#include "event_modes/level_flow/LevelRecord.h"

namespace sandlark::event_modes {

using namespace core;

void FrameLevel::Describe(Fields& fields) {
    EventLevel::Describe(fields);
    FIELDS(number);
}

void FrameLevel::Construct(Ref<Camera> camera, Ref<ILevelCompleteCondition> winCondition,
                           Ref<ILevelCompleteCondition> failCondition) {
    EventLevel::Construct(camera, winCondition, failCondition);
    // Kept here as well as passed to the base, because Win and Fail complete these very objects;
    // neither may be called before Construct.
    _winCondition = winCondition;
    _failCondition = failCondition;
}

void Fighter::Describe(Fields& fields) {
    FIELDS(health);
}

void FrameRoot::ConstructLevel(Ref<EventLevel> level, Ref<ILevelCompleteCondition> winCondition,
                               Ref<ILevelCompleteCondition> failCondition) {
    CompositeRootEvent::ConstructLevel(level, winCondition, failCondition);
    // The cast gives nothing for a HUD that is not one of the spear modes, and then no hint is
    // offered. The base goes first, so the level is constructed by the time its player point is
    // looked up.
    if (const auto hud = HUD.As<HUDSpearModesPresenter>()) {
        hud->TryEnableTutorial(EventLevelData->CurrentLevelNumber, level->Object().Find("PlayerPoint"));
    }
}

namespace {

/// The scene of a mode, whose value is the scene's name with "_mode", with that HUD.
std::string SceneOf(const std::string& scene, const std::string& hud) {
    // For "SpearThrow" this gives "$mode": "SpearThrow_mode" and "$scene": "SpearThrow". The HUD
    // goes in unquoted, so it has to be a JSON object.
    return R"({"extends": "Tests/EventScene", "$mode": ")" + scene + R"(_mode", "$scene": ")" + scene +
           R"(", "children": {"Hud": )" + hud + "}}";
}

}  // namespace

FrameTest::FrameTest() {
    WriteAsset("scenes/ShootRagdoll.json", SceneOf("ShootRagdoll", R"({"extends": "Tests/ShootHud"})"));
    WriteAsset("scenes/RescueRagdoll.json", SceneOf("RescueRagdoll", R"({
        "extends": "Events/Hud", "$hud": "HUDRescueRagdollPresenter", "$mode": "RescueRagdoll_mode"})"));
    WriteAsset("scenes/SpearThrow.json", SceneOf("SpearThrow", R"({
        "extends": "Tests/SpearHud", "$hud": "HUDThrowSpearPresenter", "$mode": "SpearThrow_mode"})"));
    WriteAsset("scenes/Halloween.json", SceneOf("Halloween", R"({
        "extends": "Tests/SpearHud", "$hud": "HUDHalloweenPresenter", "$mode": "Halloween_mode"})"));
    WriteAsset("scenes/StackAndFight.json", SceneOf("StackAndFight", R"({
        "extends": "Events/Hud", "$hud": "HUDStackAndFight", "$mode": "StackAndFight_mode",
        "$switcher": "InterfaceWindowSwitchTimeStopper"})"));
}

void FrameTest::Open(const std::string& scene, const std::function<void(GameData&)>& change) {
    GameData record = Resources::LoadAsset<ScriptableGameDataFactory>("DefaultGameData")->GameData();
    record.SavedDateTime = "2026-01-01";
    record.SandboxData->TutorialDone = true;
    // Runs after the settings above, so a test can override them, and before the record is
    // written, since the scene is to start from the stored text.
    if (change) change(record);
    Preferences::SetString("GameData", Fields::Of(record).Write().ToJson());
    SceneManager::Load(scene);
    RunFrames();
}

void FrameTest::OpenAt(const std::string& scene, int level, int maxLevel) {
    Open(scene, [&](GameData& record) {
        EventLevelData& levels = *ModeRecord(record, scene)->EventLevelData;
        levels.CurrentLevelNumber = level;
        if (maxLevel > 0) levels.MaxLevelNumber = maxLevel;
    });
}

std::optional<DefaultData>& FrameTest::ModeRecord(GameData& record, const std::string& scene) {
    // The qualifier is needed because this member hides the free function of the same name. A
    // scene whose name with "_mode" is no GameMode makes value() throw.
    return event_modes::ModeRecord(record, ParseEnum<GameMode>(scene + "_mode").value());
}

GameData FrameTest::Stored() {
    GameData record;
    Fields::Of(record).Read(Value::Parse(Preferences::GetString("GameData"), "GameData"), {.lenient = true});
    return record;
}

FrameLevel& FrameTest::Level() {
    const Ref<FrameLevel> level = SceneManager::Root().GetComponentInChildren<FrameLevel>();
    // Throws so that a test without a level fails with a clear message and not on an empty
    // reference.
    if (!level) throw std::runtime_error("no level is being played");
    return *level;
}

bool FrameTest::Shows(std::string_view path) {
    const SceneObject& object = Find(path);
    // Anything faded halfway or further counts as hidden, even while it is still active.
    return object.IsActive() && Ui::Alpha(object) > 0.5f;
}

void FrameTest::Tap(std::string_view path) {
    PressAt(Ui::ScreenPoint(Find(path)));
}

void FrameTest::PressAnywhere() {
    PressAt({960, 600});
}

void FrameTest::PressAt(Vec2 point) {
    InputFeed::MoveMouse(point);
    InputFeed::SetMouseButton(MouseButton::Left, true);
    // The button is held for two frames, so that press and release are seen in different ones; the
    // two after it let the click take effect.
    RunFrames(2);
    InputFeed::SetMouseButton(MouseButton::Left, false);
    RunFrames(2);
}

void FrameTest::Win() {
    Level().Win();
    // Longer than after a failure, because the panel follows a win only after 1.5 s of game time.
    RunFor(2);
}

void FrameTest::Fail() {
    Level().Fail();
    RunFor(0.5f);
}

}  // namespace sandlark::event_modes
