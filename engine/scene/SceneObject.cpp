/*
 * Keeps a tree of scene objects in which a parent owns its children and each child points back to
 * its parent. Detach and Adopt only relink; their callers then bring poses and active flags up to
 * date where needed. PoseChanged marks cached world poses stale down the tree, and WorldPose works
 * them out again when asked. RefreshActive settles the active flags first and then calls the
 * components concerned.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/TreeBuilder.h"

namespace sandlark {
namespace {

// Objects at the top of the scene have the root as their _parent, which Parent() hides. A null
// _parent is left to the root and to objects that are not adopted.
SceneObject& OrRoot(Ref<SceneObject> parent) {
    return parent ? *parent : Engine::Current().CurrentScene().Root();
}

}  // namespace

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    SceneObject& object = OrRoot(parent).Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
    object.RefreshActive();
    return object;
}

std::string SceneObject::Path() const {
    return Parent() ? _parent->Path() + '/' + _name : _name;
}

void SceneObject::SetActive(bool active) {
    _activeSelf = active;
    RefreshActive();
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) throw OutOfRangeError("layer");
    if (layer == _layer) return;
    _layer = layer;
    for (const auto& component : _components) component->OnLayerChanged();
}

void SceneObject::SetParent(Ref<SceneObject> parent, bool keepWorldPose) {
    SceneObject& next = OrRoot(parent);
    if (&next == _parent) return;
    // The root cannot move, and an object put below itself would form a cycle cut off from the
    // scene.
    if (!_parent || next.IsWithin(*this)) throw ArgumentError("parent");

    const Pose world = WorldPose();
    next.Adopt(Detach());
    if (keepWorldPose) {
        const Vec2 outer = next.WorldPose().scale;
        if (outer.x != 0 && outer.y != 0) {
            const Vec2 scale = world.scale / outer;
            // The local x scale keeps its sign and _mirrored takes up the difference. With local
            // scale (1, 1), world scale (2, 1) and a new parent at (-1, 1), the quotient is (-2,
            // 1), so the object becomes mirrored with local scale (2, 1).
            _mirrored = Sign(scale.x) != Sign(_localScale.x);
            _localScale = {_mirrored ? -scale.x : scale.x, scale.y};
        }
        // Comes after _mirrored is settled, because the local rotation depends on it.
        PlaceInWorld(world.position, world.rotation);
    }
    PoseChanged(!keepWorldPose);
    ForEach([](SceneObject& object) {
        for (const auto& component : object._components) component->OnParentChanged();
    });
    RefreshActive();
}

size_t SceneObject::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin();
}

void SceneObject::SetSiblingIndex(size_t index) {
    SceneObject* parent = _parent;
    if (!parent) return;
    parent->Adopt(Detach());
    auto& siblings = parent->_children;
    // Adopt has put it last; the rotation moves it to its index. From A, B, C, D, moving A to 2
    // goes through B, C, D, A to B, C, A, D. A larger index leaves it last.
    std::rotate(siblings.begin() + std::min(index, siblings.size() - 1), siblings.end() - 1, siblings.end());
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : _children) {
        if (child->_name != path.substr(0, slash)) continue;
        // The first child of that name decides; a later one of the same name is not tried.
        return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
    }
    return {};
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

void SceneObject::SetLocalPosition(Vec2 position) {
    if (std::exchange(_localPosition, position) != position) PoseChanged(true);
}

void SceneObject::SetLocalRotation(float degrees) {
    if (std::exchange(_localRotation, degrees) != degrees) PoseChanged(true);
}

void SceneObject::SetLocalScale(Vec2 scale) {
    // False lets a glide go on, as DrawPose interpolates position and rotation but takes the scale
    // as it is now.
    if (std::exchange(_localScale, scale) != scale) PoseChanged(false);
}

void SceneObject::SetMirrored(bool mirrored) {
    if (std::exchange(_mirrored, mirrored) != mirrored) PoseChanged(true);
}

Pose SceneObject::LocalPose() const {
    const float side = _mirrored ? -1 : 1;
    return Pose::Of(_localPosition, side * _localRotation, {side * _localScale.x, _localScale.y});
}

const Pose& SceneObject::WorldPose() const {
    if (_worldIsStale) _world = _parent ? _parent->WorldPose().Then(LocalPose()) : LocalPose();
    _worldIsStale = false;
    return _world;
}

void SceneObject::SetPosition(Vec2 position) {
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

void SceneObject::SetRotation(float degrees) {
    const Pose outer = _parent ? _parent->WorldPose() : Pose();
    // Undoes what LocalPose and the parent add. For a mirrored object below a parent at 10 degrees
    // with handedness 1, asking for 50 stores -40, which LocalPose turns back into 40.
    SetLocalRotation((degrees - outer.rotation) * outer.Handedness() * (_mirrored ? -1.f : 1.f));
}

void SceneObject::SetSimulatedPose(Vec2 position, float rotation, Vec2 previousPosition, float previousRotation) {
    PlaceInWorld(position, rotation);
    PoseChanged(false);
    _previousPosition = previousPosition;
    _previousRotation = previousRotation;
    _gliding = position != previousPosition || rotation != previousRotation;
}

Pose SceneObject::DrawPose() const {
    if (!IsGliding()) return WorldPose();
    // Here only an ancestor glides, so _parent is not null, and the object follows its drawn pose.
    // A glide of its own needs no parent, since the previous pose is a world pose.
    if (!_gliding) return _parent->DrawPose().Then(LocalPose());
    const Pose& now = WorldPose();
    const float t = Time::StepFraction();
    return Pose::Of(Lerp(_previousPosition, now.position, t),
                    _previousRotation + DeltaAngle(_previousRotation, now.rotation) * t, now.scale);
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->_parent = this;
    return *_children.emplace_back(std::move(child));
}

// Needs a parent. The result is the sole owner: dropping it destroys the object and its tree.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = _parent->_children;
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    _parent = nullptr;
    return self;
}

Component& SceneObject::Attach(const ComponentType& type) {
    Component& component = *_components.emplace_back(type.create());
    component._object = this;
    component._class = &type;
    return component;
}

// The flags of the whole tree are set before any call, so that a handler sees a settled scene.
void SceneObject::RefreshActive() {
    std::vector<Component*> affected;
    SpreadActive(affected);
    for (Component* component : affected) component->Refresh();
}

void SceneObject::SpreadActive(std::vector<Component*>& affected) {
    const bool active = _activeSelf && (_parent ? _parent->_active : _isRoot);
    // Nothing below can change either, since a child's flag depends on this one and its own
    // switch.
    if (active == _active) return;
    _active = active;
    if (!active) ++_deactivations;
    for (const auto& component : _components) affected.push_back(component.get());
    for (const auto& child : _children) child->SpreadActive(affected);
}

// Writes the local fields only; the caller must follow with PoseChanged unless the cached pose is
// still stale.
void SceneObject::PlaceInWorld(Vec2 position, float rotation) {
    const Pose outer = _parent ? _parent->WorldPose() : Pose();
    _localPosition = outer.ToLocal(position);
    _localRotation = (rotation - outer.rotation) * outer.Handedness() * (_mirrored ? -1.f : 1.f);
}

// The stale flag has to reach every descendant, because WorldPose returns a fresh cache without
// asking the parent. It is set before the object's watchers run, so that they read its new pose.
void SceneObject::PoseChanged(bool jumped) {
    _worldIsStale = true;
    if (jumped) _gliding = false;
    for (Component* watcher : _poseWatchers) watcher->OnPoseChanged();
    for (const auto& child : _children) child->PoseChanged(jumped);
}

void Destroy(Ref<SceneObject> object) {
    if (object) Engine::Current().CurrentScene().Doom(*object);
}

void Destroy(Ref<Component> component) {
    if (component) Engine::Current().CurrentScene().Doom(*component);
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent) {
    SceneObject& copy = TreeBuilder::Clone(*original, OrRoot(parent), !parent);
    TreeBuilder::BringToLife(copy);
    return copy;
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Vec2 position, float rotation, Ref<SceneObject> parent) {
    SceneObject& copy = TreeBuilder::Clone(*original, OrRoot(parent), !parent);
    // Placed before BringToLife, so that OnLoaded already sees this pose.
    copy.SetPosition(position);
    copy.SetRotation(rotation);
    TreeBuilder::BringToLife(copy);
    return copy;
}

}  // namespace sandlark
