#pragma once

#include "engine/scene/Component.h"

namespace sandlark {
class CanvasGroup;
class Text;
}  // namespace sandlark

namespace sandlark::core {
struct SandboxData;
}

namespace sandlark::sandbox_screen {

class ILeaderboardHandler;
class ISandboxRewardRoulette;
class ISettingWindow;
class ITimeMenu;

/// The short notices: nothing, the ragdoll limit, the countdown to an ad, and an ad that failed to show.
NAMED_ENUM(NotationType, Default, Limit, Ads, AdsFailure);

/// The balloons over the sandbox, as the notice window sees them.
class IBalloonMiniGame {
public:
    virtual ~IBalloonMiniGame() = default;

    virtual void StopMiniGame() = 0;
};

/// Where the sandbox sends its notices.
class INotationsWindow {
public:
    virtual ~INotationsWindow() = default;

    virtual void ShowNotation(NotationType notationType) = 0;
    /// `time` is the length of a countdown, in seconds.
    virtual void ShowNotation(NotationType notationType, int time) = 0;
};

/// Where the menu and the modes send their notices.
class IMiniGameNotationsWindow {
public:
    virtual ~IMiniGameNotationsWindow() = default;

    virtual void ShowNotation(NotationType notationType) = 0;
    virtual void Dispose() = 0;
};

/// Answers each kind of notice in its own way. Only the countdown needs a `Construct`.
class NotationsWindow final : public Component, public INotationsWindow, public IMiniGameNotationsWindow {
public:
    /// Seconds that the failure text stays.
    static constexpr int Delay = 2;

    void Describe(Fields& fields) override;

    void Construct(Ref<ICoroutine> coroutine) { _coroutine = coroutine; }
    void Construct(Ref<ITimeMenu> timeMenu, Ref<ISettingWindow> settingWindow, Ref<ICoroutine> coroutine,
                   Ref<ILeaderboardHandler> leaderboardHandler, core::SandboxData* sandboxData,
                   Ref<ISandboxRewardRoulette> sandboxRewardRoulette);
    void Dispose() override { _current.Stop(); }

    void ShowNotation(NotationType notationType) override { ShowNotation(notationType, 0); }
    void ShowNotation(NotationType notationType, int time) override;

private:
    void ActivateOnly(Ref<Text> text);
    void ShowFailure();
    void StartCountdown(int time);
    Routine CountDown(int time);
    void CloseMiniGame();

    Ref<CanvasGroup> _window;
    Ref<Text> _textLimit;
    Ref<Text> _textAdTimer;
    Ref<Text> _textAdFailure;
    Ref<IBalloonMiniGame> _balloonMiniGame;
    Ref<CanvasGroup> _adsWindow;
    Ref<Text> _adsText;

    Ref<ICoroutine> _coroutine;
    Ref<ILeaderboardHandler> _leaderboardHandler;
    Ref<ISandboxRewardRoulette> _sandboxRewardRoulette;
    Coroutine _current;
    /// Countdowns close the balloons and the roulette's mini-game in turn.
    bool _isBalloonCurrent = false;
};

/// Shows one attention panel, whatever the notice.
class MiniGameNotationsWindow final : public Component, public IMiniGameNotationsWindow {
public:
    /// In seconds of game time.
    static constexpr float AttentionShowTime = 2;

    void Describe(Fields& fields) override;

    void Construct(Ref<ICoroutine> coroutine);
    void Dispose() override { _current.Stop(); }

    void ShowNotation(NotationType notationType) override;

private:
    Routine ShowAttention();

    Ref<CanvasGroup> _window;

    Ref<ICoroutine> _coroutine;
    Coroutine _current;
    /// Seconds of showing that are left.
    float _lastAttentionShowTime = 0;
};

}  // namespace sandlark::sandbox_screen
