#pragma once

#include "engine/scene/SceneObject.h"

namespace sandlark {

/// Owns the live objects and makes the engine's calls on their components.
class Scene {
public:
    Scene();

    /// Holds the top-level objects; it is no object of the game itself.
    SceneObject& Root() { return *_root; }
    const std::string& Name() const { return _root->Name(); }

    void Enlist(Component& component);
    void Doom(SceneObject& object);
    void Doom(Component& component);

    void RunStarts();
    void RunFixedUpdates() { RunTick(Component::Fixed, &Component::OnFixedUpdate); }
    void RunUpdates() { RunTick(Component::Frame, &Component::OnUpdate); }
    void RunLateUpdates() { RunTick(Component::Late, &Component::OnLateUpdate); }
    void AnnounceFocus(bool hasFocus);
    /// Disables, then destroys, then frees all that is doomed.
    void DestroyDoomed();
    void Clear();

private:
    void RunTick(Component::Tick tick, void (Component::*handler)());
    static void End(const std::vector<Component*>& components);

    std::unique_ptr<SceneObject> _root;
    std::vector<Ref<Component>> _starting;
    std::vector<Ref<Component>> _ticking[Component::TickCount];
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
};

}  // namespace sandlark
