/*
 * Runs the tour as one coroutine that awaits its lessons one after another and keeps the rest of
 * the screen locked meanwhile. The flags in `_sandboxData` decide where it begins, and a finished
 * or skipped step is saved under its name, so a new start goes on from the saved progress.
 * Construct either unlocks the screen at once or starts the coroutine. A skip stops it, clears
 * what the lesson left in the world and on the hand, and starts it again from the top.
 */
#include "sandbox_screen/tutorial/tour/Tutorial.h"

#include "core/analytics/AnalyticEvents.h"
#include "core/camera/MapScroller.h"
#include "core/input/InputRoot.h"
#include "core/save/SandboxData.h"
#include "core/save/SaveLoadService.h"
#include "engine/scene/Fields.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "sandbox_screen/tutorial/TutorText.h"
#include "world/placement/ItemsContainer.h"

namespace sandlark::sandbox_screen {

using namespace core;

namespace {

constexpr Color Grey{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void Tutorial::Describe(Fields& fields) {
    FIELDS(_enable, _notationsGameWindow, _centr, _itemsPosition, _toolsPosition, _finger, _point, _notations,
           _notationsWindow, _hideMenu, _hideItemMenu, _leaderBoard, _skipButton, _clearButtons, _hideImages);
    FIELDS(_ragdollButtons, _itemsMenuButtons, _meleeButtons, _rangeButtons, _explosionButtons, _chemicalButtons,
           _structButtons, _toolsButtons, _settingsMenuButtons, _actionMenuButtons, _sideBarClosedIcon);
}

void Tutorial::Construct(SandboxData* sandboxData, Ref<world::IItemsContainer> container, Ref<IScroll> scroll,
                         Ref<ISaveLoadService> saveLoadService) {
    _sandboxData = &Require(sandboxData, "sandboxData");
    _saveLoadService = Require(saveLoadService, "saveLoadService");
    // LastStep saves, so the data and the save service have to be set before this. On this way out
    // `_scroll`, `_container` and the skip handler stay unset.
    if (!_enable || _sandboxData->TutorialDone) return LastStep();

    _scroll = scroll;
    _container = container;
    // Read before any Attach moves the picture under the hand; Detach puts each example back under
    // this parent.
    _weaponExampleParent = _rangeButtons.WeaponExample->Parent();
    _normalScaleFinger = _finger->LocalScale();
    _skipButton->Clicked.Add(this, &Tutorial::OnSkipClicked);
    _startTutor = StartCoroutine(StartTutorial());
    _itemsMenuButtons.Hide();
}

Routine Tutorial::StartTutorial() {
    HideOnStart();
    co_await Seconds(0.5f);
    _leaderBoard->SetEnabled(false);

    // The flag is read when the run gets here, so with FirstStep and SecondStep set it goes
    // straight on to the third. The step's name is stored before its waits begin, because a skip
    // during them saves that name.
    if (!_sandboxData->FirstStep) {
        _currentStepName = TutorText::FirstStep;
        co_await RagdollCreateFirstStep();
        co_await MeleeWeaponFirstStep();
        co_await CleanAll();
    }
    if (!_sandboxData->SecondStep) {
        _currentStepName = TutorText::SecondStep;
        co_await RangeWeaponSecondStep();
        co_await ActiveRangeSecondStep();
        co_await CleanAll();
    }
    if (!_sandboxData->ThirdStep) {
        _currentStepName = TutorText::ThirdStep;
        co_await ActiveRagdollAndWeaponThirdStep();
        co_await CleanAll();
    }
    if (!_sandboxData->FourthStep) {
        _currentStepName = TutorText::FourthStep;
        // No cleaning up follows this step; its routine ends with a pause of its own.
        co_await ExplosionFourfthStep();
    }
    if (!_sandboxData->FifthStep) {
        _currentStepName = TutorText::FifthStep;
        co_await ChemicalFifhtStep();
        co_await CleanAll();
    }

    LastStep();
    SetNotation(Congrat);
    // Switched on here and not in LastStep, which Construct can call before `_scroll` is set.
    _scroll->MapScroller()->SetActive(true);
    co_await RealSeconds(3);
    _notationsGameWindow->Object().SetActive(true);
    DisableFinger();
}

Routine Tutorial::CleanAll() {
    // The clear buttons are off during the lessons, whose waits depend on what the player has
    // placed, and go on for this tap.
    EnableClearButtons(true);
    Preferences::Flush();
    co_await RealSeconds(1);
    SetNotation(CleanSite);
    _finger->SetActive(true);
    co_await NextFrame();
    PointAt(_settingsMenuButtons.CleanAll->Object());
    co_await WaitForTap(_settingsMenuButtons.CleanAll);
    DisableFinger();
    EnableClearButtons(false);
}

// Runs at each start, after a skip as well, so it sets states outright and clicks the side-bar
// open only if it is closed.
void Tutorial::HideOnStart() {
    _notationsGameWindow->Object().SetActive(false);
    EnableClearButtons(false);
    _skipButton->Object().SetActive(true);
    DisableFinger();
    _scroll->MapScroller()->SetActive(false);
    // The categories are on the side-bar, which the player could not open while its button is off.
    if (_sideBarClosedIcon->IsActiveSelf()) _hideItemMenu->Click();
    _ragdollButtons.Hide();
    _itemsMenuButtons.Hide();
    _meleeButtons.Hide();
    _rangeButtons.Hide();
    _explosionButtons.Hide();
    _chemicalButtons.Hide();
    _structButtons.Hide();
    for (const Ref<Button>& button : {_hideMenu, _hideItemMenu, _leaderBoard}) button->SetEnabled(false);
    for (const Ref<Image>& image : _hideImages) image->SetTint(Grey);
}

// Lifts the locks of HideOnStart, both after the last lesson and when no tour is to run.
// `_notationsGameWindow` and the map scroller are left to StartTutorial.
void Tutorial::LastStep() {
    EnableClearButtons(true);
    for (const Ref<Button>& button : {_hideMenu, _hideItemMenu, _leaderBoard}) button->SetEnabled(true);
    for (const Ref<Image>& image : _hideImages) image->SetTint(Color::White());
    _skipButton->Object().SetActive(false);
    _itemsMenuButtons.Show();
    _ragdollButtons.Show();
    _meleeButtons.Show();
    _rangeButtons.Show();
    _explosionButtons.Show();
    _chemicalButtons.Show();
    _structButtons.Show();
    SaveProgress(TutorText::TutorialDone);
}

void Tutorial::EnableClearButtons(bool enabled) {
    for (const Ref<Button>& button : _clearButtons) button->SetEnabled(enabled);
}

void Tutorial::OnSkipClicked() {
    AnalyticEvents::SendSkipTutorialEvent();
    // Stopped first, so that no lesson goes on while its objects are taken away below.
    _startTutor.Stop();
    // A button still bound would end the next wait for a tap at once.
    StopWatching();
    // Saved before the restart, which reads the flags to find the next step.
    SaveProgress(_currentStepName);
    DisableFinger();
    // The lessons wait for a kind of entity to be in the container, so a ragdoll left from the
    // skipped step would end the next wait for one at once.
    _container->RemoveAll();
    for (const Ref<SceneObject>& example :
         {_meleeButtons.AxeExample, _explosionButtons.DynamiteExample, _chemicalButtons.SyringeExample,
          _rangeButtons.WeaponExample, _structButtons.BoxExample}) {
        // The stop may have come between Attach and Detach, with the picture still on show.
        example->SetActive(false);
    }
    _startTutor = StartCoroutine(StartTutorial());
}

void Tutorial::SaveProgress(std::string_view step) {
    _sandboxData->SetStepData(step);
    _saveLoadService->Save();
}

// A skip goes through SaveProgress alone, so it is saved without being reported as a completed
// step.
void Tutorial::CompleteStep(const char* step) {
    SaveProgress(step);
    AnalyticEvents::SendTutorialEvent(step);
}

}  // namespace sandlark::sandbox_screen
