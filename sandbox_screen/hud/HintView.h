#pragma once

#include <optional>

#include "core/entities/ContentTypes.h"
#include "core/raycast/RayCaster.h"

namespace sandlark {
class Text;
}

namespace sandlark::core {
class IInput;
}

namespace sandlark::sandbox_screen {

/// Names the spawn button that the pointer rests on, and says how its thing is used.
class HintView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Construct(Ref<core::IInput> input);
    void Show() { SetShown(true); }
    /// Does nothing while the pointer is pressed.
    void Hide();

private:
    void OnCreate() override { Hide(); }
    void OnUpdate() override;
    void SetShown(bool isShown);
    /// Shows the texts of the button at the screen point, if it is a new one.
    void Follow(Vec2 point);
    /// Whether the point is on a button for a `T`.
    template <class T>
    bool TryShow(Vec2 point);

    Ref<Text> _nameView;
    Ref<Text> _hintView;

    Ref<core::IInput> _input;
    std::optional<core::RayCaster> _rayCaster;
    /// What the pointer was on when the texts were last set.
    Ref<SceneObject> _lastTop;
    bool _dontHide = false;
};

}  // namespace sandlark::sandbox_screen
