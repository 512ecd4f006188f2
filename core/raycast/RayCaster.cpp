/*
 * Answers what lies under a screen point, in the interface and in the world. World picks turn the
 * point into world space, filter the colliders there by the caller's test and keep the one drawn
 * on top; a wider circle is searched only if that finds nothing and the caller allows it.
 */
#include "core/raycast/RayCaster.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Ui.h"

namespace sandlark::core {
namespace {

// An object without a sprite covers nothing, and one with a sprite covers any without.
bool IsDrawnOver(const SceneObject& object, const SceneObject& other) {
    const Ref<SpriteRenderer> sprite = object.GetComponentInChildren<SpriteRenderer>();
    const Ref<SpriteRenderer> otherSprite = other.GetComponentInChildren<SpriteRenderer>();
    return sprite && (!otherSprite || sprite->IsInFrontOf(*otherSprite));
}

}  // namespace

RayCaster::RayCaster(Ref<Camera> camera) : _camera(camera), _uiLayer(Layers::Index("UI")) {}

bool RayCaster::IsNotUIObject(Vec2 screenPoint) const {
    return std::ranges::none_of(Ui::Pick(screenPoint),
                                [&](Ref<SceneObject> element) { return element->Layer() == _uiLayer; });
}

Ref<SceneObject> RayCaster::BodyOf(const SceneObject& object) {
    const Ref<RigidBody> body = object.GetComponentInParent<RigidBody>();
    return body ? &body->Object() : nullptr;
}

Ref<SceneObject> RayCaster::PickInWorld(Vec2 screenPoint, ObjectTest accepts, bool nearby) const {
    const Vec2 point = _camera->ScreenToWorld(screenPoint);
    Ref<SceneObject> topmost;
    for (const Ref<Collider>& collider : Physics::OverlapPoint(point, QueryFilter::Everything())) {
        SceneObject& object = collider->Object();
        // The test comes before the drawing order, so an unwanted object on top does not hide a
        // wanted one beneath.
        if (accepts(object) && (!topmost || IsDrawnOver(object, *topmost))) topmost = object;
    }
    if (topmost || !nearby) return topmost;

    // Twice the orthographic size is the view's height: at size 5 the reach is 32 / 1080 * 10,
    // about 0.3 world units.
    const float reach = Reach * 2 * _camera->OrthographicSize();
    for (const Ref<Collider>& collider : Physics::OverlapCircle(point, reach, QueryFilter::Everything())) {
        if (accepts(collider->Object())) return collider->Object();
    }
    return nullptr;
}

std::vector<Ref<SceneObject>> RayCaster::PickInInterface(Vec2 screenPoint) const {
    return Ui::Pick(screenPoint);
}

}  // namespace sandlark::core
