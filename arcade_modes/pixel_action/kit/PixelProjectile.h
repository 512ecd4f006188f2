#pragma once

#include "engine/base/Math.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/scene/Component.h"

namespace sandlark {
class RigidBody;
}

namespace sandlark::arcade_modes::pixel_action {

/// A shot of a pixel gun: flies straight, hurts the first character that it meets other than its shooter and is done
/// at the first solid thing or when its time is up. Its shooter keeps it and launches it again.
class PixelProjectile final : public Component, public IPhysicsListener {
public:
    void Describe(Fields& fields) override;

    void Launch(Ref<SceneObject> shooter, Vec2 position, Vec2 direction);
    bool IsFlying() const;
    int Damage() const { return _damage; }

private:
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void Finish();

    Ref<RigidBody> _body;
    Ref<SceneObject> _hitEffect;
    float _speed = 16;
    int _damage = 1;
    /// Seconds.
    float _lifetime = 1.2f;

    Ref<SceneObject> _shooter;
    float _age = 0;
};

}  // namespace sandlark::arcade_modes::pixel_action
