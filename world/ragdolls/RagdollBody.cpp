/*
 * Puts a ragdoll together from its parts and keeps it running. `ConstructBody` wires the helpers
 * to each other, links wounds to the face and wakes the bodies. From then on, fixed updates
 * balance a ragdoll that has no driver, and late updates mend its joints after it has been
 * resized.
 */
#include "world/ragdolls/RagdollBody.h"

#include "engine/scene/Fields.h"
#include "world/placement/Enclosure.h"
#include "world/ragdolls/DragRagdoll.h"

namespace sandlark::world {

void RagdollBody::Describe(Fields& fields) {
    Entity::Describe(fields);
    FIELDS(_type, _selectColor, _balancerRoot, _destructionSystem, _jointsFliper, _animator, _animationComponemt);
    FIELDS(_targetBodyData, _gravityChanger, _activeHandler, _weaponHandler, _dragRagdoll, _selfColliders, _allParts);
    FIELDS(_face);
}

void RagdollBody::Destroy() {
    _destructionSystem.Dispose();
    // Listeners are dropped before the object goes, so nothing during its destruction can reach
    // them as a death.
    _destructionSystem.Died.Clear();
    sandlark::Destroy(Object());
}

void RagdollBody::ConstructBody(Ref<core::ISoundMaster> sound, bool isFliped, Ref<IRagdoll> driver) {
    const std::vector<Ref<Collider>> colliders(_selfColliders.begin(), _selfColliders.end());
    const std::vector<Ref<RigidBody>>& bodies = _balancerRoot.AllBodies();

    _actionStates = _actionStatesList;
    // Must exist before the attack handler, which is given the detector itself.
    _enemiesDetector.emplace(_targetBodyData);
    // Takes the first part, so `_allParts` must not be empty.
    _attackHandler.emplace(_allParts.front(), _weaponHandler, _animator, *_enemiesDetector, _jointsFliper, *this,
                           _destructionSystem, driver, _actionStatesList.Walk());
    _activeHandler.Construct(_weaponHandler);
    _weaponHandler.Construct(_ownCollidersIgnor, colliders, driver);
    _balancerRoot.Construct(_balancer, _animationComponemt.Cast<IAnimationData>());
    _gravityChanger.Construct(_balancerRoot, {_dragRagdoll.begin(), _dragRagdoll.end()});
    // A flipped ragdoll is turned round within this call, which uses the current weapon and the
    // balancer, so both must be constructed by now.
    _jointsFliper.Construct(_weaponHandler, _balancerRoot, bodies, isFliped);
    _destructionSystem.Construct(_balancerRoot, sound, *this, _selfColliders);
    _face.Construct(*this);
    _destructionSystem.Hurt.Add(this, [this](Vec2) { _face.Wince(); });
    _destructionSystem.Died.Add(this, [this] { _face.Die(); });
    _destructionSystem.Poisoned.Add(this, [this] { _face.Faint(); });
    _destructionSystem.Healed.Add(this, [this] { _face.Calm(); });

    for (const Ref<RigidBody>& body : bodies) body->SetType(BodyType::Dynamic);
    for (const Ref<DragRagdoll>& limb : _dragRagdoll) limb->Construct(this, bodies, _selectColor);
    for (const Ref<Collider>& collider : colliders) collider->SetEnabled(true);
    _ownCollidersIgnor.SetIgnoreOwnCollisions(colliders, true);
    // Follows the flip, which may have moved limbs.
    Enclosure::MoveInside(Object());
    // With a driver, the balancer is not updated from here.
    _balances = !driver;
}

void RagdollBody::OnFixedUpdate() {
    if (_balances) _balancerRoot.Update();
}

void RagdollBody::OnLateUpdate() {
    // Resizing scales each limb where it is, even while the game is paused, so the ragdoll may now reach into the
    // rock, where nothing would push it out while time stands still.
    if (!_hasConstructed) return;
    // One limb stands for all, which holds only while they are scaled alike.
    const Vec2 scale = _allParts.front()->LocalScale();
    // Stores the new scale and compares the old: going from 1 to 1.5 closes the joints once, and
    // the next frame finds 1.5 twice and stops here.
    if (std::exchange(_limbScale, scale) == scale) return;
    _jointsFliper.CloseJoints();
    Enclosure::MoveInside(Object());
}

void ToiletRagdollPresenter::Construct(Ref<core::ISoundMaster> sound, bool isFliped) {
    ConstructBody(sound, isFliped, {});
    // Set last, so that late updates leave the limbs alone until everything is wired.
    _hasConstructed = true;
}

}  // namespace sandlark::world
