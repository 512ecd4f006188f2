/*
 * Holds a built tool together with the bodies at its ends and tells when it is lost. Fasten() has
 * the presenter join the bodies, then fixes both ends. Destroy() releases the ends first, then
 * destroys the tool entity; its presenter removes the joints and runs the callback from Fasten(),
 * which removes the tool's object.
 */
#include "world/joining_tools/Tool.h"

#include "core/entities/DragableEntity.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "world/joining_tools/ToolPresenter.h"

namespace sandlark::world {

using namespace core;

namespace {

/// The share of a wheel's radius within which a point means its hub. No finger hits that exactly, and a wheel that
/// is held beside it does not roll.
constexpr float HubShare = 0.6f;

}  // namespace

Tool::Tool(const ToolStruct& parts)
    : _first(parts.FirstBody), _second(parts.SecondBody), _toolEntity(parts.ToolEntity), _isEmpty(!parts.SecondBody) {}

bool Tool::IsLost() const {
    if (!_toolEntity) return true;
    // _isEmpty was settled at construction, so a second body that vanishes later counts as a loss
    // and not as an end in empty space.
    return _isEmpty ? FirstBroken() || !FirstDestroyed() : BodiesBroken() || !BodiesDestroyed();
}

void Tool::Fasten(Vec2 start, Vec2 end) {
    // A copy, since tools move about in their list.
    const auto destroying = [tool = *this] { tool.DestroyToolEntity(); };
    _toolEntity.Cast<ToolPresenter>()->Construct({_first.body, _second.body, _first.HoldAt(start), _second.HoldAt(end)},
                                                 destroying);
    // The joints exist by now, so an end without an Entity is undone through Destroy(). A free end
    // is exempt, as it has no body to look at.
    if (!_first.entity || (!_isEmpty && !_second.entity)) return Destroy();
    _first.Fix();
    _second.Fix();
}

void Tool::Destroy() {
    _first.Unfix();
    _second.Unfix();
    if (_toolEntity) _toolEntity->Destroy();
}

void Tool::DestroyToolEntity() const {
    if (_toolEntity) sandlark::Destroy(_toolEntity->Object());
}

Tool::End::End(Ref<RigidBody> body) : body(body), entity(body ? body->Object().GetComponent<Entity>() : nullptr) {}

bool Tool::End::IsBroken() const {
    return entity && entity->CheckBroken();
}

bool Tool::End::IsThere() const {
    return body && body->IsLive();
}

Vec2 Tool::End::HoldAt(Vec2 point) const {
    const Ref<CircleCollider> rim = body ? body->Object().GetComponent<CircleCollider>() : nullptr;
    // A trigger circle is no rim, so the point stays as drawn, as it does for an end with no body.
    if (!rim || rim->IsTrigger() || !rim->IsLive()) return point;
    const Rect wheel = rim->Bounds();
    // On a wheel 2 across, a point 0.5 from the centre moves to the centre, while one 0.7 away
    // stays, the limit being 0.6.
    return Distance(point, wheel.Center()) < HubShare * wheel.Size().x / 2 ? wheel.Center() : point;
}

void Tool::End::Fix() const {
    if (!entity) return;
    entity->FixPosition();
    if (const auto handle = body->Object().GetComponent<ITriggerDragableEntity>()) handle->SetTargetJoint2D(true);
}

void Tool::End::Unfix() const {
    if (entity) entity->UnfixPosition();
}

}  // namespace sandlark::world
