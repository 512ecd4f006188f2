#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/sound/SoundType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Resources.h"
#include "world/explosives/ExplosionEffect.h"
#include "world/items/IActiveHandler.h"

namespace sandlark {
class CircleCollider;
class ParticleEffect;
class RigidBody;
class SpriteRenderer;
}  // namespace sandlark

namespace sandlark::core {
class ISoundMaster;
}

namespace sandlark::world {

class ForceDetonator;

/// The size of a blast, and the length of its fuse.
struct ExplosionConfig final : DataAsset {
    void Describe(Fields& fields) override;

    float Radius = 1;
    /// The impulse on every body in reach, however near or light.
    float Force = 1;
    float ExplosionDelayTime = 0;
    /// How much of that impulse hurts a limb; all of it unless set. An impulse that throws a ragdoll a few paces
    /// would otherwise leave nothing of it to throw.
    std::optional<float> WoundForce;
};

/// A fuse and the one blast that follows it. Its kinds add further ways to light the fuse.
class Explosion : public Component, public IActiveHandler {
public:
    /// Seconds from the blast until the explosive is switched off, and with it its effect and debris.
    static constexpr float Delay = 2;

    void Describe(Fields& fields) override;
    /// The sprites are hidden at the blast. `sound` may be none.
    virtual void Construct(std::vector<Ref<SpriteRenderer>> spriteRenderers, Ref<RigidBody> rigidbody,
                           Ref<core::ISoundMaster> sound, core::SoundType soundType);

    /// Lights the fuse. Neither this nor `ForceDetonation` shortens a fuse that one of them has lit.
    void OnActive(std::function<void(bool)> onWeaponed) override;
    /// Sets it off in the next frame.
    void ForceDetonation() { LightFuse(0); }
    bool Exploded() const { return _exploded; }

protected:
    /// The fuse. One that a kind starts itself gives way to a fuse that is already lit.
    Routine Detention(float delay);
    RigidBody& Body() const { return *_rigidbody; }
    /// Shows or ends the sparks of its fuse, or its exhaust.
    void SetBurning(bool burning);

private:
    void LightFuse(float delay);
    void Explode();
    void Vanish();
    std::vector<Ref<RigidBody>> BodiesWithin(float radius) const;
    Routine AfterBlast(std::vector<Ref<RigidBody>> targets);
    void Strike(RigidBody& target) const;

    std::shared_ptr<ExplosionConfig> _explosionConfig;
    ExplosionEffect _explosionEffect;
    /// A trigger that marks the blast's reach for a frame.
    Ref<CircleCollider> _circleCollider2D;
    /// Debris, which appears at the blast and is thrown by it.
    std::vector<Ref<RigidBody>> _shadrs;
    Ref<ForceDetonator> _forceDetonator;
    /// May be none.
    Ref<ParticleEffect> _burnEffect;
    /// For what is fired rather than placed, and so is on no register: it removes itself once it is spent.
    bool _isDisposable = false;

    std::vector<Ref<SpriteRenderer>> _spriteRenderers;
    Ref<RigidBody> _rigidbody;
    Ref<core::ISoundMaster> _sound;
    core::SoundType _soundType = core::SoundType::None;
    Coroutine _detention;
    bool _isConstructed = false;
    bool _exploded = false;
};

}  // namespace sandlark::world
