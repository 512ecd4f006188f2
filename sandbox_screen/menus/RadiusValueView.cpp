/*
 * Shows a circle round an entity at full strength, then fades it over FadeTime while a coroutine
 * keeps its place and size right each frame.
 */
#include "sandbox_screen/menus/RadiusValueView.h"

#include "core/entities/Entity.h"
#include "core/helpers/ExtentionsCanvases.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"

namespace sandlark::sandbox_screen {

using namespace core;

void RadiusValueView::Describe(Fields& fields) {
    FIELDS(_radiusGroup);
}

void RadiusValueView::Construct(Ref<Camera> camera, Ref<ICoroutine> coroutine) {
    _camera = camera;
    _coroutine = coroutine;
}

void RadiusValueView::OnValueChanged(Ref<ISelectedEntity> entity, float radius) {
    // The former follower and fade end first, so that two never drive one circle. Alpha must be 1
    // before Follow starts, since its loop ends at MinAlpha.
    _currentCoroutine.Stop();
    _tween.Complete();
    _radiusGroup->SetAlpha(1);
    _tween = ExtentionsCanvases::GetDisableFade(_radiusGroup, FadeTime);
    _currentCoroutine = _coroutine->StartCoroutine(Follow(entity, radius));
}

Routine RadiusValueView::Follow(Ref<ISelectedEntity> entity, float radius) {
    while (entity && _radiusGroup->Alpha() > MinAlpha) {
        // A radius of 5 at an orthographic size of 10 gives a scale of 0.5, half the screen's
        // height.
        _radiusGroup->Object().SetLocalScale(Vec2{radius, radius} / _camera->OrthographicSize());
        _radiusGroup->Object().SetPosition(_camera->WorldToScreen(entity->Transform().DrawPose().position));
        co_await NextFrame();
    }
}

}  // namespace sandlark::sandbox_screen
