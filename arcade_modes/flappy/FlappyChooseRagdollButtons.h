#pragma once

#include <vector>

#include "core/entities/ContentTypes.h"
#include "engine/ui/Button.h"
#include "sandbox_screen/windows/InterfaceWindowSwitcher.h"

namespace sandlark {
class CanvasGroup;
class Image;
}  // namespace sandlark

namespace sandlark::core {
class IFlappyInput;
class IProgressService;
class ISoundMaster;
struct SandboxData;
}  // namespace sandlark::core

namespace sandlark::sandbox_screen {
class HintUnlockNotationsWindow;
class UnlockHints;
}  // namespace sandlark::sandbox_screen

namespace sandlark::arcade_modes::flappy {

class FlappyButtonsAnimator;
class FlappyPointHandler;
class FlappyRagdollPresenter;
class FlappyResurrection;
class FlappyTutorial;
class IFlappyFactory;
class ObstacleGenerator;

/// The button of one ragdoll on the carousel. A locked one shows its lock, and a tap on it how it unlocks.
class RagdollTypeButton final : public Button {
public:
    void Describe(Fields& fields) override;

    void Construct(Ref<sandbox_screen::UnlockHints> unlockHints, const core::SandboxData* sandboxData);
    /// Locked unless the record lists the kind as unlocked.
    void DetermineUnlockStatus();
    void OnClicked();

    /// An unlocked kind, tapped.
    Event<core::RagdollType> OnClick;

    core::RagdollType Type = core::RagdollType::Default;
    Ref<Image> BlockedImage;
    /// Whether it checks the record; after that, whether the kind is locked.
    bool InstantlyBlocked = false;

private:
    void OnCreate() override;
    void OnDestroy() override;

    Ref<sandbox_screen::UnlockHints> _unlockHints;
    const core::SandboxData* _sandboxData = nullptr;
};

/// Sets the locks of the carousel's buttons.
class FlappyRagdollTypeButtons final : public Tracked {
public:
    void Describe(Fields& fields);

    void Construct(const core::SandboxData* sandboxData, Ref<sandbox_screen::UnlockHints> unlockHints);

private:
    std::vector<Ref<RagdollTypeButton>> _ragdollTypeButtons;
};

/// The carousel of ragdolls, one at a time, that the run starts from: the choice makes the ragdoll, and half a second
/// later it waits for its first tap.
class FlappyChooseRagdollButtons final : public Tracked, public sandbox_screen::IMiniGameTutorial {
public:
    /// Seconds of real time between the choice and the ragdoll's readiness.
    static constexpr float DelayBeforeStart = 0.5f;

    void Describe(Fields& fields);

    void Construct(Ref<core::IProgressService> progressService, Ref<FlappyButtonsAnimator> buttonsAnimator,
                   Ref<ObstacleGenerator> obstacleGenerator, Ref<FlappyPointHandler> flappyPointHandler,
                   Ref<FlappyTutorial> flappyTutorial, Ref<core::IFlappyInput> input, Ref<IFlappyFactory> flappyFactory,
                   Ref<ICoroutine> coroutine, Action onDie, Ref<core::ISoundMaster> soundMaster,
                   Ref<FlappyResurrection> flappyResurrection, Ref<CanvasGroup> webActivityButtons,
                   Ref<sandbox_screen::HintUnlockNotationsWindow> hintUnlockNotationsWindow,
                   Ref<CanvasGroup> bunnerButtons);
    void Dispose();

    /// The next ragdoll, after the last the first.
    void OnUpSelected();
    /// The one before, before the first the last.
    void OnDownSelected();
    void OnRagdollChoosed(core::RagdollType type);
    void OnPointReached();

    /// None until a ragdoll is chosen.
    Ref<FlappyRagdollPresenter> CurrentRagdoll;

    bool IsHided() const override { return _isHided; }
    void Activate() override;
    void Deactivate() override;

private:
    void Select(int number, Ref<Button> pressed);
    Routine StartRun();

    Ref<CanvasGroup> _chooseRagdollsWindow;
    std::vector<Ref<RagdollTypeButton>> _ragdollTypeButtons;
    Ref<Button> _upSelectButon;
    Ref<Button> _downSelectButon;

    Ref<core::IFlappyInput> _input;
    Ref<FlappyTutorial> _flappyTutorial;
    Ref<core::IProgressService> _progressService;
    Ref<ObstacleGenerator> _obstacleGenerator;
    Ref<FlappyPointHandler> _flappyPointHandler;
    Ref<FlappyButtonsAnimator> _buttonsAnimator;
    Ref<sandbox_screen::HintUnlockNotationsWindow> _hintUnlockNotationsWindow;
    Ref<IFlappyFactory> _flappyFactory;
    Ref<ICoroutine> _coroutine;
    Action _onDie;
    Ref<FlappyResurrection> _flappyResurrection;
    Ref<core::ISoundMaster> _soundMaster;
    Ref<CanvasGroup> _webActivityButtons;
    Ref<CanvasGroup> _bunnerButtons;
    int _selectedNumber = 0;
    bool _isHided = true;
};

}  // namespace sandlark::arcade_modes::flappy
