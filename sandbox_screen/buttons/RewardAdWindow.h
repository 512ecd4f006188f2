#pragma once

#include "engine/scene/Event.h"

namespace sandlark {
class Button;
class CanvasGroup;
class Fields;
}  // namespace sandlark

namespace sandlark::sandbox_screen {

class HintUnlockNotationsWindow;

class IRewardAdWindow {
public:
    virtual ~IRewardAdWindow() = default;
    /// `onClicked` runs if the player agrees; it takes the place of any earlier one.
    virtual void Open(Action onClicked) = 0;
};

/// Asks the player to watch an ad for a locked thing.
class RewardAdWindow final : public Tracked, public IRewardAdWindow {
public:
    void Describe(Fields& fields);

    void Construct(Ref<HintUnlockNotationsWindow> hintUnlockNotationsWindow);
    void Dispose();

    void Open(Action onClicked) override;

private:
    void OnWatchClicked();
    void OnCloseClicked();

    Ref<CanvasGroup> _window;
    Ref<Button> _watchButton;
    Ref<Button> _closeButton;

    Action _onClicked;
    Ref<HintUnlockNotationsWindow> _hintUnlockNotationsWindow;
};

}  // namespace sandlark::sandbox_screen
