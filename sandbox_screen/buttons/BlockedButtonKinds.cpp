/*
 * Carries out the rules by which the kinds of lock open. The base `Construct` calls the virtual
 * `CheckUnlockStatus`, so a kind's own rule already runs there. A timer counts seconds into the
 * saved record, and an ad hands a callback to the reward handler; both end in `OnUnblocked`, which
 * records the name and saves. The daily and roulette kinds instead read the record at each check.
 */
#include "sandbox_screen/buttons/BlockedButtonKinds.h"

#include "core/analytics/AnalyticEvents.h"
#include "core/helpers/ExtentionsCanvases.h"
#include "core/save/ProgressService.h"
#include "core/save/SaveLoadService.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "sandbox_screen/ads/Ads.h"
#include "sandbox_screen/ads/RouletteHooks.h"
#include "sandbox_screen/buttons/BlockedButtonTimer.h"

namespace sandlark::sandbox_screen {

using namespace core;

template <class T>
void TimerBlockedButtonPresenter<T>::Describe(Fields& fields) {
    BlockedButtonPresenter<T>::Describe(fields);
    FIELDS(_blockedTime, _timerText);
}

template <class T>
void TimerBlockedButtonPresenter<T>::Construct(const IBlockedButtonDataProvider& dataProvider) {
    BlockedButtonPresenter<T>::Construct(dataProvider);
    // The base has just gone by the name, and this overrides it. With 300 seconds needed and 120
    // spent, 180 are left and it is locked; with 300 spent, none are left, so it is open and no
    // timer is made.
    SetBlocked(TimeLeft() > 0);
    if (!this->IsBlocked()) return;

    // On an object of its own, so that it counts on while the button's page is closed.
    _blockedButtonTimer = SceneObject::Create("ButtonTimer")->AddComponent<BlockedButtonTimer>();
    _blockedButtonTimer->Interrupted.Add(this, &TimerBlockedButtonPresenter::SaveTimeSpent);
    // The timer is on another object and may outlast the button, so each call first asks whether
    // the button still exists.
    _blockedButtonTimer->StartTimer([self = Ref<TimerBlockedButtonPresenter>(this)] {
        if (self) self->Tick();
    });
}

template <class T>
void TimerBlockedButtonPresenter<T>::CheckUnlockStatus() {
    UnblockableData();
    BlockedButtonPresenter<T>::CheckUnlockStatus();
}

template <class T>
void TimerBlockedButtonPresenter<T>::SetBlocked(bool blocked) {
    BlockedButtonPresenter<T>::SetBlocked(blocked);
    _timerText->Object().SetActive(blocked);
}

/// Adds the entry to the record when there is none. It is looked up each time, as the record may be replaced.
template <class T>
TimerUnlockableData& TimerBlockedButtonPresenter<T>::UnblockableData() {
    auto& timers = this->SandboxData().TimerUnlockableDataList;
    if (!timers) timers.emplace();
    return timers->GetData(this->ContentName(), *this->_saveLoadService);
}

template <class T>
float TimerBlockedButtonPresenter<T>::TimeLeft() {
    return _blockedTime - static_cast<float>(UnblockableData().TimeSpent);
}

template <class T>
void TimerBlockedButtonPresenter<T>::Tick() {
    if (TimeLeft() > 0) {
        // With 1 second left, this call counts it and shows 0; the unlock comes with the next
        // call, a second later. As the first call is made at once, a wait of 300 seconds takes 301
        // calls.
        ++UnblockableData().TimeSpent;
        ExtentionsCanvases::SetShortTimeFormat(_timerText, static_cast<int64_t>(TimeLeft()));
        return;
    }
    _blockedButtonTimer->StopTimer();
    AnalyticEvents::OnTimeGateCharacterOpened(this->ContentName());
    this->OnUnblocked();
}

template <class T>
void TimerBlockedButtonPresenter<T>::SaveTimeSpent() {
    // The button may be disabled before `Construct` has given it the service.
    if (this->_saveLoadService) this->_saveLoadService->Save();
}

template <class T>
void AdsBlockedButtonPresenter<T>::SetChecker(Ref<IADSaveChecker> aDSaveChecker) {
    _aDSaveChecker = Require(aDSaveChecker, "aDSaveChecker");
}

template <class T>
void AdsBlockedButtonPresenter<T>::OnBlockedClicked(Ref<IRewardHandler> rewardHandler) {
    const auto unblock = [self = Ref<AdsBlockedButtonPresenter>(this)] {
        if (self) self->OnUnblocked();
    };
    rewardHandler->ShowRewarded(unblock, {});
    // Marks the request, not the reward: it is sent as soon as `ShowRewarded` returns.
    AnalyticEvents::OnRewardedStarted(this->ContentName());
}

template <class T>
void AdsBlockedButtonPresenter<T>::OnUnblocked() {
    BlockedButtonPresenter<T>::OnUnblocked();
    // The base has already recorded and saved the unlock when the checker hears of it. The checker
    // is optional.
    if (_aDSaveChecker) _aDSaveChecker->UpdateSaveData();
}

template <class T>
void DailyBlockedButtonPresenter<T>::Describe(Fields& fields) {
    BlockedButtonPresenter<T>::Describe(fields);
    FIELDS(_dailyRewardType);
}

template <class T>
void DailyBlockedButtonPresenter<T>::CheckUnlockStatus() {
    const bool claimed = this->_progressService->GameData().DailyRewardData.value().IsClaimedByType(_dailyRewardType);
    // A claimed day also brings the button into view; an unclaimed one locks it but leaves its
    // visibility as it was.
    if (claimed) this->Object().SetActive(true);
    this->SetBlocked(!claimed);
}

template <class T>
void RouletteBlockedButtonPresenter<T>::CheckUnlockStatus() {
    const bool granted = this->SandboxData().IsUnblocked(this->ContentName());
    this->SetBlocked(!granted);
    this->Object().SetActive(granted);
}

template <class T>
void AchievementBlockedButtonPresenter<T>::Describe(Fields& fields) {
    BlockedButtonPresenter<T>::Describe(fields);
    FIELDS(_unlockGameMode);
}

// The member bodies are in this source alone, so a kind for another `T` needs its own line here to
// link.
template class TimerBlockedButtonPresenter<RagdollType>;
template class TimerBlockedButtonPresenter<ItemsType>;
template class AdsBlockedButtonPresenter<RagdollType>;
template class AdsBlockedButtonPresenter<ItemsType>;
template class DailyBlockedButtonPresenter<RagdollType>;
template class DailyBlockedButtonPresenter<ItemsType>;
template class RouletteBlockedButtonPresenter<RagdollType>;
template class RouletteBlockedButtonPresenter<ItemsType>;
template class AchievementBlockedButtonPresenter<RagdollType>;
template class AchievementBlockedButtonPresenter<ItemsType>;

}  // namespace sandlark::sandbox_screen
