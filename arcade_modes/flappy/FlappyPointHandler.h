#pragma once

#include <optional>

#include "core/save/Milestones.h"
#include "engine/animation/Tween.h"
#include "sandbox_screen/windows/InterfaceWindowSwitcher.h"

namespace sandlark {
class CanvasGroup;
class Text;
}  // namespace sandlark

namespace sandlark::core {
class IProgressService;
class ISaveLoadService;
struct FlappyData;
}  // namespace sandlark::core

namespace sandlark::sandbox_screen {
class IRagdollUnlocker;
}

namespace sandlark::arcade_modes::flappy {

/// Reports each score milestone above the best score that a visit starts with, once, and saves then.
class FlappyPointsAnalytics {
public:
    /// Without a list of its own in the record it counts on a default one, which is not saved.
    FlappyPointsAnalytics(Ref<core::ISaveLoadService> saveLoadService, core::FlappyPointsList* flappyPointsList,
                          int maxReached);
    FlappyPointsAnalytics(const FlappyPointsAnalytics&) = delete;
    FlappyPointsAnalytics& operator=(const FlappyPointsAnalytics&) = delete;

    void TrySendEvents(int pointsValue);
    /// The first milestone of the list above `maxReached` that is not marked reached; none when there is none.
    core::FlappyPointData* GetCurrentData(int maxReached) const;

private:
    std::optional<core::FlappyPointsList> _defaultList;
    core::FlappyPointsList* _flappyPointsList;
    core::FlappyPointData* _currentData = nullptr;
    Ref<core::ISaveLoadService> _saveLoadService;
};

/// The score of a run and the best score: the running count at the top, and both on the game-over window, where a
/// new or equalled best pulses.
class FlappyPointHandler final : public Tracked, public sandbox_screen::IMiniGameTutorial {
public:
    static constexpr float PunchScaleFactor = 0.1f;
    static constexpr float Duration = 0.3f;

    void Describe(Fields& fields);

    void Construct(Ref<core::IProgressService> progressService, Ref<core::ISaveLoadService> saveLoadService,
                   Ref<sandbox_screen::IRagdollUnlocker> ragdollUnlocker);
    void OnStarted();
    /// One gate passed.
    void IncreaseScore();
    /// Game over.
    void OnFinished();
    /// The run goes on from the score that it had.
    void OnContinue();
    void SetText(int score);
    int Score() const { return _score; }

    bool IsHided() const override { return _isHided; }
    /// These fade the running score without touching its input.
    void Activate() override;
    void Deactivate() override;

private:
    core::FlappyData& FlappyData() const;

    Ref<Text> _textScore;
    Ref<Text> _textReachedScore;
    Ref<Text> _textBestReachedScore;
    Ref<Text> _textBestScore;
    Ref<CanvasGroup> _scoreGroup;

    Ref<core::IProgressService> _progressService;
    Ref<core::ISaveLoadService> _saveLoadService;
    Ref<sandbox_screen::IRagdollUnlocker> _ragdollUnlocker;
    std::optional<FlappyPointsAnalytics> _flappyPointsAnalytics;
    Tween _bestScorePulse;
    int _score = 0;
    bool _isHided = true;
};

}  // namespace sandlark::arcade_modes::flappy
