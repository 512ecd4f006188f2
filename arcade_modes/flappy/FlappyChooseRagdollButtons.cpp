#include "arcade_modes/flappy/FlappyChooseRagdollButtons.h"

#include "arcade_modes/flappy/FlappyFactory.h"
#include "arcade_modes/flappy/FlappyMenuButtons.h"
#include "arcade_modes/flappy/FlappyPointHandler.h"
#include "arcade_modes/flappy/FlappyRagdollPresenter.h"
#include "arcade_modes/flappy/FlappyResurrection.h"
#include "arcade_modes/flappy/FlappyTutorial.h"
#include "core/helpers/ExtentionsCanvases.h"
#include "core/save/ProgressService.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "sandbox_screen/unlocks/HintUnlockNotationsWindow.h"
#include "sandbox_screen/unlocks/UnlockHints.h"

namespace sandlark::arcade_modes::flappy {

using core::ExtentionsCanvases;

namespace {
/// Seconds of the carousel's first fade.
constexpr float FirstShowing = 0.6f;
}  // namespace

void RagdollTypeButton::Describe(Fields& fields) {
    Button::Describe(fields);
    FIELDS(Type, BlockedImage, InstantlyBlocked);
}

void RagdollTypeButton::Construct(Ref<sandbox_screen::UnlockHints> unlockHints, const core::SandboxData* sandboxData) {
    _unlockHints = Require(unlockHints, "unlockHints");
    _sandboxData = &Require(sandboxData, "sandboxData");
    if (InstantlyBlocked) {
        DetermineUnlockStatus();
    } else {
        BlockedImage->Object().SetActive(false);
    }
}

void RagdollTypeButton::DetermineUnlockStatus() {
    InstantlyBlocked = !_sandboxData->IsUnblocked(NameOf(Type));
    BlockedImage->Object().SetActive(InstantlyBlocked);
}

void RagdollTypeButton::OnClicked() {
    if (!InstantlyBlocked) return OnClick.Raise(Type);
    if (_unlockHints) _unlockHints->ShowHint(Type);
}

void RagdollTypeButton::OnCreate() {
    Clicked.Add(this, &RagdollTypeButton::OnClicked);
}

void RagdollTypeButton::OnDestroy() {
    Clicked.Remove(this);
}

void FlappyRagdollTypeButtons::Describe(Fields& fields) {
    FIELDS(_ragdollTypeButtons);
}

void FlappyRagdollTypeButtons::Construct(const core::SandboxData* sandboxData,
                                         Ref<sandbox_screen::UnlockHints> unlockHints) {
    for (const Ref<RagdollTypeButton>& button : _ragdollTypeButtons) button->Construct(unlockHints, sandboxData);
}

void FlappyChooseRagdollButtons::Describe(Fields& fields) {
    FIELDS(_chooseRagdollsWindow, _ragdollTypeButtons, _upSelectButon, _downSelectButon);
}

void FlappyChooseRagdollButtons::Construct(
    Ref<core::IProgressService> progressService, Ref<FlappyButtonsAnimator> buttonsAnimator,
    Ref<ObstacleGenerator> obstacleGenerator, Ref<FlappyPointHandler> flappyPointHandler,
    Ref<FlappyTutorial> flappyTutorial, Ref<core::IFlappyInput> input, Ref<IFlappyFactory> flappyFactory,
    Ref<ICoroutine> coroutine, Action onDie, Ref<core::ISoundMaster> soundMaster,
    Ref<FlappyResurrection> flappyResurrection, Ref<CanvasGroup> webActivityButtons,
    Ref<sandbox_screen::HintUnlockNotationsWindow> hintUnlockNotationsWindow, Ref<CanvasGroup> bunnerButtons) {
    _progressService = progressService;
    _buttonsAnimator = buttonsAnimator;
    _obstacleGenerator = obstacleGenerator;
    _flappyPointHandler = flappyPointHandler;
    _flappyTutorial = flappyTutorial;
    _input = input;
    _flappyFactory = flappyFactory;
    _coroutine = coroutine;
    _onDie = std::move(onDie);
    _soundMaster = Require(soundMaster, "soundMaster");
    _flappyResurrection = Require(flappyResurrection, "flappyResurrection");
    _webActivityButtons = Require(webActivityButtons, "webActivityButtons");
    _hintUnlockNotationsWindow = Require(hintUnlockNotationsWindow, "hintUnlockNotationsWindow");
    _bunnerButtons = Require(bunnerButtons, "bunnerButtons");
    if (_ragdollTypeButtons.empty()) throw ArgumentError("ragdollTypeButtons");

    _upSelectButon->Clicked.Add(this, &FlappyChooseRagdollButtons::OnUpSelected);
    _downSelectButon->Clicked.Add(this, &FlappyChooseRagdollButtons::OnDownSelected);
    for (const Ref<RagdollTypeButton>& button : _ragdollTypeButtons) {
        button->OnClick.Add(this, &FlappyChooseRagdollButtons::OnRagdollChoosed);
        button->Object().SetActive(false);
    }
    // A stored index from a longer carousel, or a broken record, starts at the first.
    int& last = _progressService->GameData().FlappyData->LastChoosePlayer;
    if (last < 0 || last >= static_cast<int>(_ragdollTypeButtons.size())) last = 0;
    _selectedNumber = last;
    _ragdollTypeButtons[_selectedNumber]->Object().SetActive(true);
    ExtentionsCanvases::EnableGroup(_chooseRagdollsWindow, FirstShowing);
    _isHided = false;
}

void FlappyChooseRagdollButtons::Dispose() {
    for (const Ref<RagdollTypeButton>& button : _ragdollTypeButtons) {
        if (button) button->OnClick.Remove(this);
    }
}

void FlappyChooseRagdollButtons::OnUpSelected() {
    const int count = static_cast<int>(_ragdollTypeButtons.size());
    Select((_selectedNumber + 1) % count, _upSelectButon);
}

void FlappyChooseRagdollButtons::OnDownSelected() {
    const int count = static_cast<int>(_ragdollTypeButtons.size());
    Select((_selectedNumber + count - 1) % count, _downSelectButon);
}

void FlappyChooseRagdollButtons::Select(int number, Ref<Button> pressed) {
    _selectedNumber = number;
    for (const Ref<RagdollTypeButton>& button : _ragdollTypeButtons) button->Object().SetActive(false);
    _ragdollTypeButtons[_selectedNumber]->Object().SetActive(true);
    _buttonsAnimator->OnClicked(&pressed->Object());
    _progressService->GameData().FlappyData->LastChoosePlayer = _selectedNumber;
}

void FlappyChooseRagdollButtons::OnRagdollChoosed(core::RagdollType type) {
    // A kind without a template stays on offer; the factory has said why nothing comes of it.
    const Ref<FlappyRagdollPresenter> ragdoll = _flappyFactory->Create(type);
    if (!ragdoll) return;
    Tweens::CompleteAll();
    for (const Ref<CanvasGroup>& group : {_webActivityButtons, _bunnerButtons, _chooseRagdollsWindow}) {
        ExtentionsCanvases::DisableGroup(group);
    }
    CurrentRagdoll = ragdoll;
    Log::Info("Ragdoll choosed");
    _isHided = true;
    _hintUnlockNotationsWindow->TryHide();
    _coroutine->StartCoroutine(StartRun());
}

Routine FlappyChooseRagdollButtons::StartRun() {
    co_await RealSeconds(DelayBeforeStart);
    _flappyTutorial->Show();
    _flappyPointHandler->OnStarted();
    Action onPointReached = [this] { OnPointReached(); };
    CurrentRagdoll->Construct(_input, _obstacleGenerator, _onDie, std::move(onPointReached), _soundMaster);
    Action openTutorial = [this] { _flappyTutorial->Show(); };
    _flappyResurrection->Construct(_obstacleGenerator, _input, CurrentRagdoll->DestructableSystem(),
                                   std::move(openTutorial));
}

void FlappyChooseRagdollButtons::OnPointReached() {
    _flappyPointHandler->IncreaseScore();
}

void FlappyChooseRagdollButtons::Activate() {
    ExtentionsCanvases::EnableGroup(_chooseRagdollsWindow);
}

void FlappyChooseRagdollButtons::Deactivate() {
    ExtentionsCanvases::DisableGroup(_chooseRagdollsWindow);
}

}  // namespace sandlark::arcade_modes::flappy
