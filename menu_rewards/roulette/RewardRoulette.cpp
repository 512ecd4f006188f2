/*
 * Runs the roulette window from its opening to the claim of a prize. GenerateRoulette dresses the
 * cells, draws the prize and hands the spin system a stopping place and ClaimReward as its
 * callback, so the outcome is settled before the wheel button is pressed. The timer's two
 * callbacks switch between the cooldown, with its skip button, and a pulsing open button with the
 * wheel button shown. Construct has to come first, since it sets the pointers and handlers that
 * the rest relies on.
 */
#include "menu_rewards/roulette/RewardRoulette.h"

#include "core/analytics/AnalyticEvents.h"
#include "core/helpers/ExtentionsCanvases.h"
#include "core/raycast/RayCaster.h"
#include "core/save/GameData.h"
#include "core/save/SaveLoadService.h"
#include "core/scenes/SceneLoader.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "menu_rewards/roulette/RewardView.h"
#include "menu_rewards/roulette/RouletteTimers.h"
#include "menu_rewards/tap_game/BombasticRagdollGame.h"

namespace sandlark::menu_rewards {

using namespace core;
using namespace sandbox_screen;

RewardRoulette::RewardRoulette() = default;
RewardRoulette::~RewardRoulette() = default;

void RewardRoulette::Describe(Fields& fields) {
    FIELDS(_openButton, _closeButton, _wheelButton, SandboxButtonButton, _canvasGroup, _switchText, _continueText);
    FIELDS(_gameMode, _timeSkipButton, _rouletteSpinSystem, RouletteData, _rewardViews, _rewardRouletteTimer);
    FIELDS(_hudBombasticRagdollsPresenter, _hidedHudList, _scaleValue, _scaletime, _onIdle);
}

void RewardRoulette::Construct(GameData* gameData, Ref<ISaveLoadService> saveLoadService,
                               Ref<IRouletteRewardHandler> rewardHandler, Ref<SceneLoader> sceneLoader,
                               Ref<CanvasGroup> loadWindow,
                               Ref<menu_rewards::BombasticRagdollGame> bombasticRagdollGame, Ref<IRayCaster> rayCaster,
                               Ref<IShopPurchase> shopPurchase) {
    _sceneLoader = Require(sceneLoader, "sceneLoader");
    _loadWindow = Require(loadWindow, "loadWindow");
    if (!gameData || !gameData->SandboxData) throw ArgumentError("SandboxData");
    _gameData = gameData;
    _sandboxData = &*gameData->SandboxData;
    BombasticRagdollGame = Require(bombasticRagdollGame, "bombasticRagdollGame");
    Require(shopPurchase, "shopPurchase");

    // Owned rewards must leave the buckets before GenerateRoulette draws one, or the player could
    // win what is already unlocked.
    RouletteData->CheckReceivedRewards(_sandboxData);
    _rewardRouletteTimer->Construct(
        RouletteData.get(), [this] { TimerStartAction(); }, [this] { TimerCompletionAction(); }, this);
    // Each cell records its place now, because GenerateRoulette leads to a reset that sends the
    // cells back to that place.
    for (const Ref<RewardView>& cell : _rewardViews) cell->Construct();
    _rouletteSpinSystem.Construct(this, &_rewardViews, _sandboxData, saveLoadService, rewardHandler, RouletteData.get(),
                                  _hudBombasticRagdollsPresenter.BombasticScore(), BombasticRagdollGame,
                                  _timeSkipButton);
    // Needs the timer and the spin system set up: it resets the reel, and with no reward left it
    // also switches the cooldown off.
    GenerateRoulette();
    _hudBombasticRagdollsPresenter.Construct(this, gameData);
    BombasticRagdollGame->Construct(rayCaster, Camera::Main(), _hudBombasticRagdollsPresenter, _hidedHudList);
    // Taps still count for a moment after the reward has been saved.
    BombasticRagdollGame->Completed.Add(this, [saveLoadService] { saveLoadService->Save(); });
    _timeSkipButton.Construct(shopPurchase, RouletteData.get(), this, [this] { UpdateScore(); });

    _openButton->Clicked.Add(this, &RewardRoulette::OpenRouletteView);
    _closeButton->Clicked.Add(this, &RewardRoulette::CloseRouletteView);
    SandboxButtonButton->Clicked.Add(this, &RewardRoulette::OpenSandbox);
    _wheelButton->Clicked.Add(this, &RewardRoulette::WheelRoulette);
    RunIdleCommands();
}

void RewardRoulette::Dispose() {
    _rouletteSpinSystem.Dispose();
    _rewardRouletteTimer->Dispose();
    for (const Ref<Button>& button : {_openButton, _closeButton, SandboxButtonButton, _wheelButton}) {
        button->Clicked.Remove(this);
    }
    _timeSkipButton.Dispose();
    if (BombasticRagdollGame) BombasticRagdollGame->Completed.Remove(this);
}

// The prize already drawn may be among those just dropped, so a new one has to be drawn at once.
void RewardRoulette::UpdateSaveData() {
    RouletteData->CheckReceivedRewards(_sandboxData);
    GenerateRoulette();
}

bool RewardRoulette::ReadyToSpin() const {
    return _rewardRouletteTimer->CanSpin();
}

void RewardRoulette::OpenRouletteView() {
    _cantShowAD = true;
    if (_rouletteSpinSystem.Spinned()) GenerateRoulette();
    _rewardTaked = false;
    // The shop may have been visited since.
    UpdateScore();
    _timeSkipButton.UpdateButtonInteractable();
    ExtentionsCanvases::EnableGroup(_canvasGroup);
    AnalyticEvents::OnRouletteOpen();
}

void RewardRoulette::CloseRouletteView() {
    SandboxButtonButton->Object().SetActive(false);
    // After a claim the reel is dressed anew as part of closing; otherwise it is left as it is,
    // and the next opening replaces it if it was spun.
    if (_rewardTaked) {
        ExtentionsCanvases::DisableGroupInteractPastWithAction(_canvasGroup, [this] { GenerateRoulette(); });
    } else {
        ExtentionsCanvases::DisableGroup(_canvasGroup);
    }
    if (_rewardTaked || !_rouletteSpinSystem.Spinned()) AnalyticEvents::OnRouletteClose();
    // Cleared before the idle commands run, so a command that asks CantShowAD gets false.
    _cantShowAD = false;
    RunIdleCommands();
}

void RewardRoulette::WheelRoulette() {
    _rouletteSpinSystem.WheelRoulette();
    // Hidden so that a second press cannot start another spin over this one; TimerCompletionAction
    // brings it back.
    _wheelButton->Object().SetActive(false);
}

// Runs as the spin's completion action, after the prize has been unlocked and saved. It throws if
// no prize was drawn, and draws no new one itself, so the reel stays as it stopped.
void RewardRoulette::ClaimReward() {
    RouletteData->DeleteClaimedReward(_rouletteRewardType.value());
    _rewardTaked = true;
    const bool isInSandbox = _gameMode == GameMode::Sandbox_mode;
    _switchText->Object().SetActive(!isInSandbox);
    _continueText->Object().SetActive(isInSandbox);
    SandboxButtonButton->Object().SetActive(true);
}

void RewardRoulette::OpenSandbox() {
    _sceneLoader->Load(Scenes::Sandbox, [this] { ExtentionsCanvases::EnableGroup(_loadWindow); });
    SandboxButtonButton->Object().SetActive(false);
}

void RewardRoulette::GenerateRoulette() {
    _switchText->Object().SetActive(false);
    _continueText->Object().SetActive(false);
    // The filling comes from the whole list, owned rewards included, and may repeat. It has to
    // precede DetermineReward, which puts the prize over one of these cells.
    for (const Ref<RewardView>& cell : _rewardViews) cell->SetSprite(Random::Pick(RouletteData->AllRouletteRewards()));
    DetermineReward();
}

void RewardRoulette::DetermineReward() {
    _rouletteRewardType = RouletteData->DetermineReward();
    if (!_rouletteRewardType) {
        _rouletteSpinSystem.DeactivateSpin();
        _wheelButton->Object().SetActive(false);
        TimerStartAction();
        return;
    }
    const int cell = Random::Range(0, static_cast<int>(_rewardViews.size()));
    _rewardViews[cell]->SetSprite(*_rouletteRewardType);
    DetermineFinalPosition(cell, _rouletteRewardType->FullRevolutionsCount());
    _rouletteSpinSystem.SetParametres(
        {_finalPosition, _rewardCenterPosition, *_rouletteRewardType, [this] { ClaimReward(); }});
}

// The stop is counted in pitches of 300 from x 0. With 8 cells, cell 1 and 3 revolutions it is 1 -
// 3 + 24 = 22, which gives a centre of -6600 and an end between -6725 and -6475. With 1 revolution
// it is -2 + 8 = 6, a centre of -1800; the added round keeps the stop to the left.
void RewardRoulette::DetermineFinalPosition(int cell, int fullRevolutionsCount) {
    const int cellCount = static_cast<int>(_rewardViews.size());
    int stopPoint = cell - PointerCell;
    if (fullRevolutionsCount > 1) {
        stopPoint += fullRevolutionsCount * cellCount;
    } else if (stopPoint <= 0) {
        stopPoint += cellCount;
    }
    _rewardCenterPosition = -static_cast<float>(stopPoint) * RewardView::Pitch;
    // Half a width to either side keeps the stop on the prize's own cell, out of the gap of 50.
    _finalPosition = _rewardCenterPosition + Random::Range(-RewardView::Width / 2, RewardView::Width / 2);
}

void RewardRoulette::TimerStartAction() {
    StopPulse();
    SetCooldownActive(CanTakeReward());
}

void RewardRoulette::TimerCompletionAction() {
    StopPulse();
    SetCooldownActive(false);
    // With nothing left to win, neither the wheel button nor the pulse comes back.
    if (!CanTakeReward()) return;
    _wheelButton->Object().SetActive(true);
    _pulse = Tweens::Scale(_openButton->Object(), {_scaleValue, _scaleValue}, _scaletime)
                 .SetLoops(Tween::Endless, LoopType::Yoyo);
}

void RewardRoulette::SetCooldownActive(bool active) {
    _timeSkipButton.SetActive(active);
    _rewardRouletteTimer->SetActive(active);
}

void RewardRoulette::StopPulse() {
    _pulse.Kill();
    // A pulse can be killed midway, say at 1.05, so the button's size is set back by hand.
    _openButton->Object().SetLocalScale({1, 1});
}

void RewardRoulette::UpdateScore() {
    _hudBombasticRagdollsPresenter.UpdateScore(_gameData);
}

void RewardRoulette::RunIdleCommands() {
    for (const Command& command : _onIdle) command.Run();
}

}  // namespace sandlark::menu_rewards
