#pragma once

#include "engine/scene/SceneObject.h"

namespace sandlark {

class Value;

/// Switches between the scenes in assets/scenes and looks into the current one.
struct SceneManager {
    static bool Exists(std::string_view name);
    /// Replaces the scene before the next frame. For a missing scene it logs an error and stays.
    static void Load(std::string_view name);
    /// The same, with a wait that is over when the load is.
    static Wait LoadAsync(std::string_view name);
    static const std::string& CurrentName();

    /// Holds the top-level objects.
    static SceneObject& Root();
    /// Adds the objects of a scene's data, {"children": ...}, to the current scene at once.
    static void Add(const Value& scene);
};

}  // namespace sandlark
