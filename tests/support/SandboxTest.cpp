/*
 * Plays the sandbox through its side bar, tiles and action menus. Spawn brings a tile into reach,
 * drags it into the world and finds the result in the items container. Select opens an entity's
 * menu, which PressAction and IsActionOn then need; they throw when none is open.
 */
#include "tests/support/SandboxTest.h"

#include "core/save/GameDataFactory.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollArea.h"
#include "world/placement/ItemsContainer.h"

namespace sandlark {

void SandboxTest::StartSandbox(const std::string& scene) {
    Start("Blank");
    // This marks the tutorial done in the loaded default data, before the scene loads, instead of
    // writing a saved record.
    Resources::LoadAsset<core::ScriptableGameDataFactory>("DefaultGameData")->GameData().SandboxData->TutorialDone =
        true;
    SceneManager::Load(scene);
    game->Wait(0.1f);
}

void SandboxTest::SetSideBarOpen(bool isOpen) {
    // The same button opens and closes the bar, so it is tapped only when the state differs.
    if (Shows("*/Categories") != isOpen) Tap("*/OpenCloseButton");
}

Vec2 SandboxTest::ReachTile(std::string_view name) {
    SetSideBarOpen(true);
    const std::string tile = "*/Pages/*/Content/" + std::string(name);
    const SceneObject& page = Find(tile).GetComponentInParent<ScrollArea>()->Object();
    // Pages and category buttons stand in the same order: the page with sibling index 2 is opened
    // by the third button.
    if (!page.IsActive()) Tap(Find("*/Categories").Children()[page.SiblingIndex()]->Path(), 0.05f);
    return game->Reach(tile);
}

Ref<core::Entity> SandboxTest::Spawn(std::string_view name, Vec2 point, float settleSeconds) {
    const size_t before = Placed().size();
    Drag(ReachTile(name), OnScreen(point), 0.1f);
    // Only a grown count proves that the drag placed something; the newest entity is last. It is
    // fetched before the settling wait.
    const Ref<core::Entity> made = Placed().size() > before ? Placed().back().As<core::Entity>() : nullptr;
    game->Wait(settleSeconds);
    return made;
}

Vec2 SandboxTest::GripOf(Ref<core::Entity> entity) {
    return OnScreen((entity->MovingPart() ? *entity->MovingPart() : entity->Object()).Position());
}

void SandboxTest::Select(Ref<core::Entity> entity) {
    TapAt(GripOf(entity));
    game->Wait(0.35f);
}

Ref<SceneObject> SandboxTest::OpenActionMenu() {
    for (const auto& menu : Find("*/ActionMenus").Children()) {
        // The menus are all children of one object, and the open one is known by its group being
        // interactable.
        if (menu->GetComponent<CanvasGroup>()->Interactable()) return menu.get();
    }
    return {};
}

void SandboxTest::PressAction(std::string_view button, float settleSeconds) {
    Tap(PathOfAction(button), settleSeconds);
}

bool SandboxTest::IsActionOn(std::string_view button) {
    // A button's toggle is read from its image: any tint but white counts as on.
    return Find<Image>(PathOfAction(button))->Tint() != Color::White();
}

std::vector<Ref<core::IEntity>> SandboxTest::Placed() {
    return Find<world::IItemsContainer>("@ItemsContainer")->Entities();
}

std::string SandboxTest::PathOfAction(std::string_view button) {
    const Ref<SceneObject> menu = OpenActionMenu();
    if (!menu) throw std::runtime_error("no action menu is open");
    return menu->Path() + "/*/" + std::string(button);
}

}  // namespace sandlark
