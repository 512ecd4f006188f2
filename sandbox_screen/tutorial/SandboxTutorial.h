#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "sandbox_screen/tutorial/ButtonSets.h"
#include "sandbox_screen/tutorial/ScreenReadings.h"

namespace sandlark {
class Text;
}  // namespace sandlark

namespace sandlark::core {
class ISaveLoadService;
struct SandboxData;
}  // namespace sandlark::core

namespace sandlark::world {
class IItemsContainer;
}  // namespace sandlark::world

namespace sandlark::sandbox_screen {

class HintHand;
class SideBarMenuButton;

/// The tutorial's window and the texts that it shows, one at a time.
class SandboxTutorText {
public:
    void Describe(Fields& fields);

    void SetNotation(Ref<Text> text) const;
    void DisableTexsts() const;

    Ref<CanvasGroup> Window() const { return _window; }
    Ref<Text> FirstStepDiscription() const { return _firstStepDiscription; }
    Ref<Text> SecondStepDiscription() const { return _secondStepDiscription; }
    Ref<Text> ThirdStepDiscription() const { return _thirdStepDiscription; }
    Ref<Text> FourthStepDiscription() const { return _fourthStepDiscription; }
    Ref<Text> CompleteDiscription() const { return _completeDiscription; }

private:
    Ref<CanvasGroup> _window;
    Ref<Text> _firstStepDiscription;
    Ref<Text> _secondStepDiscription;
    Ref<Text> _thirdStepDiscription;
    Ref<Text> _fourthStepDiscription;
    Ref<Text> _completeDiscription;
};

/// Leads a new player through making a thing, opening its action menu and looking over the actions. Each step is
/// saved as it ends, and one that takes too long skips the whole tutorial. It runs in real time.
class SandboxTutorial final : public Component {
public:
    static constexpr float StandartDelay = 0.5f;
    static constexpr float PunchScaleFactor = 1.1f;
    static constexpr float TutorialAutoDisableTime = 10;

    void Describe(Fields& fields) override;

    void Construct(core::SandboxData* data, Ref<world::IItemsContainer> container,
                   Ref<core::ISaveLoadService> saveLoadService, Ref<SideBarMenuButton> sideBarMenuButton);

private:
    Routine StartTutorial();
    Routine RunStep(Routine step, const char* name);
    Routine WaitForSkipByTimer(float waitTime);
    void OnSkipClicked();

    /// Has the player open the side-bar. The sequence leaves it out and opens the bar itself.
    Routine OpenMenuStep();
    Routine CreateItemStep();
    Routine DoubleClickStep();
    Routine ActionsReviewStep();
    Routine EndStep(const char* name);

    void PuncScaleFinger();
    void PuncScaleFingerWithoutPoint();
    void BypassHandHint(const ActionsMenus::Buttons& buttons);
    /// Ends the hand's last sequence and begins an empty one.
    void RestartSequence();
    Tween ScaleHand(float factor, float duration) const;
    void DisableFinger();
    SceneObject& Hand() const;

    void SaveProgress(const char* name);
    void ShowSkipButton(bool isShown);
    void SetButtonsInteractable(bool interactable);

    bool _enable = true;
    FirstSandboxRagdollButton _firstSandboxRagdollButton;
    ActivitiesItemsMenus _activitiesItemsMenus;
    ActionsMenus _actionsMenus;
    Ref<Button> _cleanButton;
    Ref<Button> _skipButton;
    /// Where the hand drags to. It, the hand and the marker are siblings.
    Ref<SceneObject> _windowCentr;
    Ref<HintHand> _hand;
    Ref<SceneObject> _point;
    int _hintRepeatCount = 2;
    int _punchScaleCount = 5;
    /// Seconds of one glide.
    float _hintSpeed = 3;
    /// Seconds from one action button to the next. All the rounds must fit into a step's time.
    float _bypassHintTime = 0.7f;
    SandboxTutorText _sandboxTutorText;
    std::vector<Ref<Button>> _buttonToDisableList;

    core::SandboxData* _data = nullptr;
    Ref<world::IItemsContainer> _container;
    Ref<core::ISaveLoadService> _saveLoadService;
    Ref<SideBarMenuButton> _openHideButton;
    Coroutine _tutorial;
    Coroutine _currentStep;
    Coroutine _skipTimer;
    std::string_view _currentStepData;
    Tween _tween;
    Sequence _sequence;
    Vec2 _normalHandScale;
    Vec2 _startHandPosition;
    bool _bypassOver = false;
};

}  // namespace sandlark::sandbox_screen
