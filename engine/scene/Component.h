#pragma once

#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace sandlark {

class Component;
class Fields;
class SceneObject;

/// What the engine knows of a component class.
struct ComponentType {
    std::string_view name;
    std::unique_ptr<Component> (*create)();
};

template <class T>
inline constexpr ComponentType ComponentTypeOf{TypeName<T>(), [] { return std::unique_ptr<Component>(new T); }};

/// A piece of behaviour or data on a scene object. The engine calls the `On...` functions; an error thrown
/// in one is logged and ends that call alone.
class Component : public Tracked, public virtual ICoroutine {
public:
    /// Declares the fields that data files set and that cloning copies, with `FIELDS` (Fields.h).
    virtual void Describe(Fields&) {}

    /// Not yet there in the constructor.
    SceneObject& Object() const { return *_object; }
    const ComponentType& Class() const { return *_class; }
    /// Its key in the data file, such as "HingeJoint#left".
    const std::string& Key() const { return _key; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Between its enable and its disable call: enabled, on an active object.
    bool IsLive() const { return _live; }

    Coroutine StartCoroutine(Routine routine) final;
    void StopCoroutine(Coroutine handle) final { handle.Stop(); }

protected:
    /// Its fields are set and its whole tree exists, active or not; no creation call has run yet.
    /// Not called in a template.
    virtual void OnLoaded() {}
    /// Once, when its object is first active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, while live, before its first per-frame or fixed call.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only after `OnCreate`. Whatever is destroyed with it can still be reached.
    virtual void OnDestroy() {}
    virtual void OnFocusChanged(bool /*hasFocus*/) {}

    /// Asks for `OnPoseChanged` whenever the object moves, turns or scales in the world.
    void WatchPose();
    /// These three are notices for the engine's own components, which must not change the scene in them.
    virtual void OnPoseChanged() {}
    virtual void OnParentChanged() {}
    virtual void OnLayerChanged() {}

private:
    friend class Scene;
    friend class SceneObject;
    friend class TreeBuilder;

    enum Tick { Fixed, Frame, Late, TickCount };

    // A component that does not override one of these drops off that list at the first call.
    virtual void OnFixedUpdate() { _wantsTick[Fixed] = false; }
    virtual void OnUpdate() { _wantsTick[Frame] = false; }
    virtual void OnLateUpdate() { _wantsTick[Late] = false; }

    void Call(void (Component::*handler)());
    /// Makes whichever creation, enable or disable calls are due.
    void Refresh();

    SceneObject* _object = nullptr;
    const ComponentType* _class = nullptr;
    std::string _key;
    bool _enabled = true;
    bool _created = false;
    bool _live = false;
    bool _started = false;
    bool _ending = false;
    bool _wantsTick[TickCount] = {true, true, true};
    bool _listed[TickCount] = {};
};

}  // namespace sandlark
