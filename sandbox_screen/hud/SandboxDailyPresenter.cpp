/*
 * Shows the daily reward calendar in the sandbox once conditions allow, and refreshes the spawn
 * buttons when it is closed. Construct checks the saved records, sets up the calendar and, if the
 * first day is unclaimed, starts ShowLater, which waits for the tutorial, then for a delay, then
 * for the roulette.
 */
#include "sandbox_screen/hud/SandboxDailyPresenter.h"

#include "core/save/ProgressService.h"
#include "core/save/RequireRecord.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "sandbox_screen/ads/RouletteHooks.h"
#include "sandbox_screen/buttons/BlockedButtonPresenter.h"
#include "sandbox_screen/daily_reward/DailyRewardRoot.h"
#include "sandbox_screen/daily_reward/DailyRewardView.h"

namespace sandlark::sandbox_screen {

using namespace core;

void SandboxDailyPresenter::Describe(Fields& fields) {
    FIELDS(_dailyRewardRoot, _dailyRewardView, _ragdollButtonPresenters, _itemsButtonPresenters, _closeButton,
           _gameModeButtons, _showRewardsDelay, _delayInNotShowing);
}

void SandboxDailyPresenter::Construct(Ref<ISaveLoadService> saveLoadService, Ref<IProgressService> progressService,
                                      Ref<ICoroutine> coroutine, Ref<IRouletteADRetarder> rouletteADRetarder) {
    Require(coroutine, "coroutine");
    GameData& record = progressService->GameData();
    RequireRecord(record.DailyRewardData, "DailyRewardData");
    // Points into the live record, so ShowLater notices when the tutorial is completed during its
    // wait.
    _sandboxData = &RequireRecord(record.SandboxData, "SandboxData");
    // Has to be set before the coroutine starts, since ShowLater uses it without a check.
    _rouletteADRetarder = Require(rouletteADRetarder, "rouletteADRetarder");

    _dailyRewardRoot->Construct(saveLoadService, progressService, &_gameModeButtons);
    _closeButton->Clicked.Add(this, &SandboxDailyPresenter::Hide);
    // Read only now: the calendar may have mended its record.
    if (!record.DailyRewardData->DailyRewardItemDataList.at(0).IsClaimed) coroutine->StartCoroutine(ShowLater());
}

void SandboxDailyPresenter::Dispose() {
    _closeButton->Clicked.Remove(this);
    _dailyRewardView->Dispose();
}

void SandboxDailyPresenter::Hide() {
    // A reward claimed in the calendar may have unlocked some of these buttons, so each one looks
    // at its status again.
    for (const auto& button : _ragdollButtonPresenters) button->CheckUnlockStatus();
    for (const auto& button : _itemsButtonPresenters) button->CheckUnlockStatus();
    _isShowed = false;
}

void SandboxDailyPresenter::UpdateDailyRewardData() {
    _dailyRewardRoot->UpdateSaveData();
}

Routine SandboxDailyPresenter::ShowLater() {
    while (!_sandboxData->TutorialDone) co_await NextFrame();
    // The field itself is counted down, from 90 by default, and it drops only by game time that
    // passes after the tutorial is done.
    while (_showRewardsDelay > 0) {
        _showRewardsDelay -= Time::Delta();
        co_await NextFrame();
    }
    while (_rouletteADRetarder->CantShowAD()) co_await Seconds(_delayInNotShowing);
    // Set before the view opens, so IsShowed already answers true while Show runs.
    _isShowed = true;
    _dailyRewardView->Show();
}

}  // namespace sandlark::sandbox_screen
