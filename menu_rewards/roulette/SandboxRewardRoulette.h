/*
 * Declares the roulette that shares the screen with a live sandbox. It extends RewardRoulette and
 * answers to two sandbox interfaces, so the sandbox can hold it without knowing the reel. Its
 * overrides borrow the HUD, pointer and camera through the services given to Construct, which
 * therefore has to run before any of them.
 */
#pragma once

#include "menu_rewards/roulette/RewardRoulette.h"
#include "menu_rewards/roulette/SandboxRouletteHint.h"
#include "sandbox_screen/windows/CoveredGroups.h"

namespace sandlark::core {
class ICameraFollow;
class IInputAdActive;
}  // namespace sandlark::core

namespace sandlark::sandbox_screen {
class IRouletteItemsChecker;
class IRouletteTimeSettings;
}  // namespace sandlark::sandbox_screen

namespace sandlark::menu_rewards {

/// The roulette over the running sandbox, whose HUD, pointer and camera it takes while it is open. The sandbox
/// carries it and does not construct it.
class SandboxRewardRoulette final : public RewardRoulette,
                                    public sandbox_screen::IADSaveChecker,
                                    public sandbox_screen::ISandboxRewardRoulette {
public:
    void Describe(Fields& fields) override;

    void Construct(core::GameData* gameData, Ref<core::ISaveLoadService> saveLoadService,
                   Ref<sandbox_screen::IRouletteRewardHandler> rewardHandler, Ref<core::SceneLoader> sceneLoader,
                   Ref<CanvasGroup> loadWindow, Ref<menu_rewards::BombasticRagdollGame> bombasticRagdollGame,
                   Ref<core::IRayCaster> rayCaster, Ref<sandbox_screen::IRouletteItemsChecker> unlockableSandboxItems,
                   Ref<core::ICameraFollow> cameraFollow, Ref<core::IInputAdActive> inputAdActive,
                   Ref<sandbox_screen::IRouletteTimeSettings> rouletteTimeSettings, Action adjustScrollRect,
                   Ref<sandbox_screen::IShopPurchase> shopPurchase);

    // Forwards to the base class, so that a call through an interface reaches the same code.
    void UpdateSaveData() override { RewardRoulette::UpdateSaveData(); }

    /// A run of the tap game without a reward.
    void ShowMiniGame(float miniGameTime);
    void HideMiniGame() override;

private:
    // These overrides are private: they are reached by a virtual call through a base, not by name
    // on this type.
    void OpenRouletteView() override;
    void CloseRouletteView() override;
    void WheelRoulette() override;
    void ClaimReward() override;
    // Here the sandbox is already running beneath, so going to it means no more than closing the
    // window.
    void OpenSandbox() override { CloseRouletteView(); }

    void CoverSandbox();
    void UncoverSandbox();

    SandboxRouletteHint _sandboxRouletteHint;
    // The HUD groups to hide while the sandbox is covered, filled in through Describe.
    std::vector<Ref<CanvasGroup>> _hudList;

    // Restore takes no list, so this object has to live from the Hide in CoverSandbox to the
    // matching Restore.
    sandbox_screen::CoveredGroups _activeHudList;
    Ref<sandbox_screen::IRouletteItemsChecker> _rouletteItemsChecker;
    Ref<core::ICameraFollow> _cameraFollow;
    Ref<core::IInputAdActive> _inputAdActive;
    Ref<sandbox_screen::IRouletteTimeSettings> _rouletteTimeSettings;
    Action _adjustScrollRect;
};

}  // namespace sandlark::menu_rewards
