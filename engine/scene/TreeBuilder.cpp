/*
 * Turns blueprints and existing trees into live scene objects in three stages: make the objects
 * and components, fill in the fields, then switch the tree on and call the components. The order
 * matters, because a field may refer to an object made later than its owner. Populate runs all
 * three stages for a blueprint; Clone leaves the last to its caller, who must follow with
 * BringToLife.
 */
#include "engine/scene/TreeBuilder.h"

#include <fmt/core.h>

#include <unordered_map>

#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"

namespace sandlark {

// Copies in two passes. CopyTree must finish first, since it notes each copied object and
// component in _copies, through which CopyFields can turn references within the tree to their
// twins.
class TreeBuilder::Cloner final : public CloneMap {
public:
    std::unique_ptr<SceneObject> CopyTree(SceneObject& original) {
        // Only the settings are carried over. The active, doomed and gliding flags keep their
        // defaults, so a copy starts switched off whatever the original is doing.
        std::unique_ptr<SceneObject> copy(new SceneObject(original._name));
        copy->_localPosition = original._localPosition;
        copy->_localRotation = original._localRotation;
        copy->_localScale = original._localScale;
        copy->_mirrored = original._mirrored;
        copy->_activeSelf = original._activeSelf;
        copy->_layer = original._layer;
        _copies[&original] = copy.get();

        for (const auto& component : original._components) {
            Component& twin = copy->Attach(component->Class());
            twin._key = component->_key;
            twin._enabled = component->_enabled;
            _copies[component.get()] = &twin;
            _components.emplace_back(&twin, component.get());
        }
        for (const auto& child : original._children) copy->Adopt(CopyTree(*child));
        return copy;
    }

    void CopyFields() const {
        for (const auto& [copy, original] : _components) CopyField(*copy, *original, *this);
    }

    // Null means that the target is not part of the copied tree.
    Tracked* CopyOf(const Tracked* original) const override {
        const auto found = _copies.find(original);
        return found == _copies.end() ? nullptr : found->second;
    }

private:
    std::unordered_map<const Tracked*, Tracked*> _copies;
    std::vector<std::pair<Component*, Component*>> _components;
};

std::unique_ptr<SceneObject> TreeBuilder::Build(const Value& blueprint, const std::string& name, int layer) {
    std::unique_ptr<SceneObject> object(new SceneObject(name));
    // Read ahead of the loop because children inherit the layer, wherever it stands among the
    // properties. Absent or null, it comes from the caller.
    const Value* ownLayer = blueprint.Find("layer");
    object->_layer = ownLayer && !ownLayer->IsNull() ? Layers::Read(*ownLayer) : layer;

    for (const auto& [key, value] : blueprint.AsObject()) {
        if (value.IsNull() || key == "layer") continue;
        if (key == "position") {
            Codec<Vec2>::Read(object->_localPosition, value, {});
        } else if (key == "rotation") {
            object->_localRotation = value.AsFloat();
        } else if (key == "scale") {
            Codec<Vec2>::Read(object->_localScale, value, {});
        } else if (key == "mirrored") {
            object->_mirrored = value.AsBool();
        } else if (key == "active") {
            object->_activeSelf = value.AsBool();
        } else if (key == "components") {
            for (const auto& [type, data] : value.AsObject()) AddComponent(*object, type, data);
        } else if (key == "children") {
            for (const auto& [own, child] : value.AsObject()) object->Adopt(Build(child, own, object->_layer));
        } else {
            value.Fail("an object has no such property");
        }
    }
    return object;
}

void TreeBuilder::AddComponent(SceneObject& object, const std::string& key, const Value& data) {
    if (data.IsNull()) return;
    // A key that a parameter gave can meet a written one; two components would then each have half the fields.
    for (const auto& other : object._components) {
        if (other->_key == key) data.Fail(fmt::format("a second component under \"{}\"", key));
    }
    const TypeRegistry& types = Engine::Current().Options().types;
    // What follows the # only tells components of one type apart: "Door" and "Door#2" both name
    // the type Door.
    const std::string name = key.substr(0, key.find('#'));
    const ComponentType* type = types.FindComponent(name);
    if (!type) data.Fail(types.WhyNot(name) + " of component");
    Component& component = object.Attach(*type);
    component._key = key;
    _unread.emplace_back(&component, data);
}

void TreeBuilder::ReadFields() {
    // The list is emptied first, so a later call reads just what was built since.
    for (const auto& [component, data] : std::exchange(_unread, {})) {
        Fields fields = Fields::Of(*component);
        fields.Add("enabled", component->_enabled);
        fields.Read(data, {.object = &component->Object()});
    }
}

void TreeBuilder::Populate(SceneObject& parent, const Value& blueprint) {
    for (const auto& [key, value] : blueprint.AsObject()) {
        if (key != "children") value.Fail("a scene has only \"children\"");
    }
    TreeBuilder builder;
    std::vector<SceneObject*> objects;
    try {
        for (const auto& [name, child] : blueprint["children"].AsObject()) {
            objects.push_back(&parent.Adopt(builder.Build(child, name, parent._layer)));
        }
        builder.ReadFields();
    } catch (...) {
        // No component has been called yet, so dropping the detached objects leaves the parent
        // with the children it had before.
        for (SceneObject* object : objects) object->Detach();
        throw;
    }
    BringAllToLife(objects);
}

SceneObject& TreeBuilder::Clone(SceneObject& original, SceneObject& parent, bool keepWorldPose) {
    Cloner cloner;
    // The tree is copied in full before it is adopted, so copying an object below itself comes to
    // an end.
    SceneObject& copy = parent.Adopt(cloner.CopyTree(original));
    if (keepWorldPose && original.Parent()) {
        const Pose& world = original.WorldPose();
        // A world scale of (-2, 1) becomes mirrored with local scale (2, 1). PlaceInWorld comes
        // last because it reads _mirrored; a new object's cached pose is still stale, so
        // PoseChanged is not needed.
        copy._mirrored = world.scale.x < 0;
        copy._localScale = {std::abs(world.scale.x), world.scale.y};
        copy.PlaceInWorld(world.position, world.rotation);
    }
    cloner.CopyFields();
    return copy;
}

void TreeBuilder::BringAllToLife(const std::vector<SceneObject*>& objects) {
    // Collected before any call, because a component that a handler adds gets its OnLoaded from
    // SceneObject::AddComponent and could otherwise get it twice.
    std::vector<Component*> components;
    for (SceneObject* top : objects) {
        top->ForEach([&](SceneObject& object) {
            for (const auto& component : object._components) components.push_back(component.get());
        });
    }
    std::vector<Component*> activated;
    for (SceneObject* top : objects) top->SpreadActive(activated);
    // Every collected component is loaded, on inactive objects too, before the first refresh; only
    // those whose object has just become active are refreshed.
    for (Component* component : components) component->Call(&Component::OnLoaded);
    for (Component* component : activated) component->Refresh();
}

}  // namespace sandlark
