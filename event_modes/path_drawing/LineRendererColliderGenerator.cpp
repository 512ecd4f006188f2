/*
 * Builds a physics body out of the line that a renderer currently shows. The renderer's positions
 * are brought into the world, measured, and shifted around the centre of their bounds; a copy of
 * the renderer's object then gets the same local points for both its picture and its collider.
 */
#include "event_modes/path_drawing/LineRendererColliderGenerator.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "event_modes/path_drawing/Markers.h"

namespace sandlark::event_modes::path_drawing {
namespace {

/// Of a line too short to weigh anything.
constexpr float MinMass = 0.05f;

}  // namespace

void PhysicsMaterial2D::Describe(Fields& fields) {
    FIELDS(friction, bounciness, density);
}

LineRendererColliderGenerator::LineRendererColliderGenerator(Ref<LineRenderer> lineRenderer,
                                                             std::shared_ptr<PhysicsMaterial2D> physicsMaterial2D)
    : _lineRenderer(Require(lineRenderer, "lineRenderer")),
      _physicsMaterial2D(Require(std::move(physicsMaterial2D), "physicsMaterial2D")) {}

Ref<SceneObject> LineRendererColliderGenerator::GenerateMesh() {
    const Pose pose = _lineRenderer->UsesWorldSpace() ? Pose() : _lineRenderer->Object().WorldPose();
    std::vector<Vec2> points;
    // The corners start inverted, so the first point replaces both. Points (0,0), (4,0), (4,2)
    // give a middle of (2,1) and a length of 6, and become (-2,-1), (2,-1), (2,1).
    Rect bounds{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    for (int index = 0; index < _lineRenderer->PositionCount(); ++index) {
        const Vec2 point = pose.ToWorld(_lineRenderer->Position(index));
        points.push_back(point);
        bounds = {{std::min(bounds.min.x, point.x), std::min(bounds.min.y, point.y)},
                  {std::max(bounds.max.x, point.x), std::max(bounds.max.y, point.y)}};
    }
    // Without points the bounds are still infinite and have no usable centre.
    const Vec2 middle = points.empty() ? Vec2() : bounds.Center();
    float length = 0;
    for (size_t index = 1; index < points.size(); ++index) length += Distance(points[index - 1], points[index]);
    for (Vec2& point : points) point -= middle;

    const Ref<LineRenderer> line = Instantiate(_lineRenderer, middle);
    SceneObject& mesh = line->Object();
    mesh.SetName("Mesh");
    // The points already include the source object's rotation and scale, so leaving these on the
    // copy would apply them twice.
    mesh.SetLocalRotation(0);
    mesh.SetLocalScale({1, 1});
    line->SetUseWorldSpace(false);
    line->SetPositionCount(static_cast<int>(points.size()));
    for (size_t index = 0; index < points.size(); ++index) line->SetPosition(static_cast<int>(index), points[index]);

    const Ref<RigidBody> body = mesh.AddComponent<RigidBody>();
    body->SetContinuous(true);
    // At the default density of 0.5, a length of 6 weighs 3; below a length of 0.1 the minimum
    // applies.
    body->SetMass(std::max(_physicsMaterial2D->density * length, MinMass));
    const Ref<LineCollider> collider = mesh.AddComponent<LineCollider>();
    // This empties `points`, so the renderer must have its positions by now.
    collider->SetPoints(std::move(points));
    collider->SetWidth(line->Width());
    collider->SetFriction(_physicsMaterial2D->friction);
    collider->SetBounciness(_physicsMaterial2D->bounciness);
    mesh.AddComponent<LineRendererCollision>();
    return mesh;
}

}  // namespace sandlark::event_modes::path_drawing
