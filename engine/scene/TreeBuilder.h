#pragma once

#include "engine/assets/Value.h"
#include "engine/scene/SceneObject.h"

namespace sandlark {

/// Makes object trees from expanded blueprints and from other trees. Nothing in them runs until `BringToLife`.
class TreeBuilder {
public:
    /// Makes the objects and their components, with the fields still unread.
    std::unique_ptr<SceneObject> Build(const Value& blueprint, const std::string& name, int layer = 0);
    /// Reads the fields of all that was built; references can be followed now.
    void ReadFields();

    /// Builds the blueprint's children under `parent` and brings them to life together.
    static void Populate(SceneObject& parent, const Value& blueprint);
    static SceneObject& Clone(SceneObject& original, SceneObject& parent, bool keepWorldPose);
    static void BringToLife(SceneObject& object) { BringAllToLife({&object}); }

private:
    class Cloner;

    void AddComponent(SceneObject& object, const std::string& key, const Value& data);
    static void BringAllToLife(const std::vector<SceneObject*>& objects);

    std::vector<std::pair<Component*, Value>> _unread;
};

}  // namespace sandlark
