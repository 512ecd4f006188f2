#pragma once

#include "core/entities/ContentTypes.h"
#include "core/entities/Entity.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EventModeTest.h"

namespace sandlark {

/// Plays the sandbox screen, or another with its tools, through real input. Things are named as in the catalogue,
/// and points are in the world. At 1920x1080 the sandbox's HUD leaves x from -3 to 2 free above the ground, and to 6
/// below y = -2.
class SandboxTest : public EventModeTest {
protected:
    static constexpr float GroundY = -3.5f;

    /// Starts the sandbox, or a scene that extends it, for a player who is done with the tutorial.
    void StartSandbox(const std::string& scene = "Sandbox");

    void SetSideBarOpen(bool isOpen);
    /// Opens the page with that thing's tile, scrolls to the tile and gives its screen point.
    Vec2 ReachTile(std::string_view name);
    /// Drags the thing out of its tile and lets go. None when nothing came of it.
    Ref<core::Entity> Spawn(std::string_view name, Vec2 point, float settleSeconds = 0);
    /// The screen point at which to take hold of it: a ragdoll's hip, or else its middle.
    static Vec2 GripOf(Ref<core::Entity> entity);
    /// Taps it, which opens its action menu.
    void Select(Ref<core::Entity> entity);

    /// The open action menu, or none.
    Ref<SceneObject> OpenActionMenu();
    /// Taps a button of the open action menu: "Freeze", "Active", "CleanOnce"...
    void PressAction(std::string_view button, float settleSeconds = 0.1f);
    /// Whether that button of the open action menu shows its toggle on.
    bool IsActionOn(std::string_view button);

    /// All that has been placed, oldest first.
    std::vector<Ref<core::IEntity>> Placed();

private:
    std::string PathOfAction(std::string_view button);
};

}  // namespace sandlark
