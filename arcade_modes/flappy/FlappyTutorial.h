#pragma once

#include "engine/animation/Tween.h"
#include "sandbox_screen/windows/InterfaceWindowSwitcher.h"

namespace sandlark {
class CanvasGroup;
class Image;
}  // namespace sandlark

namespace sandlark::core {
class IFlappyInput;
}

namespace sandlark::arcade_modes::flappy {

/// The tap hint: a throbbing hand, shown while the ragdoll waits for its first tap, which hides it.
class FlappyTutorial final : public Tracked, public sandbox_screen::IMiniGameTutorial {
public:
    static constexpr float PunchSclaeFactor = 1.05f;

    void Describe(Fields& fields);

    void Construct(Ref<core::IFlappyInput> input);
    void Show();
    void Hide();

    bool IsHided() const override { return _isHided; }
    void Activate() override;
    void Deactivate() override;

private:
    Ref<CanvasGroup> _tutorialWindow;
    Ref<Image> _hand;

    Tween _tween;
    Ref<core::IFlappyInput> _input;
    bool _isHided = true;
};

}  // namespace sandlark::arcade_modes::flappy
