/*
 * Sets up one day of the calendar as a button and reacts to its press. Construct picks the look
 * and binds the click only for a day that can be claimed. A press shows the day as claimed first
 * and then runs the callback.
 */
#include "sandbox_screen/daily_reward/DailyRewardButton.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace sandlark::sandbox_screen {

void DailyRewardButton::Describe(Fields& fields) {
    FIELDS(_dayIndexText, _defaultSprite, _currentDailySprite, _dailyImage, _claimedImage, _animator);
}

void DailyRewardButton::Construct(bool isInteractable, bool isClaimed, int dayIndex, Action onClickCallback) {
    _claimButton = Object().GetComponent<Button>();
    // Construct runs again whenever the window is rebuilt, so the earlier binding goes first;
    // otherwise one press could run the callback twice.
    _claimButton->Clicked.Remove(this);
    _dayIndexText->SetText(std::to_string(dayIndex + 1));
    ShowState(isInteractable, isClaimed);
    if (!isInteractable) return;

    _onClickCallback = Require(std::move(onClickCallback), "onClickCallback");
    _claimButton->Clicked.Add(this, &DailyRewardButton::OnClicked);
}

void DailyRewardButton::OnDisable() {
    if (_claimButton) _claimButton->Clicked.Remove(this);
}

void DailyRewardButton::OnClicked() {
    // The button stops being interactable before the callback runs, so the same day does not take
    // a second press.
    ShowState(false, true);
    Object().SetLocalScale({1, 1});
    _onClickCallback();
}

void DailyRewardButton::ShowState(bool isClaimable, bool isClaimed) {
    _claimButton->SetInteractable(isClaimable);
    _animator->SetBool(Claimable, isClaimable);
    _dailyImage->SetSprite(isClaimable ? _currentDailySprite : _defaultSprite);
    _claimedImage->SetEnabled(isClaimed);
}

}  // namespace sandlark::sandbox_screen
