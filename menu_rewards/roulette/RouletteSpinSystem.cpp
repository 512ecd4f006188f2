/*
 * Moves the reel to a stop chosen beforehand and then offers the prize. SetParametres has to come
 * before WheelRoulette, whose coroutine eases the reel to the final position, carries cells from
 * its left end to its right, and lets Align centre the prize and show the claim and buy buttons.
 * Claiming leads through the tap game and a rewarded ad, buying through the score; both end in
 * CollectReward, which unlocks, saves and calls back to the window.
 */
#include "menu_rewards/roulette/RouletteSpinSystem.h"

#include "core/analytics/AnalyticEvents.h"
#include "core/helpers/ExtentionsCanvases.h"
#include "core/save/SandboxData.h"
#include "core/save/SaveLoadService.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "menu_rewards/roulette/RewardView.h"
#include "menu_rewards/roulette/TimeSkipButton.h"
#include "menu_rewards/tap_game/BombasticRagdollGame.h"
#include "menu_rewards/tap_game/BombasticRagdollsScore.h"
#include "sandbox_screen/ads/Ads.h"

namespace sandlark::menu_rewards {

using namespace core;
using namespace sandbox_screen;

void RouletteSpinSystem::Describe(Fields& fields) {
    FIELDS(_closeButtonView, _whellRect, _allRewardsClaimedText, _claimButton, _buyButton, _effects);
    FIELDS(_alignDelay, _alignSpeed, _accelerationCoefficient, _brakingCoefficient, _coefficientRotationIncrease);
    FIELDS(_startPosition, _rewardMovementThreshold);
}

void RouletteSpinSystem::Construct(Ref<ICoroutine> coroutine, const std::vector<Ref<RewardView>>* rewardViews,
                                   SandboxData* sandboxData, Ref<ISaveLoadService> saveLoadService,
                                   Ref<IRouletteRewardHandler> rewardHandler, RouletteData* rouletteData,
                                   Ref<IBombasticScore> bombasticScore, Ref<BombasticRagdollGame> bombasticRagdollGame,
                                   Ref<ITimeSkipButton> timeSkipButton) {
    _coroutine = Require(coroutine, "coroutine");
    _rewardViews = Require(rewardViews, "rewardViews");
    _sandboxData = &Require(sandboxData, "sandboxData");
    _saveLoadService = Require(saveLoadService, "saveLoadService");
    _rewardHandler = Require(rewardHandler, "rewardHandler");
    _rouletteData = &Require(rouletteData, "rouletteData");
    _bombasticScore = Require(bombasticScore, "bombasticScore");
    _bombasticRagdollGame = Require(bombasticRagdollGame, "bombasticRagdollGame");
    _skipButton = Require(timeSkipButton, "timeSkipButton");
    _claimButton->Clicked.Add(this, &RouletteSpinSystem::ClaimReward);
    _buyButton->Clicked.Add(this, &RouletteSpinSystem::BuyReward);
}

void RouletteSpinSystem::Dispose() {
    _claimButton->Clicked.Remove(this);
    _buyButton->Clicked.Remove(this);
}

void RouletteSpinSystem::SetParametres(SpinParametres spinParametres) {
    _spinParametres = std::move(spinParametres);
    Reset(false);
}

void RouletteSpinSystem::DeactivateSpin() {
    _skipButton->SetActive(false);
    Reset(true);
}

void RouletteSpinSystem::Reset(bool isAllClaimed) {
    SetOfferActive(false);
    _allRewardsClaimedText->Object().SetActive(isAllClaimed);
    ResetPositions();
    _effects.Rest();
}

// Recycling has moved the cells, so their places, the reel, the threshold and the index must go
// back together. The list has to be non-empty and run from left to right, since the first cell is
// recycled first and the last marks the right end.
void RouletteSpinSystem::ResetPositions() {
    for (const Ref<RewardView>& cell : _rewardViews) cell->ResetPosition();
    SetReelX(_startPosition);
    _actualRewardMovementThreshold = _rewardMovementThreshold;
    _rewardIndex = 0;
    _lastRewardView = _rewardViews.back();
}

void RouletteSpinSystem::WheelRoulette() {
    _coroutine->StartCoroutine(Spin());
}

Routine RouletteSpinSystem::Spin() {
    // The window must not be closed while the reel runs; Align enables this group again.
    ExtentionsCanvases::DisableGroupImmieditely(_closeButtonView);
    _effects.Spin();
    _currentLerpRotationTime = 0;
    for (float fraction = 0; fraction < 1;) {
        co_await NextFrame();
        // Frames spent in the background add no time, so the spin waits where it was.
        if (_inBackground) continue;
        _currentLerpRotationTime += Time::RealDelta();
        fraction = EasedFraction();
        SetReelX(Lerp(_startPosition, _spinParametres.FinalPosition, fraction));
        RecycleCell();
    }
    co_await Align();
}

// A quintic curve, held between 0 and 1. With coefficients of 10 for the increase, 6 for
// acceleration and 15 for braking, t = 0.5 gives 0.125 * (10 + 0.5 * (3 - 15)) = 0.5, and t = 1
// gives 1. Spin ends only when this reaches 1, so the coefficients must take it there.
float RouletteSpinSystem::EasedFraction() const {
    const float t = _currentLerpRotationTime / _spinParametres.MaxLerpRotationTime();
    return Clamp01(t * t * t *
                   (_coefficientRotationIncrease + t * (_accelerationCoefficient * t - _brakingCoefficient)));
}

void RouletteSpinSystem::SetReelX(float x) {
    _whellRect->SetLocalPosition({x, _whellRect->LocalPosition().y});
}

// Each call moves at most one cell. If the threshold is -300 and x reaches -310, the leftmost cell
// goes one pitch beyond the last and the threshold falls to -600, ready for the next.
void RouletteSpinSystem::RecycleCell() {
    if (_whellRect->LocalPosition().x >= _actualRewardMovementThreshold) return;
    _actualRewardMovementThreshold -= RewardView::Pitch;
    SceneObject& cell = _rewardViews[_rewardIndex]->Object();
    cell.SetLocalPosition({_lastRewardView->Object().LocalPosition().x + RewardView::Pitch, cell.LocalPosition().y});
    _lastRewardView = _rewardViews[_rewardIndex];
    _rewardIndex = (_rewardIndex + 1) % _rewardViews.size();
    _effects.Tick();
}

Routine RouletteSpinSystem::Align() {
    co_await RealSeconds(_alignDelay);
    const float centre = _spinParametres.RewardCenterPosition;
    // The exact comparison relies on MoveTowards returning the centre itself once it is within one
    // step.
    for (float x = _whellRect->LocalPosition().x; x != centre;) {
        x = MoveTowards(x, centre, _alignSpeed * Time::RealDelta());
        SetReelX(x);
        co_await NextFrame();
    }
    ExtentionsCanvases::EnableGroup(_closeButtonView, 0);
    SetOfferActive(true);
    _buyButton->SetInteractable(_bombasticScore->TryBuy());
    // The cooldown is set to its full 180 seconds at the stop, whether or not the prize is then
    // taken.
    _rouletteData->ResetRouletteTimer();
    _spinned = true;
    _effects.Present(_spinParametres.RouletteRewardType);
}

void RouletteSpinSystem::SetOfferActive(bool active) {
    _claimButton->Object().SetActive(active);
    _buyButton->Object().SetActive(active);
}

void RouletteSpinSystem::ClaimReward() {
    if (_rewardHandler->CheckADBlock()) return;
    _buyed = false;
    const Ref<RouletteSpinSystem> self = this;
    const auto askForReward = [self] {
        self->_rewardHandler->ShowRewarded([self] { self->CollectReward(); },
                                           [self] { self->ActionWhenClosingReward(); });
    };
    _bombasticRagdollGame->LaunchBombasticGame(askForReward, 0);
}

void RouletteSpinSystem::BuyReward() {
    // The button's state dates from the reel's stop, so the score is asked again before paying.
    if (!_bombasticScore->TryBuy()) return;
    _bombasticScore->Buy();
    AnalyticEvents::OnRouletteRewardTakedForCurrency();
    _buyed = true;
    CollectReward();
}

// Unlocking precedes the save so that the save holds the prize; only then is the window told to
// drop it from the buckets.
void RouletteSpinSystem::CollectReward() {
    _sandboxData->Unblock(_spinParametres.RouletteRewardType.Name());
    SetOfferActive(false);
    _saveLoadService->Save();
    _spinParametres.CompletionAction();
    if (!_buyed) AnalyticEvents::OnRouletteRewardTaked();
    _effects.Celebrate();
}

void RouletteSpinSystem::ActionWhenClosingReward() {
    // An unlocked prize has been collected, so nothing is undone; otherwise the score is rolled
    // back and the save records that.
    if (_sandboxData->IsUnblocked(_spinParametres.RouletteRewardType.Name())) return;
    _bombasticScore->RollBackTheReward();
    _saveLoadService->Save();
}

}  // namespace sandlark::menu_rewards
