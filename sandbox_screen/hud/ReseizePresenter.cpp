/*
 * Shows a frame with handles around the selected entity and rescales the entity as a handle is
 * dragged. Show and Hide switch the frame on and off, a press picks the handle, and each move
 * changes the scale of the targets and then the size of the frame. The late update keeps the frame
 * over the entity.
 */
#include "sandbox_screen/hud/ReseizePresenter.h"

#include <algorithm>
#include "core/entities/Entity.h"
#include "core/helpers/ExtentionsCanvases.h"
#include "core/input/IInput.h"
#include "core/raycast/RayCaster.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRect.h"

namespace sandlark::sandbox_screen {

using namespace core;

void ResizeButtonPresenter::Describe(Fields& fields) {
    FIELDS(_type);
}

void ResizeUiMover::Describe(Fields& fields) {
    FIELDS(_parent, _canvas, _minSize, _maxSize);
}

// Has to run before Move and OnScaleChanged, which rely on the camera and the scale range set
// here.
void ResizeUiMover::Initialize(float minScale, float maxScale) {
    _minScale = minScale;
    _maxScale = maxScale;
    _camera = Camera::Main();
}

void ResizeUiMover::Move(Vec2 worldPoint) {
    _parent->SetPosition(_camera->WorldToScreen(worldPoint));
}

void ResizeUiMover::OnScaleChanged(Vec2 scale) {
    // With the limits 0.68 and 3 and the default sizes, a scale of 1.84 lies halfway, which gives
    // a frame size of 150 by 150.
    _canvas->SetSize(Lerp(_minSize, _maxSize, InverseLerp(_minScale, _maxScale, scale.x)));
}

void ReseizePresenter::Describe(Fields& fields) {
    FIELDS(_group, _resizeUiMover);
}

void ReseizePresenter::Construct(Ref<IInput> input, Ref<IRayCaster> rayCaster) {
    _rayCaster = rayCaster;
    input->Moving.Add(this, &ReseizePresenter::OnMoving);
    input->StartedClick.Add(this, &ReseizePresenter::OnStartedClick);
    _resizeUiMover.Initialize(MinScale, MaxScale);
}

void ReseizePresenter::Show(Ref<ISelectedEntity> entity) {
    _entity = entity;
    _isActive = true;
    // The press that selects an entity must not go on with the handle of an earlier one.
    _current = nullptr;
    _resizeUiMover.OnScaleChanged(entity->Transform().LocalScale());
    ExtentionsCanvases::EnableGroup(_group);
}

void ReseizePresenter::Hide() {
    ExtentionsCanvases::DisableGroup(_group, 0);
    _isActive = false;
}

void ReseizePresenter::OnLateUpdate() {
    if (!_isActive) return;
    // Once the entity is gone the frame hides itself, and the cleared flag stops further updates.
    _entity ? _resizeUiMover.Move(_entity->Transform().DrawPose().position) : Hide();
}

void ReseizePresenter::OnStartedClick(Vec2 position) {
    if (!_isActive) return;
    const std::vector<Ref<IResizeButton>> elements = _rayCaster->TryGetUI<IResizeButton>(position);
    // A press beside the handles clears the last one, so moving on from there resizes nothing.
    _current = elements.empty() ? nullptr : elements.front();
}

void ReseizePresenter::OnMoving(Vec2 delta) {
    constexpr float DeltaPerScale = 5;
    if (!_isActive || !_current || !_entity) return;
    const std::vector<Ref<SceneObject>> targets = Targets();
    if (targets.empty()) return;

    // One part above the maximum is enough to set all targets to exactly MaxScale on this move,
    // whatever the direction of the drag.
    const bool isOversized =
        std::ranges::any_of(targets, [](auto target) { return target->LocalScale().x > MaxScale; });
    const bool shrinks = _current->Type() == ScalerType::Vertical ? delta.y > 0 : delta.x < 0;
    // Both axes add to the amount, but only the handle's own axis decides the sign. A delta of (3,
    // -4) gives 7 / 5 = 1.4, which is growth on either kind of handle.
    const float step = (std::abs(delta.x) + std::abs(delta.y)) / (shrinks ? -DeltaPerScale : DeltaPerScale);
    // A move without any step still goes on when a target has to be brought back to the maximum.
    if (step == 0 && !isOversized) return;
    for (const Ref<SceneObject>& target : targets) {
        const float scale = isOversized ? MaxScale : std::max(target->LocalScale().x + step, MinScale);
        target->SetLocalScale({scale, scale});
    }
    _resizeUiMover.OnScaleChanged(targets.front()->LocalScale());
}

std::vector<Ref<SceneObject>> ReseizePresenter::Targets() const {
    if (_entity->IsChild()) return {_entity->Transform()};
    std::vector<Ref<SceneObject>> parts = _entity->Parent()->AllParts();
    // OnMoving dereferences each target, so empty entries are taken out of this local list first.
    std::erase(parts, nullptr);
    return parts;
}

}  // namespace sandlark::sandbox_screen
