/*
 * Keeps objects within a rectangle that belongs to their parent. MoveInside asks NearestInside
 * about each solid collider and shifts the whole object by the difference.
 */
#include "world/placement/Enclosure.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"

namespace sandlark::world {

void Enclosure::Describe(Fields& fields) {
    FIELDS(_min, _max);
}

Vec2 Enclosure::NearestInside(const SceneObject& object, Vec2 point) {
    const Ref<Enclosure> enclosure = object.Parent() ? object.Parent()->GetComponent<Enclosure>() : nullptr;
    return enclosure ? Rect{enclosure->_min, enclosure->_max}.Nearest(point) : point;
}

void Enclosure::MoveInside(SceneObject& object) {
    for (const Ref<Collider>& collider : object.GetComponentsInChildren<Collider>()) {
        if (collider->IsTrigger() || !collider->IsLive()) continue;
        // Two opposite corners are enough for an upright box. The bounds are read again for the
        // second, since the first may have moved the object.
        for (const auto corner : {&Rect::min, &Rect::max}) {
            const Vec2 point = collider->Bounds().*corner;
            const Vec2 shift = NearestInside(object, point) - point;
            if (shift != Vec2()) object.SetPosition(object.Position() + shift);
        }
    }
}

}  // namespace sandlark::world
