#pragma once

#include <map>

#include "engine/scene/Resources.h"

namespace sandlark {

/// The component classes, and the subclasses of data assets, that data files may name.
class TypeRegistry {
public:
    /// Two classes of one name need another `name` for one of them.
    template <class T>
    void Add(std::string_view name = TypeName<T>()) {
        if constexpr (std::is_base_of_v<Component, T>) {
            AddComponent(name, ComponentTypeOf<T>);
        } else {
            AddAsset(name, DataAssetFactoryOf<T>);
        }
    }

    /// Null for an unknown name.
    const ComponentType* FindComponent(std::string_view name) const;
    DataAssetFactory FindAsset(std::string_view name) const;

private:
    void AddComponent(std::string_view name, const ComponentType& type);
    void AddAsset(std::string_view name, DataAssetFactory create);

    std::map<std::string_view, const ComponentType*> _components;
    std::map<std::string_view, DataAssetFactory> _assets;
};

}  // namespace sandlark
