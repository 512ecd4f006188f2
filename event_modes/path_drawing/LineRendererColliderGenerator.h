#pragma once

#include "engine/scene/Resources.h"

namespace sandlark {
class LineRenderer;
class SceneObject;
}  // namespace sandlark

namespace sandlark::event_modes::path_drawing {

/// How a body made from a drawn line meets others.
struct PhysicsMaterial2D final : DataAsset {
    void Describe(Fields& fields) override;

    float friction = 0.4f;
    float bounciness = 0;
    /// Mass for each unit of the line's length.
    float density = 0.5f;
};

/// Turns the line that a renderer shows into one dynamic body of that shape.
class LineRendererColliderGenerator final {
public:
    LineRendererColliderGenerator(Ref<LineRenderer> lineRenderer, std::shared_ptr<PhysicsMaterial2D> physicsMaterial2D);

    /// A copy of the renderer's object, named "Mesh", around the middle of the line and without a parent: solid along
    /// the line at its width, however the line crosses itself, and marked with a `LineRendererCollision`.
    Ref<SceneObject> GenerateMesh();

private:
    Ref<LineRenderer> _lineRenderer;
    std::shared_ptr<PhysicsMaterial2D> _physicsMaterial2D;
};

}  // namespace sandlark::event_modes::path_drawing
