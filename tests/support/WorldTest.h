#pragma once

#include "core/entities/Actions.h"
#include "core/entities/ContentTypes.h"
#include "core/entities/Entity.h"
#include "core/sound/SoundMaster.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineTest.h"
#include "world/placement/ItemsContainer.h"
#include "world/placement/ItemsFatory.h"

namespace sandlark::world {

/// The canyon with its camera, sound, catalogue and mouse, but no interface. Points are in the world.
class WorldTest : public EngineTest {
protected:
    static constexpr float GroundY = -3.5f;

    WorldTest();
    ~WorldTest() override;

    /// Creates a thing and brings it to life.
    Ref<core::Entity> Place(core::ItemsType type, Vec2 position, bool isFliped = false);
    Ref<core::Entity> Place(core::RagdollType type, Vec2 position, bool isFliped = false);
    /// As its action menu would.
    static void Act(Ref<core::Entity> entity, core::Actions action, float radius = 5);
    static RigidBody& BodyOf(Ref<core::Entity> entity) { return *entity->Object().GetComponent<RigidBody>(); }

    /// A ragdoll on the ground.
    Ref<core::Entity> Stand(float x, bool facesLeft = false, core::RagdollType type = core::RagdollType::Default);
    /// By its path in the rig: "Chest", "FrontArm/Hand".
    static SceneObject& Limb(Ref<core::Entity> ragdoll, const std::string& path);
    static bool IsDead(Ref<core::Entity> ragdoll);
    /// Gives whether it came true in time.
    bool RunUntil(const std::function<bool()>& condition, float seconds);

    /// The mouse; each takes a frame at least.
    void Press(Vec2 point);
    void MoveTo(Vec2 point, float seconds = 0);
    void Release();
    void Drag(Vec2 from, Vec2 to, float seconds = 0.5f);
    /// Chooses what the mouse draws; with `Default` it drags.
    void ChooseTool(core::ToolsType type);

    int TimesPlayed(core::SoundType type);
    /// For looking at a test while writing it: saves a view, `size` being half its height.
    void SavePng(const std::string& path, Vec2 center, float size);

    Ref<ItemsContainer> container;
    Ref<IFactory> factory;
    Ref<core::SoundMaster> sound;

private:
    struct Services;

    std::unique_ptr<Services> _services;
    Vec2 _pointer;
};

}  // namespace sandlark::world
