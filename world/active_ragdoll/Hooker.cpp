/*
 * Lets the mouse pull and pin the limbs of a ragdoll. A left press picks a part and switches off
 * its handle; physics steps then draw it to the pointer until the button is let go. Within the
 * free radius only that limb gives way, while a longer pull grabs the whole ragdoll. Parts report
 * to their ragdoll, so they must be constructed before they are used.
 */
#include "world/active_ragdoll/Hooker.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"

namespace sandlark::world {
namespace NewRagdoll {

void RagdollPart::Describe(Fields& fields) {
    FIELDS(_handle, _freeMoveRadius);
}

void RagdollPart::Construct(Ref<IRagdoll> ragdoll) {
    _ragdoll = ragdoll;
    _rigidbody = Object().GetComponent<RigidBody>();
    _defaultRotation = _rigidbody->Rotation();
}

void RagdollPart::Grab() {
    // The hooker calls this in every frame of a long pull, but the ragdoll hears of it once.
    if (!std::exchange(_isGrabed, true)) _ragdoll->OnGrab();
}

void RagdollPart::Release() {
    _isGrabed = false;
    _ragdoll->OnRelease();
}

void RagdollPart::MoveTo(Vec2 point) {
    if (_isFreezed) return;
    // The limit caps the speed at 1.5 * 40 = 60 units a second. With steps of 0.02 seconds a
    // nearer limb covers 0.8 of the remaining way in each.
    const Vec2 offset = (point - _rigidbody->Position()).ClampedLength(MaxOffset);
    _rigidbody->MovePosition(_rigidbody->Position() + offset * (Time::FixedDelta * Speed));
}

void RagdollPart::Freeze() {
    _isFreezed = true;
    _ragdoll->OnFreeze();
    _handle->Disable(0.1f);
    // A static body ignores forces, so the limb stays put while the rest of the ragdoll hangs from
    // it.
    _rigidbody->SetType(BodyType::Static);
}

void RagdollPart::UnFreeze() {
    _isFreezed = false;
    _ragdoll->OnUnFreeze();
    _handle->ReleaseHandle(1);
    _rigidbody->SetType(BodyType::Dynamic);
}

void RagdollPart::Reset() {
    _rigidbody->SetVelocity({});
    _rigidbody->SetAngularVelocity(0);
    _rigidbody->SetRotation(_defaultRotation);
}

}  // namespace NewRagdoll

Vec2 Hooker::Pointer() {
    return Camera::Main()->ScreenToWorld(Input::MousePosition());
}

Ref<NewRagdoll::RagdollPart> Hooker::PartUnderPointer() {
    for (const Ref<Collider>& collider : Physics::OverlapPoint(Pointer())) {
        if (const auto part = collider->Object().GetComponent<NewRagdoll::RagdollPart>()) return part;
    }
    return {};
}

void Hooker::OnUpdate() {
    if (Input::MouseDown()) {
        // A press on empty space leaves this empty, and the drag code below then does nothing.
        _part = PartUnderPointer();
        _hitPoint = Pointer();
        if (_part) _part->Handle().Disable(0.1f);
    }
    // The distance is measured from where the button went down, not from the limb's centre.
    if (_part && Distance(Pointer(), _hitPoint) > _part->FreeMoveRadius()) _part->Grab();
    if (Input::MouseDown(MouseButton::Right)) {
        if (const auto part = PartUnderPointer()) part->IsFreezed() ? part->UnFreeze() : part->Freeze();
    }
    if (_part && Input::MouseUp()) LetGo();
}

void Hooker::OnFixedUpdate() {
    if (_part) _part->MoveTo(Pointer());
}

void Hooker::LetGo() {
    NewRagdoll::RagdollPart& part = *std::exchange(_part, nullptr);
    // After a grab the ragdoll itself brings back its handles once it has come to rest. Otherwise
    // only this limb's handle was switched off, so it alone is restored.
    if (part.IsGrabed()) {
        part.Release();
    } else {
        part.Handle().ReleaseHandle(1);
    }
}

}  // namespace sandlark::world
