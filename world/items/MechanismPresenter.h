#pragma once

#include "world/items/IActiveHandler.h"
#include "world/items/IStruct.h"
#include "world/items/ItemPresenter.h"

namespace sandlark {
class ParticleEffect;
}

namespace sandlark::world {

/// Drives a body away from where its own right axis, the exhaust, points.
class EngineMover final : public Component, public IActiveHandler {
public:
    void Describe(Fields& fields) override;

    /// Starts or stops it. A stopped engine drifts on.
    void OnActive(std::function<void(bool)> onWeaponed) override;

private:
    Routine Move();

    Ref<RigidBody> _body;
    /// Times the length of a frame, it is the body's speed: 60 is one unit a second.
    float _speed = 0;
    Ref<ParticleEffect> _exhaust;

    bool _isActivated = false;
    Coroutine _moving;
};

/// An item with an engine.
class MechanismPresenter final : public ItemPresenter, public core::IItemsAction, public IStruct {
public:
    void Describe(Fields& fields) override;

private:
    Ref<IActiveHandler> UseComponent() const override { return _engineMover; }

    Ref<EngineMover> _engineMover;
};

}  // namespace sandlark::world
