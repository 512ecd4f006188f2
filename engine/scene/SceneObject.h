#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace sandlark {

/// A node of the scene: a name, a pose within its parent, components and children.
class SceneObject final : public Tracked {
public:
    /// Makes an empty active object, at the top of the scene when there is no parent.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the top of the scene down to it: "Items/Default/Head".
    std::string Path() const;

    /// Whether it and all its ancestors are switched on. A template never is.
    bool IsActive() const { return _active; }
    bool IsActiveSelf() const { return _activeSelf; }
    /// Runs the creation, enable or disable calls of its tree before it returns.
    void SetActive(bool active);
    /// How often it has stopped being active; whatever must end then remembers this number.
    uint32_t Deactivations() const { return _deactivations; }
    /// Whether it, or an ancestor, will be destroyed at the end of the frame.
    bool IsDoomed() const { return _doomed || (_parent && _parent->IsDoomed()); }

    int Layer() const { return _layer; }
    void SetLayer(int layer);

    /// None at the top of the scene.
    Ref<SceneObject> Parent() const { return _parent && !_parent->_isRoot ? _parent : nullptr; }
    /// Makes it the parent's last child; none is the top of the scene.
    void SetParent(Ref<SceneObject> parent, bool keepWorldPose = true);
    /// To look at; copy them into `Ref`s before doing anything that may add or move one.
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return _children; }
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    /// A descendant by its exact path, "Head/Sprite", or none.
    Ref<SceneObject> Find(std::string_view path) const;
    /// Whether it is `ancestor` or lies below it.
    bool IsWithin(const SceneObject& ancestor) const;
    /// Calls `visit` with itself and everything below it, parents first.
    template <class Visit>
    void ForEach(Visit&& visit) {
        visit(*this);
        for (size_t index = 0; index < _children.size(); ++index) _children[index]->ForEach(visit);
    }

    Vec2 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec2 position);
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees);
    Vec2 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec2 scale);
    /// Whether it is turned half round its parent's vertical axis, after its own rotation. That shows its
    /// mirror image, as a negative scale does, but leaves the local scale and rotation as they are.
    bool Mirrored() const { return _mirrored; }
    void SetMirrored(bool mirrored);
    Pose LocalPose() const;

    /// The scale is negative in x where the object is mirrored.
    const Pose& WorldPose() const;
    Vec2 Position() const { return WorldPose().position; }
    void SetPosition(Vec2 position);
    float Rotation() const { return WorldPose().rotation; }
    void SetRotation(float degrees);
    /// Its own axes in the world, of length 1; mirroring turns `Right` round.
    Vec2 Right() const { return WorldPose().direction * Sign(WorldPose().scale.x); }
    Vec2 Up() const { return Vec2{0, Sign(WorldPose().scale.y)}.Rotated(WorldPose().direction); }
    Vec2 ToWorld(Vec2 local) const { return WorldPose().ToWorld(local); }
    Vec2 ToLocal(Vec2 world) const { return WorldPose().ToLocal(world); }

    /// For physics: moves it in the world, to be drawn gliding there from where the step before left it.
    /// Any other move ends the glide.
    void SetSimulatedPose(Vec2 position, float rotation, Vec2 previousPosition, float previousRotation);
    /// The world pose to draw it at, between the last two physics steps.
    Pose DrawPose() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// On an active object, the creation and enable calls have run when it returns.
    template <class T>
    Ref<T> AddComponent() {
        Component& component = Attach(ComponentTypeOf<T>);
        component.Call(&Component::OnLoaded);
        component.Refresh();
        return static_cast<T&>(component);
    }

    /// The first component of that class or interface, or none.
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) return {match, *component};
        }
        return {};
    }

    /// The first on itself or an ancestor.
    template <class T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> own = GetComponent<T>();
        return own || !_parent ? own : _parent->GetComponentInParent<T>();
    }

    /// The first on itself or below it, inactive objects included.
    template <class T>
    Ref<T> GetComponentInChildren() const {
        Ref<T> found = GetComponent<T>();
        for (size_t index = 0; !found && index < _children.size(); ++index) {
            found = _children[index]->GetComponentInChildren<T>();
        }
        return found;
    }

    /// All on itself and below it, inactive objects included.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren() {
        std::vector<Ref<T>> found;
        ForEach([&](SceneObject& object) {
            for (const auto& component : object._components) {
                if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match, *component);
            }
        });
        return found;
    }

private:
    friend class Component;
    friend class Scene;
    friend class TreeBuilder;

    explicit SceneObject(std::string name) : _name(std::move(name)) {}

    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    Component& Attach(const ComponentType& type);
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);
    void PlaceInWorld(Vec2 position, float rotation);
    void PoseChanged(bool jumped);
    bool IsGliding() const { return _gliding || (_parent && _parent->IsGliding()); }

    std::string _name;
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<Component*> _poseWatchers;

    Vec2 _localPosition;
    float _localRotation = 0;
    Vec2 _localScale{1, 1};
    mutable Pose _world;
    Vec2 _previousPosition;
    float _previousRotation = 0;

    uint32_t _deactivations = 0;
    int _layer = 0;
    bool _mirrored = false;
    mutable bool _worldIsStale = true;
    bool _gliding = false;
    bool _activeSelf = true;
    bool _active = false;
    bool _doomed = false;
    bool _isRoot = false;
};

/// Destroys an object with its children, or one component, at the end of the frame. None is ignored.
void Destroy(Ref<SceneObject> object);
void Destroy(Ref<Component> component);

/// Copies a template or a live object, with the references within it pointing into the copy. The creation and
/// enable calls have run when it returns. This form keeps the local pose, or without a parent the world pose.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent = {});
/// The same, placed in the world.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Vec2 position, float rotation = 0,
                             Ref<SceneObject> parent = {});

/// Copies a component's whole object, with the same further arguments, and gives the copy of the component.
template <class T, class... Placement>
requires std::is_base_of_v<Component, T> Ref<T> Instantiate(Ref<T> original, Placement&&... placement) {
    size_t index = 0;
    while (original->Object().Components()[index].get() != original.Get()) ++index;
    return static_cast<T*>(Instantiate(original->Object(), placement...)->Components()[index].get());
}

}  // namespace sandlark
