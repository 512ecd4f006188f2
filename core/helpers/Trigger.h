#pragma once

#include "engine/physics/PhysicsListener.h"
#include "engine/scene/Event.h"

namespace sandlark::core {

/// Tells plain objects of every collider that enters the trigger zone on its object.
class Trigger final : public Component, public IPhysicsListener {
public:
    /// Tags it with a value of any enumeration.
    template <class Enum>
    Trigger& Construct(Enum parentType) {
        _parentType = static_cast<int>(parentType);
        return *this;
    }
    template <class Enum>
    Enum ParentType() const {
        return static_cast<Enum>(_parentType);
    }

    /// The callback lasts as long as its owner.
    void AddCallback(Ref<const Tracked> owner, std::function<void(Collider&)> callback) {
        _callbacks.Add(owner, std::move(callback));
    }

private:
    void OnTriggerEnter(Collider& other) override { _callbacks.Raise(other); }

    int _parentType = 0;
    Event<Collider&> _callbacks;
};

}  // namespace sandlark::core
