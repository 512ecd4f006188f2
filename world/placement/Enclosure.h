#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace sandlark::world {

/// The open space between the ground, the walls and the ceiling, for the children of its object.
class Enclosure final : public Component {
public:
    /// Moves the object the shortest way that takes its solid colliders inside, if its parent has an enclosure.
    static void MoveInside(SceneObject& object);
    /// The point nearest to `point` at which the object may be.
    static Vec2 NearestInside(const SceneObject& object, Vec2 point);

    void Describe(Fields& fields) override;

private:
    Vec2 _min;
    Vec2 _max;
};

}  // namespace sandlark::world
