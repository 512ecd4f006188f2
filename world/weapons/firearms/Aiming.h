#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "world/weapons/combat/EnemiesDetector.h"

namespace sandlark {
class ParticleEffect;
class SpriteRenderer;
}  // namespace sandlark

namespace sandlark::world {

class Hook;
class IDragItem;
class IShooter;
class IWeapon;

/// A gun's own aiming. Both calls are ignored while the gun is in use.
class IAutoAim {
public:
    virtual ~IAutoAim() = default;

    virtual void Enable() = 0;
    virtual void Disable() = 0;
};

/// Points a held gun at its holder's enemy, a little high or low.
class Aim {
public:
    Aim(Ref<SceneObject> parent, IAutoAim& autoAim) : _parent(parent), _autoAim(autoAim) {}

    /// To be called in every frame of shooting.
    void SetTarget(const EnemyData& target);

private:
    Ref<SceneObject> _parent;
    IAutoAim& _autoAim;
    /// Seconds since the offset was drawn.
    float _time = 0;
    float _randomOffset = 0;
};

/// The cycle of a gun that aims by itself: it looks for an enemy, turns to it for a while, and looks again.
class Aimer : public Tracked, public IAutoAim {
public:
    static constexpr float Delay = 0.3f;
    /// Across the circle that it searches: all of the world.
    static constexpr float AutoAimSize = 1000;

    struct Gun {
        IEnemiesDetector& enemiesDetector;
        IWeapon& weaponSelf;
        ICoroutine& host;
        Ref<IShooter> shooter;
        Ref<IDragItem> dragItem;
    };

    void Enable() final;
    void Disable() final;
    /// Takes it off its hook, if it is on one.
    void Unpin();

protected:
    /// When the gun hangs on a hook.
    enum class Pinned { Never, WhileAiming, ForGood };

    /// `parent` is what turns.
    Aimer(Gun gun, Ref<SceneObject> parent, Pinned pinned, std::vector<Ref<SceneObject>> transformsToIgnore = {})
        : _gun(gun), _parent(parent), _pinned(pinned), _transformsToIgnore(std::move(transformsToIgnore)) {}

    const Gun _gun;
    const Ref<SceneObject> _parent;
    Ref<Hook> _hookObj;

private:
    /// What it does while it turns to the enemy at the end of that line.
    virtual Routine Track(Vec2 line) = 0;
    /// After each frame's turn.
    virtual void OnTurned() = 0;

    Routine Cycle();
    Routine LookAlong(float degrees);
    bool IsInUse() const;

    const Pinned _pinned;
    const std::vector<Ref<SceneObject>> _transformsToIgnore;
    Coroutine _aiming;
    Coroutine _lookAt;
};

/// Pins a hand gun where it lies and turns it to the nearest enemy. It never fires.
class AutoAim final : public Aimer {
public:
    AutoAim(Gun gun, Ref<SceneObject> parent) : Aimer(gun, parent, Pinned::WhileAiming) {}

private:
    Routine Track(Vec2 line) override;
    void OnTurned() override;
};

/// Where a turret would turn its picture over as it swings past the vertical. No turret needs that.
class AutoFireSpriteFliper final : public Component {
public:
    void Describe(Fields& fields) override;
    void SetFlip() {}

private:
    bool _needToFlipSprite = true;
    Ref<SceneObject> _rotationPoint;
    Ref<SpriteRenderer> _renderer;
    Ref<ParticleEffect> _particles;
    Ref<SceneObject> _gunBarrel;
    Ref<SceneObject> _shootPoint1;
    Ref<SceneObject> _shootPoint2;
    float _angle1 = 0;
    float _angle2 = 0;
};

/// Turns a turret within its window, and fires at an enemy that is close.
class AutoFire final : public Aimer {
public:
    static constexpr float FireDistance = 3;

    struct Mount {
        /// May be none.
        Ref<AutoFireSpriteFliper> fliper;
        /// The window, in local degrees from 0 to 360. At its edges the turret holds its fire.
        float minShootAngle;
        float maxShootAngle;
        std::vector<Ref<SceneObject>> transformsToIgnore;
        /// Whether the turning part hangs on a hook.
        bool hangs;
    };

    AutoFire(Gun gun, Ref<SceneObject> parent, const Mount& mount);

private:
    Routine Track(Vec2 line) override;
    void OnTurned() override;

    Ref<AutoFireSpriteFliper> _fliper;
    float _minShootAngle;
    float _maxShootAngle;
};

}  // namespace sandlark::world
