#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace sandlark {
class CanvasGroup;
class Image;
class SpriteRenderer;
class Text;
}  // namespace sandlark

namespace sandlark::event_modes {
class ILevelCompleteCondition;
}

namespace sandlark::event_modes::rescue {

/// The countdown's dial: the seconds left, and a ring that empties.
class SurviveTimerView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Construct(float maxTime);
    /// Whole seconds, halves to the even one.
    void UpdateTimer(float time);
    /// Fades in after the ink meter has faded out.
    void EnableView();
    void DisableView(float duration);

private:
    Ref<CanvasGroup> _canvasGroup;
    Ref<Image> _timerImage;
    Ref<Text> _timerText;

    float _maxTime = 0;
};

/// Wins the level once the ragdoll has lasted its time. A fail does not stop it.
class SurviveTimer final : public Tracked {
public:
    SurviveTimer(Ref<ILevelCompleteCondition> winCondition, Ref<SurviveTimerView> surviveTimerView, float timeToSurvive,
                 Ref<ICoroutine> coroutine);

    void StartSurviveTimer();

private:
    Routine CountDown();

    Ref<ILevelCompleteCondition> _winCondition;
    Ref<SurviveTimerView> _surviveTimerView;
    Ref<ICoroutine> _coroutine;
    /// Seconds.
    float _timeToSurvive;
};

/// The first level's hint: a finger that goes round four points until the player has tapped and some time is over.
class RescueRagdollTutorial final : public Tracked {
public:
    static constexpr int MinPoints = 4;

    void Describe(Fields& fields);

    /// Shows the hint on level 1 only.
    void Construct(int levelIndex, Ref<ICoroutine> coroutine);
    void DisableTutorial();
    void StartTutorial();

private:
    Routine AwaitTap();

    Ref<SpriteRenderer> _fingerSprite;
    std::vector<Ref<SceneObject>> _pointsList;
    float _sideMoveTime = 0.5f;
    float _tutorialTime = 5;

    Ref<ICoroutine> _coroutine;
    Tween _sequence;
    Coroutine _tapWait;
};

}  // namespace sandlark::event_modes::rescue
