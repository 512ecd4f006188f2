#pragma once

#include <optional>

#include "engine/scene/Event.h"
#include "engine/scene/Resources.h"
#include "world/damage/SpriteDamage.h"
#include "world/ragdolls/Health.h"

namespace sandlark::core {
class ISoundMaster;
}

namespace sandlark::world {

class IBalancerRoot;
class RagdollPart;

/// How much a kind of ragdoll can take.
struct RagdollDestructionConfig final : DataAsset {
    void Describe(Fields& fields) override;

    /// Of every limb.
    float Health = 100;
    float DamageRate = 1;
};

/// A ragdoll's wounds, lost limbs and death.
class DestructionSystem final : public Tracked, public IDestructionSystem {
public:
    void Describe(Fields& fields);
    void Construct(IBalancerRoot& balancerRoot, Ref<core::ISoundMaster> sound, ICoroutine& host,
                   std::vector<Ref<BoxCollider>> colliders);
    void Dispose() { _spriteDamage.Dispose(); }

    bool IsDead() const override { return _isDead; }
    const PasrtStatesList& AllParts() const { return _bodyPartHandler->AllParts(); }

    void OnCollided(CollidedData& collidedData, bool dontAffectCollider, bool isForcedDamage) override;
    void OnBroked(const CollidedData& collidedData, bool dontAffectCollider) override;
    void OnHealAction() override;
    void OnDeathAction(Collider& collider) override;

    /// Each hit that costs health, with the velocity of what struck, as it counts for the damage.
    Event<Vec2> Hurt;
    /// Once for each limb that comes off.
    Event<> Died;
    Event<> Poisoned;
    Event<> Healed;

private:
    static constexpr float MinDamage = 2;
    /// Shares of a limb's full health.
    static constexpr float SeveredBelow = 0.75f;
    static constexpr float NoDecalsBelow = 0.15f;
    static constexpr float PunctureSize = 2;

    float DamageOf(const CollidedData& hit, bool isForced) const;
    void Die(const CollidedData& limb);

    std::shared_ptr<RagdollDestructionConfig> _config;
    SpriteDamage _spriteDamage;
    std::vector<Ref<RagdollPart>> _detectors;
    std::vector<Ref<DestructibleSprite>> _destructibles;

    std::optional<BodyPartHandler> _bodyPartHandler;
    std::optional<ReduceCollider> _reduceCollider;
    std::optional<Healer> _healer;
    IBalancerRoot* _balancerRoot = nullptr;
    Ref<core::ISoundMaster> _sound;
    float _damageRate = 0;
    float _health = 0;
    bool _isDead = false;
};

}  // namespace sandlark::world
