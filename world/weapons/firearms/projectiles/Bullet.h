#pragma once

#include "engine/scene/Resources.h"

namespace sandlark {
class RigidBody;
}

namespace sandlark::world {

struct BulletConfig : DataAsset {
    void Describe(Fields& fields) override;

    float Mass = 1;
    /// The launch impulse for each unit of the shot's line.
    float Speed = 0;
};

/// How far the narrow and the wide pair of a spread stray upwards and downwards, and by what their way ahead is
/// divided.
struct FractedBulletData {
    void Describe(Fields& fields);

    float MinFractedRange = 0;
    float MaxFractedRange = 0;
    float MinFractedDecrease = 1;
    float MaxFractedDecrease = 1;
};

/// Of a projectile whose bursts spread.
struct FractedBulletConfig final : BulletConfig {
    void Describe(Fields& fields) override;

    /// Numbers 1 and 2 of a burst are the narrow pair and 3 and 4 the wide one; all others fly straight.
    Vec2 GetFractedDirection(Vec2 direction, int count) const;

private:
    FractedBulletData _fracted;
};

class IBullet {
public:
    virtual ~IBullet() = default;

    /// Sends it from the point `start` through the point `direction`; `count` is its number in the burst, from 0.
    virtual void Launch(Vec2 start, Vec2 direction, int count) = 0;
};

/// Takes a projectile out of its container and puts it back. It flies with its left side ahead.
class Bullet final : public IBullet {
public:
    Bullet(std::shared_ptr<BulletConfig> config, Ref<RigidBody> rigidbody, Ref<SceneObject> container,
           Ref<SceneObject> entityParent, bool isGrenade);

    void Launch(Vec2 start, Vec2 direction, int count) override;
    void OnCollided();
    bool IsGrenade() const { return _isGrenade; }

private:
    std::shared_ptr<BulletConfig> _config;
    Ref<RigidBody> _rigidbody;
    Ref<SceneObject> _container;
    Ref<SceneObject> _entityParent;
    bool _isGrenade;
};

}  // namespace sandlark::world
