#pragma once

#include "engine/scene/Log.h"
#include "engine/scene/SceneObject.h"

namespace sandlark::core {

/// Checks a field that may name any component but needs one with a certain interface.
struct GenericInterfaceInjection {
    /// Warns of a component that is no `T`, and clears the reference to it.
    template <class T>
    static void TrySetObject(Ref<Component>& component) {
        if (!component || component.As<T>()) return;
        Log::Warning(component->Object().Name() + " needs to implement " + std::string(FullTypeName<T>()));
        component = nullptr;
    }
};

}  // namespace sandlark::core
