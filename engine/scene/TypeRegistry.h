#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Resources.h"

namespace sandlark {

/// The innermost namespace of a type: `shoot` for `sandlark::event_modes::shoot::MouseInput`.
template <class T>
constexpr std::string_view ModuleName() {
    const std::string_view name = FullTypeName<T>();
    const std::string_view scope = name.substr(0, name.rfind("::", name.find('<')));
    const size_t start = scope.rfind("::");
    return start == std::string_view::npos ? scope : scope.substr(start + 2);
}

/// The component classes, and the subclasses of data assets, that data files may name.
///
/// Data names a class by its own name, or by its module's and its own, as `shoot.MouseInput`. Where two modules have
/// classes of one name, only the second form names them.
class TypeRegistry {
public:
    template <class T>
    void Add() {
        if constexpr (std::is_base_of_v<Component, T>) {
            Add(_components, ModuleName<T>(), TypeName<T>(), &ComponentTypeOf<T>);
        } else {
            Add(_assets, ModuleName<T>(), TypeName<T>(), DataAssetFactoryOf<T>);
        }
    }

    /// Null for an unknown or ambiguous name; `WhyNot` then says which.
    const ComponentType* FindComponent(std::string_view name) const;
    DataAssetFactory FindAsset(std::string_view name) const;
    std::string WhyNot(std::string_view name) const;

private:
    template <class T>
    struct Table {
        /// By the qualified name.
        std::map<std::string, T, std::less<>> types;
        /// The qualified names of each plain one.
        std::map<std::string, std::vector<std::string>, std::less<>> qualified;
    };

    template <class T>
    static void Add(Table<T>& table, std::string_view module, std::string_view name, T type);
    template <class T>
    static T Find(const Table<T>& table, std::string_view name);

    Table<const ComponentType*> _components;
    Table<DataAssetFactory> _assets;
};

}  // namespace sandlark
