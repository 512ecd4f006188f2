#pragma once

#include <memory>
#include <typeinfo>

namespace sandlark {

/// A service of the engine that outlives scenes: physics, drawing, sound. The engine makes one of each
/// at its first use and calls it at these moments of every frame, in this order.
class System {
public:
    virtual ~System() = default;

    /// Reads the devices.
    virtual void BeginFrame() {}
    /// Reacts to them, before any game code of the frame has run.
    virtual void Interact() {}
    /// Once for each physics step, after the components' fixed calls.
    virtual void FixedStep() {}
    /// After the per-frame calls and the routines.
    virtual void Animate() {}
    /// After the late calls, before destruction.
    virtual void LateFrame() {}
    /// Between frames, when the old scene's objects are gone.
    virtual void SceneUnloaded() {}
};

System& FindOrAddSystem(const std::type_info& type, std::unique_ptr<System> (*create)());

/// The current engine's system of that class.
template <class T>
T& SystemOf() {
    return static_cast<T&>(FindOrAddSystem(typeid(T), [] { return std::unique_ptr<System>(new T); }));
}

}  // namespace sandlark
