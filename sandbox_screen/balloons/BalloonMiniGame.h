#pragma once

#include <optional>

#include "sandbox_screen/balloons/BalloonFactory.h"
#include "sandbox_screen/windows/CoveredGroups.h"
#include "sandbox_screen/windows/NotationsWindow.h"

namespace sandlark {
class Text;
}

namespace sandlark::core {
class ISaveLoadService;
class IScrollerActive;
struct SandboxData;
}  // namespace sandlark::core

namespace sandlark::sandbox_screen {

class HintUnlockNotationsWindow;

/// The counter of popped balloons, and the hint of the first run.
class BalloonView final : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowView(bool isTutorialShown);
    void HideView();
    /// Counts one more.
    void UpdateCounter() { SetCount(_currentBalloonsDestroyedAmount + 1); }

private:
    void SetCount(int count);

    Ref<CanvasGroup> _viewPanel;
    Ref<Text> _counterText;
    std::string _suffix = "/20";
    Ref<SceneObject> _tutorialContainer;

    int _currentBalloonsDestroyedAmount = 0;
};

/// A pastime over the sandbox: balloons to pop, in place of the HUD, until it is stopped.
class BalloonMiniGame final : public Component, public IBalloonMiniGame {
public:
    void Describe(Fields& fields) override;

    void Construct(Ref<core::ISaveLoadService> saveLoadService, core::SandboxData* sandboxData,
                   Ref<core::IScrollerActive> mapScroller, Ref<HintUnlockNotationsWindow> hintUnlockNotationsWindow);

    /// Does nothing before the record's opening date, or while it runs.
    void StartMiniGame();
    void StopMiniGame() override;

private:
    Routine SpawnBalloons();

    std::shared_ptr<BalloonMiniGameConfig> _balloonMiniGameConfig;
    Ref<BalloonView> _balloonView;
    SpawnPositionData _spawnPositionData;
    Ref<SceneObject> _balloonContainer;
    std::vector<Ref<CanvasGroup>> _hudList;

    bool _isRunning = false;
    Coroutine _spawning;
    std::optional<BalloonFactory> _balloonFactory;
    CoveredGroups _activeHudList;
    Ref<core::ISaveLoadService> _saveLoadService;
    Ref<core::IScrollerActive> _mapScroller;
    core::SandboxData* _sandboxData = nullptr;
    Ref<HintUnlockNotationsWindow> _hintUnlockNotationsWindow;
};

}  // namespace sandlark::sandbox_screen
