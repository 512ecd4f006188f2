/*
 * Counts the gates of a run, keeps the best score in the saved record and reports score
 * milestones. OnStarted zeroes the count, IncreaseScore carries each point to the record, the
 * unlocks, the label and the analytics in that order, and OnFinished fills the game-over texts.
 * OnContinue brings the label back without resetting the count. The analytics object holds a
 * pointer into the record's milestone list, so that list must outlive it and stay in place.
 */
#include "arcade_modes/flappy/FlappyPointHandler.h"

#include "core/analytics/AnalyticEvents.h"
#include "core/helpers/ExtentionsCanvases.h"
#include "core/save/ProgressService.h"
#include "core/save/SaveLoadService.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "sandbox_screen/unlocks/UnlockConditionsSystem.h"

namespace sandlark::arcade_modes::flappy {

using core::ExtentionsCanvases;

FlappyPointsAnalytics::FlappyPointsAnalytics(Ref<core::ISaveLoadService> saveLoadService,
                                             core::FlappyPointsList* flappyPointsList, int maxReached)
    : _flappyPointsList(flappyPointsList), _saveLoadService(Require(saveLoadService, "saveLoadService")) {
    // The pointer then aims at this object's own member, which is why the class cannot be copied.
    if (!_flappyPointsList) _flappyPointsList = &_defaultList.emplace();
    _currentData = GetCurrentData(maxReached);
}

void FlappyPointsAnalytics::TrySendEvents(int pointsValue) {
    // Equality is enough because the score grows by one at a time. With milestones 10 and 25 and a
    // best of 12, 10 is passed over, 25 is reported when the score is 25, and the search goes on
    // above 25. A later run in the same visit does not report 25 again, as _currentData has moved
    // on.
    if (!_currentData || pointsValue != _currentData->PointsValue) return;
    core::AnalyticEvents::OnFlappyPointsReached(_currentData->PointsString);
    _currentData = GetCurrentData(pointsValue);
    _saveLoadService->Save();
}

// Takes the first match in list order, not the smallest, so the list has to ascend: with 50 before
// 25 and a best of 0, 50 is chosen and 25 is never reported.
core::FlappyPointData* FlappyPointsAnalytics::GetCurrentData(int maxReached) const {
    for (core::FlappyPointData& milestone : _flappyPointsList->FlappyPointDataList) {
        if (!milestone.IsReached && milestone.PointsValue > maxReached) return &milestone;
    }
    return nullptr;
}

void FlappyPointHandler::Describe(Fields& fields) {
    FIELDS(_textScore, _textReachedScore, _textBestReachedScore, _textBestScore, _scoreGroup);
}

void FlappyPointHandler::Construct(Ref<core::IProgressService> progressService,
                                   Ref<core::ISaveLoadService> saveLoadService,
                                   Ref<sandbox_screen::IRagdollUnlocker> ragdollUnlocker) {
    _progressService = Require(progressService, "progressService");
    _saveLoadService = Require(saveLoadService, "saveLoadService");
    _ragdollUnlocker = Require(ragdollUnlocker, "ragdollUnlocker");
    core::FlappyData& data = FlappyData();
    _flappyPointsAnalytics.emplace(_saveLoadService, data.FlappyPointsList ? &*data.FlappyPointsList : nullptr,
                                   data.BestScore);
}

void FlappyPointHandler::OnStarted() {
    _score = 0;
    SetText(_score);
    ExtentionsCanvases::EnableGroup(_scoreGroup, Duration);
    _isHided = false;
}

void FlappyPointHandler::IncreaseScore() {
    ++_score;
    core::FlappyData& data = FlappyData();
    // Before the unlock, which saves, so that the best score is saved with it.
    if (_score > data.BestScore) data.BestScore = _score;
    _ragdollUnlocker->TryUnlock(static_cast<float>(_score), true);
    SetText(_score);
    _flappyPointsAnalytics->TrySendEvents(_score);
}

void FlappyPointHandler::OnFinished() {
    ExtentionsCanvases::DisableGroup(_scoreGroup, Duration);
    _isHided = true;
    const int best = FlappyData().BestScore;
    // IncreaseScore has already raised the record, so a new best is equal here, never greater. A
    // run of 0 against a best of 0 counts too.
    if (_score >= best) {
        _saveLoadService->Save();
        _bestScorePulse.Kill();
        // A killed pulse can stop in mid-swing. Without the reset, a second game over after a
        // continue would pulse around the wrong size.
        _textBestScore->Object().SetLocalScale({1, 1});
        _bestScorePulse = Tweens::PunchScale(&_textBestScore->Object(), {PunchScaleFactor, PunchScaleFactor}, Duration)
                              .SetLoops(Tween::Endless);
    }
    _textReachedScore->SetText(std::to_string(_score));
    _textBestReachedScore->SetText(std::to_string(best));
}

void FlappyPointHandler::OnContinue() {
    ExtentionsCanvases::EnableGroup(_scoreGroup, Duration);
    _isHided = false;
}

void FlappyPointHandler::SetText(int score) {
    _textScore->SetText(std::to_string(score));
}

// Leaves _isHided alone, as Deactivate does, so IsHided still tells whether the run itself has put
// the score away.
void FlappyPointHandler::Activate() {
    ExtentionsCanvases::EnableFade(_scoreGroup, Duration);
}

void FlappyPointHandler::Deactivate() {
    ExtentionsCanvases::DisableFade(_scoreGroup, Duration);
}

// Gives a reference into the record, so writing BestScore through it changes what is saved. The
// record must already hold flappy data.
core::FlappyData& FlappyPointHandler::FlappyData() const {
    return _progressService->GameData().FlappyData.value();
}

}  // namespace sandlark::arcade_modes::flappy
