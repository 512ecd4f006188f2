/*
 * Sets up the world without the full game's screens: a canyon, camera, input, sound and items,
 * joined by services made in code. Tests place entities through the factory, act on them directly
 * or move a simulated mouse, and run frames to let the result show. Pointer points are in the
 * world and pass through the main camera.
 */
#include "tests/support/WorldTest.h"

#include "app/ComponentTypes.h"
#include "core/input/InputRoot.h"
#include "core/raycast/RayCaster.h"
#include "engine/audio/AudioSource.h"
#include "engine/host/Window.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "world/joining_tools/DrawTool.h"
#include "world/joining_tools/ObjectInteractionHandler.h"
#include "world/joining_tools/ToolSystem.h"
#include "world/placement/AssetsProvider.h"
#include "world/placement/DragAndDropEntity.h"
#include "world/ragdolls/RagdollPart.h"

namespace sandlark::world {

using namespace core;

// Members are initialized in the order they are declared, not as the list is written, and later
// ones take earlier ones: the pointer needs the ray caster, the tools need the factory, and the
// interaction needs both handlers. Keep that order when adding one. The main camera must exist by
// then.
struct WorldTest::Services {
    Services(InputRoot& input, ItemsContainer& container)
        : rayCaster(Camera::Main()),
          pointer(Start(input, rayCaster)),
          factory(assets, container),
          dragAndDrop(Camera::Main(), pointer, rayCaster),
          tools(container, factory, factory, container),
          drawTool(Camera::Main(), pointer, rayCaster, tools),
          interaction(dragAndDrop, drawTool) {}

    // The input root is constructed before its input is fetched. Being static, this can run in the
    // initializer list without touching members that are not yet made.
    static Ref<IInput> Start(InputRoot& input, RayCaster& rayCaster) {
        input.Construct(Camera::Main(), {}, {}, rayCaster);
        return input.Input();
    }

    RayCaster rayCaster;
    Ref<IInput> pointer;
    AssetsProvider assets;
    ItemsFatory factory;
    DragAndDropEntity dragAndDrop;
    ToolSystem tools;
    DrawTool drawTool;
    ObjectInteractionHandler interaction;
    std::unique_ptr<Window> window;
};

WorldTest::WorldTest() : EngineTest(app::RegisterAllTypes) {
    // The scene has to be built before the services, which take its camera, input root and items
    // container.
    Build(R"({
        "Canyon": {"extends": "Scene/Canyon"},
        "Camera": {"position": [0, 3.5], "components": {"Camera": {"size": 11}}},
        "Input": {"components": {"InputRoot": {}}},
        "Sound": {"extends": "Scene/Sound"},
        "Items": {"extends": "Scene/Items"}
    })");
    container = Find<ItemsContainer>("Items");
    sound = Find<SoundMaster>("Sound");
    _services = std::make_unique<Services>(*Find<InputRoot>("Input"), *container);
    factory = _services->factory;
}

// Defined here, where Services is a complete type, as its deletion requires. The services go
// before the base class ends the engine they refer to.
WorldTest::~WorldTest() = default;

Ref<Entity> WorldTest::Place(ItemsType type, Vec2 position, bool isFliped) {
    const Ref<Entity> item = factory->CreateItems(type, position);
    item->Construct(sound, isFliped);
    return item;
}

Ref<Entity> WorldTest::Place(RagdollType type, Vec2 position, bool isFliped) {
    // The callback turns a report of too many ragdolls into a test failure.
    const Ref<Entity> ragdoll = factory->CreateRagdoll(type, position, [] { ADD_FAILURE() << "too many ragdolls"; });
    ragdoll->Construct(sound, isFliped);
    return ragdoll;
}

void WorldTest::Act(Ref<Entity> entity, Actions action, float radius) {
    // The entity is both the one that carries out the action and the one passed to it.
    entity.Cast<IAction>()->OnAction(action, entity, radius);
}

Ref<Entity> WorldTest::Stand(float x, bool facesLeft, RagdollType type) {
    return Place(type, {x, GroundY + 0.85f}, facesLeft);
}

SceneObject& WorldTest::Limb(Ref<Entity> ragdoll, const std::string& path) {
    return *ragdoll->Object().Find("Body/" + path);
}

bool WorldTest::IsDead(Ref<Entity> ragdoll) {
    // The hip's destruction state stands for the whole ragdoll.
    return Limb(ragdoll, "Hip").GetComponent<RagdollPart>()->Destruction()->IsDead();
}

bool WorldTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before each frame and once more at the end, so it should have no
    // side effects. If it holds at the start, no frame runs; 0.5 seconds allow 30 frames.
    for (int frame = 0; frame < seconds * 60 && !condition(); ++frame) RunFrames();
    return condition();
}

void WorldTest::Press(Vec2 point) {
    // Moving first runs at least one frame with the pointer in place, so the button goes down at
    // the point and not on the way there.
    MoveTo(point);
    InputFeed::SetMouseButton(MouseButton::Left, true);
    RunFrames(2);
}

void WorldTest::MoveTo(Vec2 point, float seconds) {
    // The pointer's last world point is the start of the next move. Each step is turned into a
    // screen point anew, so a camera that moves meanwhile is allowed for. A move of 0.1 seconds
    // takes 6 steps.
    const Vec2 start = std::exchange(_pointer, point);
    const float frames = std::max(1.f, std::round(seconds * 60));
    for (float frame = 1; frame <= frames; ++frame) {
        InputFeed::MoveMouse(Camera::Main()->WorldToScreen(Lerp(start, point, frame / frames)));
        RunFrames();
    }
}

void WorldTest::Release() {
    InputFeed::SetMouseButton(MouseButton::Left, false);
    RunFrames();
}

void WorldTest::Drag(Vec2 from, Vec2 to, float seconds) {
    Press(from);
    MoveTo(to, seconds);
    Release();
}

void WorldTest::ChooseTool(ToolsType type) {
    _services->tools.SetTool(type);
    // The tool and the handler must change together: the flag is true for the default tool and
    // false for any other.
    _services->interaction.SwitchHandler(type == ToolsType::Default);
}

int WorldTest::TimesPlayed(SoundType type) {
    // Only the first effect of that type is asked; a type without one gives 0, the same as one
    // never played.
    for (const Ref<SoundPresenter>& effect : sound->Object().GetComponentsInChildren<SoundPresenter>()) {
        if (effect->Type() == type) return effect->Object().GetComponent<AudioSource>()->PlayCount();
    }
    return 0;
}

void WorldTest::SavePng(const std::string& path, Vec2 center, float size) {
    // The offscreen window is made at the first picture and kept for later ones, so tests that
    // save none don't open it.
    if (!_services->window) {
        _services->window = std::make_unique<Window>(WindowOptions{.width = 1920, .height = 1080, .offscreen = true});
    }
    const auto show = [camera = Camera::Main()](CameraView view) {
        camera->Object().SetPosition(view.position);
        camera->SetOrthographicSize(view.size);
    };
    // The view is kept and put back after the picture, because pointer moves are converted through
    // this same camera.
    const CameraView before = Camera::Main()->View();
    show({center, size});
    _services->window->SavePng(path);
    show(before);
}

}  // namespace sandlark::world
