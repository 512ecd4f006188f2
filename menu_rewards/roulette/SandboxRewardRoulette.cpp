/*
 * Lays the roulette over a running sandbox by wrapping the steps of RewardRoulette. Opening the
 * reel or a free run of the tap game first covers the sandbox, and closing either one uncovers it.
 * The overrides do the sandbox's part and then pass control to the base class, which does the
 * rest. The reminder for the roulette is started here too, at construction and again at each close
 * that leaves a reward to take.
 */
#include "menu_rewards/roulette/SandboxRewardRoulette.h"

#include "core/camera/CameraFollow.h"
#include "core/helpers/ExtentionsCanvases.h"
#include "core/input/InputRoot.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "menu_rewards/tap_game/BombasticRagdollGame.h"
#include "sandbox_screen/buttons/UnlockableSandboxItems.h"
#include "sandbox_screen/hud/TimeMenu.h"

namespace sandlark::menu_rewards {

using namespace core;
using namespace sandbox_screen;

void SandboxRewardRoulette::Describe(Fields& fields) {
    RewardRoulette::Describe(fields);
    FIELDS(_sandboxRouletteHint, _hudList);
}

void SandboxRewardRoulette::Construct(GameData* gameData, Ref<ISaveLoadService> saveLoadService,
                                      Ref<IRouletteRewardHandler> rewardHandler, Ref<SceneLoader> sceneLoader,
                                      Ref<CanvasGroup> loadWindow,
                                      Ref<menu_rewards::BombasticRagdollGame> bombasticRagdollGame,
                                      Ref<IRayCaster> rayCaster, Ref<IRouletteItemsChecker> unlockableSandboxItems,
                                      Ref<ICameraFollow> cameraFollow, Ref<IInputAdActive> inputAdActive,
                                      Ref<IRouletteTimeSettings> rouletteTimeSettings, Action adjustScrollRect,
                                      Ref<IShopPurchase> shopPurchase) {
    RewardRoulette::Construct(gameData, saveLoadService, rewardHandler, sceneLoader, loadWindow, bombasticRagdollGame,
                              rayCaster, shopPurchase);
    _rouletteItemsChecker = Require(unlockableSandboxItems, "unlockableSandboxItems");
    _cameraFollow = Require(cameraFollow, "cameraFollow");
    _inputAdActive = Require(inputAdActive, "inputAdActive");
    _rouletteTimeSettings = Require(rouletteTimeSettings, "rouletteTimeSettings");
    _adjustScrollRect = Require(std::move(adjustScrollRect), "adjustScrollRect");
    // The hint takes this object as its coroutine runner and reads the cooldown once, as the delay
    // before its first reminder.
    if (CanTakeReward()) _sandboxRouletteHint.Construct(this, RouletteData.get());
}

// Goes past the reel straight to the tap game, so the canvas group is enabled here and not by
// OpenRouletteView.
void SandboxRewardRoulette::ShowMiniGame(float miniGameTime) {
    CoverSandbox();
    _cameraFollow->DislocateToMiniGame();
    ExtentionsCanvases::EnableGroup(_canvasGroup);
    BombasticRagdollGame->LaunchBombasticGameBeforeAds(miniGameTime);
}

void SandboxRewardRoulette::HideMiniGame() {
    UncoverSandbox();
    ExtentionsCanvases::DisableGroup(_canvasGroup);
}

void SandboxRewardRoulette::OpenRouletteView() {
    CoverSandbox();
    RewardRoulette::OpenRouletteView();
}

void SandboxRewardRoulette::CloseRouletteView() {
    UncoverSandbox();
    // Starts the full delay again, so the time the window was open does not count towards the next
    // reminder.
    if (CanTakeReward()) _sandboxRouletteHint.StartWaitingHint();
    RewardRoulette::CloseRouletteView();
}

void SandboxRewardRoulette::WheelRoulette() {
    _rouletteTimeSettings->TryGetNormalTimeScale();
    // The camera moves when the spin starts and not when the window opens. UncoverSandbox brings
    // it back.
    _cameraFollow->DislocateToMiniGame();
    RewardRoulette::WheelRoulette();
}

void SandboxRewardRoulette::ClaimReward() {
    _rouletteItemsChecker->UpdateButtons();
    RewardRoulette::ClaimReward();
}

// Needs a later UncoverSandbox to give the pointer and the HUD back.
void SandboxRewardRoulette::CoverSandbox() {
    _inputAdActive->ChangeEnteringPossibility(true);
    _activeHudList.Hide(_hudList, 0);
}

void SandboxRewardRoulette::UncoverSandbox() {
    // CoverSandbox does not move the camera; ShowMiniGame and WheelRoulette do. The reset is made
    // on every close, also when the window was opened and closed without a spin.
    _cameraFollow->ResetCameraToOriginal();
    _activeHudList.Restore();
    _inputAdActive->ChangeEnteringPossibility(false);
}

}  // namespace sandlark::menu_rewards
