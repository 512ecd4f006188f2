#pragma once

#include "core/sound/SoundType.h"
#include "engine/art/Sprite.h"
#include "engine/scene/Resources.h"
#include "world/items/structures/CollisionItemDetector.h"

namespace sandlark::core {
class ISoundMaster;
}

namespace sandlark::world {

/// How much a material takes before it shatters.
struct DestructionConfig final : DataAsset {
    void Describe(Fields& fields) override;

    float Health = 1;
    /// The damage for each unit of an impact's energy.
    float DamageRate = 1;
};

/// Turns a structure's impacts into sound, cracks and at last shards.
class DestructionItemSystem final : public Tracked, public IDestructionItemSystem {
public:
    /// The other body's squared speed counts this much less than the structure's own, and cracks show when the
    /// health has fallen to this fraction.
    static constexpr float Devide = 5;
    /// A lighter touch is silent and harmless.
    static constexpr float MinDamage = 0.02f;
    /// The damage for each unit of a blast's force.
    static constexpr float BlastRate = 1.3f;

    void Describe(Fields& fields);

    void Construct(Ref<core::ISoundMaster> sound, core::SoundType type);
    bool IsBroken() const { return _isBroken; }

    void OnCollided(CollidedItemData& collidedData) override;
    void OnBlast(float force);
    /// Only lowers the health; the next impact shows the result.
    void TakeDamage(float damage);

private:
    void Hit(CollidedItemData& data, float damage);

    std::shared_ptr<DestructionConfig> _config;
    /// May be none.
    Ref<CollisionItemDetector> _detector;
    /// The cracked picture.
    Sprite _sprite;

    Ref<core::ISoundMaster> _sound;
    core::SoundType _type = core::SoundType::None;
    float _health = 0;
    bool _isBroken = false;
};

}  // namespace sandlark::world
