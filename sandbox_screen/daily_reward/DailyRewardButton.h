#pragma once

#include "engine/art/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace sandlark {
class Animator;
class Button;
class Image;
class Text;
}  // namespace sandlark

namespace sandlark::sandbox_screen {

/// One day of the calendar. Its object also holds a `Button`.
class DailyRewardButton final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Only an interactable day needs the callback. `dayIndex` counts from 0.
    void Construct(bool isInteractable, bool isClaimed, int dayIndex, Action onClickCallback);

private:
    /// The animator's bool.
    static constexpr std::string_view Claimable = "Claimable";

    void OnDisable() override;
    void OnClicked();
    void ShowState(bool isClaimable, bool isClaimed);

    Ref<Text> _dayIndexText;
    Sprite _defaultSprite;
    Sprite _currentDailySprite;
    Ref<Image> _dailyImage;
    Ref<Image> _claimedImage;
    Ref<Animator> _animator;

    Ref<Button> _claimButton;
    Action _onClickCallback;
};

}  // namespace sandlark::sandbox_screen
