#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "sandbox_screen/buttons/IButton.h"
#include "sandbox_screen/menus/IReseizer.h"

namespace sandlark {
class Camera;
class CanvasGroup;
class UiRect;
}  // namespace sandlark

namespace sandlark::core {
class IInput;
class IRayCaster;
class ISelectedEntity;
}  // namespace sandlark::core

namespace sandlark::sandbox_screen {

class IRewardHandler;

/// A vertical handle enlarges when dragged down and a horizontal one when dragged right, so that is where they sit.
NAMED_ENUM(ScalerType, Vertical, Horizontal);

class IResizeButton : public virtual IButton {
public:
    virtual ScalerType Type() const = 0;
};

/// One handle. It is never locked.
class ResizeButtonPresenter final : public Component, public IResizeButton {
public:
    void Describe(Fields& fields) override;

    ScalerType Type() const override { return _type; }
    bool Blocked() const { return false; }
    bool UnlocksForAchievement() const { return false; }
    bool UnlocksForMoney() const { return false; }
    void OnBlockedClicked(Ref<IRewardHandler> /*rewardHandler*/) {}

private:
    ScalerType _type = ScalerType::Vertical;
};

/// Keeps the frame with the handles over a world point, at a size that follows the scale.
class ResizeUiMover {
public:
    void Describe(Fields& fields);

    void Initialize(float minScale, float maxScale);
    void Move(Vec2 worldPoint);
    void OnScaleChanged(Vec2 scale);

private:
    Ref<SceneObject> _parent;
    Ref<UiRect> _canvas;
    Vec2 _minSize{-100, -100};
    Vec2 _maxSize{400, 400};

    float _minScale = 0;
    float _maxScale = 0;
    Ref<Camera> _camera;
};

class ReseizePresenter final : public Component, public IReseizer {
public:
    static constexpr float MinScale = 0.68f;
    static constexpr float MaxScale = 3;

    void Describe(Fields& fields) override;

    void Construct(Ref<core::IInput> input, Ref<core::IRayCaster> rayCaster) override;
    void Show(Ref<core::ISelectedEntity> entity) override;
    void Hide() override;

private:
    void OnLateUpdate() override;
    void OnStartedClick(Vec2 position);
    void OnMoving(Vec2 delta);
    /// A child part alone, or else all parts of the whole.
    std::vector<Ref<SceneObject>> Targets() const;

    Ref<CanvasGroup> _group;
    ResizeUiMover _resizeUiMover;

    Ref<core::IRayCaster> _rayCaster;
    /// The handle that was pressed last.
    Ref<IResizeButton> _current;
    Ref<core::ISelectedEntity> _entity;
    bool _isActive = false;
};

}  // namespace sandlark::sandbox_screen
