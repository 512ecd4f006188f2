/*
 * Runs the sandbox tutorial as coroutines that wait on what the player does. StartTutorial passes
 * over steps already saved and gives the others to RunStep, which sets a time limit beside each
 * one. A step waits for the right state of the screen, shows a text, moves the hand and finishes
 * through EndStep, which clears the hint and saves. A press on the skip button and a timeout both
 * lead to OnSkipClicked, which stops the coroutines and marks the tutorial done. The listed
 * buttons stay locked from Construct until either ending.
 */
#include "sandbox_screen/tutorial/SandboxTutorial.h"

#include "core/analytics/AnalyticEvents.h"
#include "core/entities/Entity.h"
#include "core/save/SandboxData.h"
#include "core/save/SaveLoadService.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "sandbox_screen/menus/SideBarMenuButton.h"
#include "sandbox_screen/tutorial/HintHand.h"
#include "sandbox_screen/tutorial/TutorText.h"
#include "world/placement/ItemsContainer.h"

namespace sandlark::sandbox_screen {

using namespace core;

namespace {

constexpr float CompleteTextTime = 3;

}  // namespace

void SandboxTutorText::Describe(Fields& fields) {
    FIELDS(_window, _firstStepDiscription, _secondStepDiscription, _thirdStepDiscription, _fourthStepDiscription,
           _completeDiscription);
}

// Does not hide the text before it, so DisableTexsts has to run between two texts.
void SandboxTutorText::SetNotation(Ref<Text> text) const {
    text->Object().SetActive(true);
    _window->SetAlpha(1);
}

void SandboxTutorText::DisableTexsts() const {
    _window->SetAlpha(0);
    for (const Ref<Text>& text : {_firstStepDiscription, _secondStepDiscription, _thirdStepDiscription,
                                  _fourthStepDiscription, _completeDiscription}) {
        text->Object().SetActive(false);
    }
}

void SandboxTutorial::Describe(Fields& fields) {
    FIELDS(_enable, _firstSandboxRagdollButton, _activitiesItemsMenus, _actionsMenus, _cleanButton, _skipButton);
    FIELDS(_windowCentr, _hand, _point, _hintRepeatCount, _punchScaleCount, _hintSpeed, _bypassHintTime);
    FIELDS(_sandboxTutorText, _buttonToDisableList);
}

void SandboxTutorial::Construct(SandboxData* data, Ref<world::IItemsContainer> container,
                                Ref<ISaveLoadService> saveLoadService, Ref<SideBarMenuButton> sideBarMenuButton) {
    _data = &Require(data, "data");
    _saveLoadService = Require(saveLoadService, "saveLoadService");
    _openHideButton = Require(sideBarMenuButton, "sideBarMenuButton");
    if (!_enable || _data->TutorialDone) return;

    _container = Require(container, "container");
    // Taken before a hint moves or scales the hand, as DisableFinger and RestartSequence go back
    // to these values.
    _normalHandScale = Hand().LocalScale();
    _startHandPosition = Hand().Position();
    _skipButton->Clicked.Add(this, &SandboxTutorial::OnSkipClicked);
    SetButtonsInteractable(false);
    _tutorial = StartCoroutine(StartTutorial());
}

Routine SandboxTutorial::StartTutorial() {
    co_await NextFrame();
    if (!_data->FirstStep) co_await RunStep(CreateItemStep(), TutorText::FirstStep);
    if (!_data->SecondStep) co_await RunStep(DoubleClickStep(), TutorText::SecondStep);
    if (!_data->ThirdStep) co_await RunStep(ActionsReviewStep(), TutorText::ThirdStep);
    if (!_data->FourthStep) co_await RunStep(ActionsReviewStep(), TutorText::FourthStep);

    _sandboxTutorText.DisableTexsts();
    // The record is written before the closing text, so quitting during those three seconds comes
    // after the save.
    SaveProgress(TutorText::TutorialDone);
    ShowSkipButton(false);
    _skipButton->Clicked.Remove(this);
    _sandboxTutorText.SetNotation(_sandboxTutorText.CompleteDiscription());
    co_await RealSeconds(CompleteTextTime);

    _sandboxTutorText.DisableTexsts();
    SetButtonsInteractable(true);
}

Routine SandboxTutorial::RunStep(Routine step, const char* name) {
    // Each step gets its own ten seconds, which include its waiting for the player.
    _skipTimer = StartCoroutine(WaitForSkipByTimer(TutorialAutoDisableTime));
    _currentStep = StartCoroutine(std::move(step));
    _currentStepData = name;
    co_await _currentStep;
    // Left running, this timer would go off during a later step and skip the rest.
    _skipTimer.Stop();
}

Routine SandboxTutorial::WaitForSkipByTimer(float waitTime) {
    co_await RealSeconds(waitTime);
    OnSkipClicked();
}

void SandboxTutorial::OnSkipClicked() {
    // Also sent after a timeout, not just after a press.
    AnalyticEvents::SendSkipTutorialEvent();
    // The coroutines stop before the hints are cleared; a step still running could bring them
    // back.
    _tutorial.Stop();
    _currentStep.Stop();
    _skipTimer.Stop();

    DisableFinger();
    _sandboxTutorText.DisableTexsts();
    ShowSkipButton(false);
    _skipButton->Clicked.Remove(this);

    for (const char* name : {TutorText::FirstStep, TutorText::SecondStep, TutorText::ThirdStep, TutorText::FourthStep,
                             TutorText::FifthStep}) {
        _data->SetStepData(name);
    }
    SaveProgress(TutorText::TutorialDone);
    SetButtonsInteractable(true);
}

Routine SandboxTutorial::OpenMenuStep() {
    ShowSkipButton(true);
    _openHideButton->Hide(true);
    _sandboxTutorText.SetNotation(_sandboxTutorText.FirstStepDiscription());
    Hand().SetActive(true);
    co_await NextFrame();

    Hand().SetPosition(_openHideButton->ButtonTransform().Position());
    PuncScaleFinger();
    while (!_openHideButton->IsActive()) co_await NextFrame();
    co_await EndStep(TutorText::FirstStep);
}

// Anything already in the container ends the step soon after the pause, without the player making
// a thing.
Routine SandboxTutorial::CreateItemStep() {
    // A category is tinted even while the bar is closed, and the hand would point off the screen.
    if (!_openHideButton->IsActive()) _openHideButton->Show();
    while (_activitiesItemsMenus.CheckOpenMenu()) co_await NextFrame();
    ShowSkipButton(true);
    _sandboxTutorText.SetNotation(_sandboxTutorText.SecondStepDiscription());
    co_await RealSeconds(StandartDelay);

    co_await NextFrame();
    // Read after the pause, so a category changed in the meantime gives its own tile, and
    // OfficeGuy is used if none is open any more.
    Hand().SetPosition(_activitiesItemsMenus.DetermineActiveButton()->Position());
    Hand().SetActive(true);
    _tween = Tweens::LocalMove(Hand(), _windowCentr->LocalPosition(), _hintSpeed)
                 .SetEase(Ease::InOutSine)
                 .SetLoops(_hintRepeatCount)
                 .OnComplete([this] { DisableFinger(); });
    while (_container->Entities().empty()) co_await NextFrame();
    co_await EndStep(TutorText::FirstStep);
}

Routine SandboxTutorial::DoubleClickStep() {
    while (_container->Entities().empty()) co_await NextFrame();
    ShowSkipButton(true);
    _sandboxTutorText.SetNotation(_sandboxTutorText.ThirdStepDiscription());
    co_await RealSeconds(StandartDelay);

    // The thing may have been taken away again during the pause.
    while (_container->Entities().empty()) co_await NextFrame();
    const Ref<IEntity> first = _container->Entities().front();
    _hand->SetTarget(first->MovingPart() ? *first->MovingPart() : first->Transform());
    Hand().SetActive(true);
    PuncScaleFingerWithoutPoint();
    while (_actionsMenus.CheckOpenActions()) co_await NextFrame();
    // HintHand would otherwise pull the hand back to the thing after DisableFinger has returned it
    // to its start.
    _hand->Deactivate();
    co_await EndStep(TutorText::SecondStep);
}

// Once a menu is open, the step ends when the hand has finished its rounds, even if the player
// closes the menu. A menu left open from the step before lets it go ahead without waiting.
Routine SandboxTutorial::ActionsReviewStep() {
    while (_actionsMenus.CheckOpenActions()) co_await NextFrame();
    ShowSkipButton(true);
    co_await RealSeconds(StandartDelay);

    _sandboxTutorText.SetNotation(_sandboxTutorText.FourthStepDiscription());
    // Still true after an earlier review, and then the wait below would end at once.
    _bypassOver = false;
    BypassHandHint(_actionsMenus.DetermineActiveAction());
    while (!_bypassOver) co_await NextFrame();
    co_await EndStep(TutorText::ThirdStep);
}

// The half second still counts toward the step's limit, since RunStep stops the timer only
// afterwards.
Routine SandboxTutorial::EndStep(const char* name) {
    _sandboxTutorText.DisableTexsts();
    DisableFinger();
    SaveProgress(name);
    ShowSkipButton(false);
    co_await RealSeconds(StandartDelay);
}

void SandboxTutorial::PuncScaleFinger() {
    RestartSequence();
    _point->SetLocalPosition(_windowCentr->LocalPosition());
    _point->SetActive(true);
    _sequence.Append(ScaleHand(PunchScaleFactor, 0.3f))
        .Join(Tweens::LocalMove(_point, Hand().LocalPosition(), _hintSpeed))
        .Append(ScaleHand(1, 0.3f))
        .SetLoops(_hintRepeatCount)
        .OnComplete([this] { DisableFinger(); });
}

// Only scales the hand, because HintHand sets its position meanwhile. By default it makes five
// beats of one second: half up to 1.1, half back.
void SandboxTutorial::PuncScaleFingerWithoutPoint() {
    RestartSequence();
    _sequence.Append(ScaleHand(PunchScaleFactor, 0.5f))
        .Append(ScaleHand(1, 0.5f))
        .SetLoops(_punchScaleCount)
        .OnComplete([this] { DisableFinger(); });
}

void SandboxTutorial::BypassHandHint(const ActionsMenus::Buttons& buttons) {
    RestartSequence();
    Hand().SetPosition(buttons.at(0)->Position());
    Hand().SetActive(true);
    for (const size_t index : {1, 2, 3, 0}) {
        _sequence.Append(Tweens::Move(Hand(), buttons.at(index)->Position(), _bypassHintTime));
    }
    _sequence.SetLoops(_hintRepeatCount).OnComplete([this] {
        DisableFinger();
        _bypassOver = true;
    });
}

void SandboxTutorial::RestartSequence() {
    _sequence.Kill(true);
    Hand().SetLocalScale(_normalHandScale);
    _sequence = Tweens::NewSequence(this);
}

Tween SandboxTutorial::ScaleHand(float factor, float duration) const {
    // Works from the stored size, not the current one, so repeats do not add up: a normal 2 goes
    // to 2.2 and back to 2.
    return Tweens::Scale(Hand(), _normalHandScale * factor, duration);
}

void SandboxTutorial::DisableFinger() {
    // Ended before the hand is put back, or a running tween would move it off again.
    _tween.Kill(true);
    _sequence.Kill(true);
    _point->SetActive(false);
    Hand().SetPosition(_startHandPosition);
    Hand().SetActive(false);
}

SceneObject& SandboxTutorial::Hand() const {
    return _hand->Object();
}

void SandboxTutorial::SaveProgress(const char* name) {
    _data->SetStepData(name);
    _saveLoadService->Save();
}

void SandboxTutorial::ShowSkipButton(bool isShown) {
    _skipButton->Object().SetActive(isShown);
}

void SandboxTutorial::SetButtonsInteractable(bool interactable) {
    for (const Ref<Button>& button : _buttonToDisableList) button->SetInteractable(interactable);
}

}  // namespace sandlark::sandbox_screen
