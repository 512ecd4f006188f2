/*
 * Defines the hand-over between the sandbox's root and its HUD: one struct carries the scene's
 * services in, and an abstract class lets the root reach the few HUD parts it needs back. The
 * types behind the Refs are only forward-declared, so whoever includes this header and calls into
 * a service must include that service's own header as well.
 */
#pragma once

#include "engine/scene/Ref.h"

namespace sandlark {
class Camera;
class Component;
}  // namespace sandlark

namespace sandlark::core {
class ICameraFollow;
class IInput;
class IInputAdActive;
class IInputRoot;
class IProgressService;
class IRayCaster;
class ISaveLoadService;
class IScrollerActive;
class ISoundMaster;
class SceneLoader;
class ScriptableUnlockConditions;
struct GameData;
}  // namespace sandlark::core

namespace sandlark::world {
class IFactory;
class IItemsContainer;
class IObjectInteractionHandler;
class ItemsFatory;
class ToolSystem;
}  // namespace sandlark::world

namespace sandlark::sandbox_screen {

class INotationsWindow;
class IReseizer;
class IRewardHandler;
class IRouletteADRetarder;
class IRouletteRewardHandler;
class IShopRoot;
class ITimeMenu;
class SideBarMenuButton;

/// The scene's services, as the sandbox's root hands them to its HUD.
struct HUDSandboxComponents {
    Ref<core::SceneLoader> SceneLoader;
    // The qualified type matters because the member is itself named Camera, and a plain Camera
    // would change its meaning inside the struct.
    Ref<sandlark::Camera> Camera;
    Ref<core::ICameraFollow> ActionCamera;
    Ref<IReseizer> Reseizer;
    Ref<core::IInput> Input;
    Ref<core::IInputRoot> InputRoot;
    Ref<core::IInputAdActive> IInputAdActive;
    Ref<world::IFactory> Factory;
    Ref<world::ItemsFatory> ItemsFatory;
    Ref<core::IRayCaster> RayCaster;
    Ref<world::IItemsContainer> ItemsContainer;
    Ref<IRewardHandler> RewardHandler;
    Ref<IRouletteRewardHandler> RouletteRewardHandler;
    Ref<world::IObjectInteractionHandler> ObjectHandler;
    Ref<core::ISaveLoadService> SaveLoadService;
    // This and the next field are raw pointers, so the null is spelled out: without it, a struct
    // that was not filled in completely would hold an indeterminate address.
    core::GameData* GameData = nullptr;
    core::ScriptableUnlockConditions* ScriptableUnlockConditions = nullptr;
    Ref<world::ToolSystem> ToolSystem;
    Ref<core::IProgressService> ProgressService;
    Ref<core::ISoundMaster> Sound;
    Ref<core::IScrollerActive> MapScroller;
    /// The tap mini-game, which belongs to a higher layer.
    Ref<Component> BombasticRagdollGame;
    /// The sandbox has none.
    Ref<IShopRoot> ShopRoot;
};

/// The sandbox's HUD, as its root sees it.
class IHUDPresenter {
public:
    virtual ~IHUDPresenter() = default;

    // The struct comes by reference and may be gone after the call, so an implementation has to
    // copy out what it keeps.
    virtual void Construct(const HUDSandboxComponents& components) = 0;

    virtual Ref<INotationsWindow> NotationsWindow() = 0;
    virtual Ref<ITimeMenu> TimeMenu() = 0;
    virtual Ref<IRouletteADRetarder> RouletteADRetarder() = 0;
    virtual Ref<SideBarMenuButton> ItemsSideBar() = 0;
};

}  // namespace sandlark::sandbox_screen
