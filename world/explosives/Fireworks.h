#pragma once

#include "engine/art/Sprite.h"
#include "world/explosives/Explosion.h"
#include "world/items/InteractableItemPresenter.h"

namespace sandlark::world {

class ExplosionPresenter;

/// Climbs along its up axis, and then lights its fuse.
class FireworkRocket final : public Explosion {
public:
    void Describe(Fields& fields) override;
    void OnActive(std::function<void(bool)> onWeaponed) override;

private:
    Routine Ascend();

    float _ascendTime = 1;
    float _ascendForce = 10;
    Coroutine _ascending;
};

/// Fires one volley of rockets, which cannot be stopped. Those in the air are removed with it.
class FireworkBox final : public InteractableObject {
public:
    void Describe(Fields& fields) override;
    void Construct(Ref<core::ISoundMaster> soundMaster) override;
    void Activate() override;
    void Deactivate() override {}

private:
    void OnDestroy() override;
    Routine Launch();
    void FireRocket();

    int _shotsCount = 9;
    float _shootDelay = 0.5f;
    Ref<SceneObject> _shootPoint;
    /// The lowest and highest sideways offset from the shoot point.
    Vec2 _xShootRange;
    std::vector<Ref<ExplosionPresenter>> _rocketTemplates;
    Ref<SpriteRenderer> _spriteRenderer;
    Sprite _emptyBox;

    Ref<core::ISoundMaster> _soundMaster;
    Coroutine _launching;
    std::vector<Ref<SceneObject>> _rockets;
};

/// Sprays sparks while it is on.
class FireworkFountainInteractable final : public InteractableObject {
public:
    void Describe(Fields& fields) override;
    void Construct(Ref<core::ISoundMaster> /*sound*/) override { Deactivate(); }
    void Activate() override;
    void Deactivate() override;

private:
    Ref<ParticleEffect> _fountainParticle;
};

}  // namespace sandlark::world
