#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace sandlark {
class CanvasGroup;
class UiRect;
}  // namespace sandlark

namespace sandlark::core {
class ISelectedEntity;
}

namespace sandlark::sandbox_screen {

/// Brackets the thing that the open action menu acts on, and keeps round it as it moves, turns or grows.
class SelectionMark final : public Component {
public:
    void Describe(Fields& fields) override;

    void Show(Ref<core::ISelectedEntity> entity);
    void Hide();

    /// The upright screen rectangle round what is drawn of the whole that the entity belongs to, or none when
    /// nothing of it shows.
    static std::optional<Rect> ScreenBounds(const core::ISelectedEntity& entity);

private:
    void OnLateUpdate() override;

    Ref<CanvasGroup> _group;
    /// The brackets, which stretch to the rectangle.
    Ref<UiRect> _frame;
    /// Pixels between the thing and the brackets, at 1920x1080.
    float _margin = 18;
    /// How far the brackets breathe in and out, in those pixels.
    float _pulse = 5;

    Ref<core::ISelectedEntity> _entity;
    bool _isShown = false;
};

}  // namespace sandlark::sandbox_screen
