#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "sandbox_screen/windows/Leaderboards.h"

namespace sandlark {
class Button;
class CanvasGroup;
}  // namespace sandlark

namespace sandlark::sandbox_screen {

class IClosedWindow;

class ILeaderboardHandler {
public:
    virtual ~ILeaderboardHandler() = default;

    /// An ad that opens closes the window.
    virtual void OnAdActive(bool active) = 0;
    /// Hides it at once.
    virtual void Close() = 0;
};

/// How the sandbox's ads reach the HUD.
class IHUDAds {
public:
    virtual ~IHUDAds() = default;

    virtual Ref<ILeaderboardHandler> LeaderboardHandler() = 0;
};

/// The leaderboard window. No platform feeds it, so its open button shows nothing.
class LeaderboardHandler final : public Component, public ILeaderboardHandler {
public:
    void Describe(Fields& fields) override;

    void Construct(Ref<ICoroutine> coroutine, const std::vector<Ref<IClosedWindow>>& closedWindows);
    void Dispose();

    void OnAdActive(bool active) override;
    void Close() override;
    void AddChallengers() {}
    void Display() { _leaderboard.value().Display(_playerViewRawFactory); }

private:
    void OnOpenClicked();
    void OnCloseClicked();
    /// Where a platform would show its board, a frame after the other windows have closed.
    static Routine WaitForPlatform();

    Ref<CanvasGroup> _group;
    Ref<Button> _openButton;
    Ref<Button> _closeButton;
    PlayerViewRawFactory _playerViewRawFactory;

    std::optional<LeaderboardTimeTrackerScore> _leaderboardTimeTrackerScore;
    Ref<ICoroutine> _coroutine;
    std::vector<Ref<IClosedWindow>> _closedWindows;
    std::optional<PortalLeaderboard> _leaderboard;
};

}  // namespace sandlark::sandbox_screen
