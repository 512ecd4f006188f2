#pragma once

#include <memory>
#include <vector>

#include "arcade_modes/platformer/PlatformerEnemies.h"
#include "world/explosives/Explosion.h"

namespace sandlark {
class SpriteRenderer;
}

namespace sandlark::arcade_modes::platformer {

/// A fuse and one blast: the hero in reach falls where it stands, and every other body there is thrown.
class PlatformerExplosion : public Component, public world::IActiveHandler {
public:
    static constexpr float Delay = 2;

    void Describe(Fields& fields) override;

    virtual void Construct(std::vector<Ref<SpriteRenderer>> spriteRenderers, Ref<RigidBody> rigidbody2D,
                           Ref<core::ISoundMaster> soundMaster);
    /// Lights the fuse once; later calls do nothing.
    void OnActive(std::function<void(bool)> onWeaponed) override;
    bool Exploded() const { return _exploded; }

private:
    Routine Detention();

    std::shared_ptr<world::ExplosionConfig> _explosionConfig;
    world::ExplosionEffect _explosionEffect;
    std::vector<Ref<RigidBody>> _shadrs;

    std::vector<Ref<SpriteRenderer>> _spriteRenderers;
    Ref<RigidBody> _rigidbody2D;
    Coroutine _detention;
    Ref<core::ISoundMaster> _soundMaster;
    bool _exploded = false;
};

/// A mine: a body that comes down on its button hard enough, or any body where pressure is off, sets it off.
class PlatformerMine final : public PlatformerExplosion {
public:
    static constexpr float MaxPressureMass = 1;
    static constexpr float ButtonPositionY = 0.005f;

    void Describe(Fields& fields) override;

    void TryPushButton(const RigidBody& body);

private:
    Ref<SceneObject> _buttonTransform;
    Ref<Collider> _collider;
    bool _pressureEnabled = true;
    Vec2 _buttonPosition{0, ButtonPositionY};
    bool _hadActivated = false;
};

/// The trigger over a mine's button.
class PlatformerDetonator final : public Component, public IPhysicsListener {
public:
    void Describe(Fields& fields) override;

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<PlatformerMine> _mine;
};

/// An explosive obstacle of a level.
class PlatformerExpolsionPresenter final : public PlatformerObstacle {
public:
    void Describe(Fields& fields) override;

    void Construct(Ref<core::ISoundMaster> soundMaster) override;

private:
    std::vector<Ref<SpriteRenderer>> _spriteRenderers;
    Ref<RigidBody> _rigidbody;
    Ref<PlatformerExplosion> _explosion;
};

}  // namespace sandlark::arcade_modes::platformer
