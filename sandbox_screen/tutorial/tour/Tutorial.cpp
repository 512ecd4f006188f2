#include "sandbox_screen/tutorial/tour/Tutorial.h"

#include "core/analytics/AnalyticEvents.h"
#include "core/camera/MapScroller.h"
#include "core/input/InputRoot.h"
#include "core/save/SandboxData.h"
#include "core/save/SaveLoadService.h"
#include "core/save/TutorText.h"
#include "engine/scene/Fields.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "sandbox_screen/tutorial/HintHand.h"
#include "world/placement/ItemsContainer.h"

namespace sandlark::sandbox_screen {

using namespace core;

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
    _scroll = scroll;
    _container = container;
    _weaponExampleParent = _rangeButtons.Example->Parent();
    _normalScaleFinger = _finger->Object().LocalScale();
    if (!_enable || _sandboxData->TutorialDone) return LastStep();

    _skipButton->Clicked.Add(this, &Tutorial::OnSkipClicked);
    _startTutor = StartCoroutine(StartTutorial());
}

Routine Tutorial::StartTutorial() {
    HideOnStart();
    co_await Seconds(0.5f);
    _leaderBoard->SetEnabled(false);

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
        co_await ExplosionFourfthStep();
    }
    if (!_sandboxData->FifthStep) {
        _currentStepName = TutorText::FifthStep;
        co_await ChemicalFifhtStep();
        co_await CleanAll();
    }

    LastStep();
    SetNotation(Texts::Congrat);
    _scroll->MapScroller()->SetActive(true);
    co_await RealSeconds(3);
    _notationsGameWindow->Object().SetActive(true);
    DisableFinger();
}

Routine Tutorial::CleanAll() {
    EnableClearButtons(true);
    Preferences::Flush();
    co_await RealSeconds(1);
    co_await AskToTap(Texts::CleanSite, _settingsMenuButtons.CleanAll);
    EnableClearButtons(false);
}

void Tutorial::HideOnStart() {
    _notationsGameWindow->Object().SetActive(false);
    DisableFinger();
    _scroll->MapScroller()->SetActive(false);
    if (_sideBarClosedIcon->IsActiveSelf()) _hideItemMenu->Click();
    RestrictScreen(true);
}

void Tutorial::LastStep() {
    RestrictScreen(false);
    SaveProgress(TutorText::TutorialDone);
}

void Tutorial::RestrictScreen(bool restricted) {
    EnableClearButtons(!restricted);
    for (const Ref<Button>& button : {_hideMenu, _hideItemMenu, _leaderBoard}) button->SetEnabled(!restricted);
    for (const Ref<Image>& image : _hideImages)
        image->SetTint(restricted ? Color{0.5f, 0.5f, 0.5f, 1} : Color::White());
    _skipButton->Object().SetActive(restricted);
    restricted ? _itemsMenuButtons.Hide() : _itemsMenuButtons.Show();
    for (const SpawnButtons* page : Pages()) restricted ? page->Hide() : page->Show();
}

void Tutorial::EnableClearButtons(bool enabled) {
    for (const Ref<Button>& button : _clearButtons) button->SetEnabled(enabled);
}

void Tutorial::OnSkipClicked() {
    AnalyticEvents::SendSkipTutorialEvent();
    _startTutor.Stop();
    StopWatching();
    SaveProgress(_currentStepName);
    _container->RemoveAll();
    for (const SpawnButtons* page : Pages()) Detach(page->Example);
    _startTutor = StartCoroutine(StartTutorial());
}

void Tutorial::SaveProgress(std::string_view step) {
    _sandboxData->SetStepData(step);
    _saveLoadService->Save();
}

void Tutorial::CompleteStep(const char* step) {
    SaveProgress(step);
    AnalyticEvents::SendTutorialEvent(step);
}

std::array<const SpawnButtons*, 6> Tutorial::Pages() const {
    return {&_ragdollButtons, &_meleeButtons, &_rangeButtons, &_explosionButtons, &_chemicalButtons, &_structButtons};
}

}  // namespace sandlark::sandbox_screen
