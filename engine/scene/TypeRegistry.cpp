/*
 * Looks up component and asset types by plain or module-qualified name. Add fills two maps for
 * each kind of type, and Find goes from a plain name through its qualified form to the type, so
 * the two maps must agree.
 */
#include "engine/scene/TypeRegistry.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace sandlark {

template <class T>
void TypeRegistry::Add(Table<T>& table, std::string_view module, std::string_view name, T type) {
    const std::string qualified = fmt::format("{}.{}", module, name);
    const auto [place, added] = table.types.emplace(qualified, type);
    // Registering the same type again changes nothing.
    if (place->second != type) throw std::logic_error("two types are registered as " + qualified);
    if (added) table.qualified[std::string(name)].push_back(qualified);
}

// The public Add in the header calls this template from other source files, so both forms are
// instantiated here.
template void TypeRegistry::Add(Table<const ComponentType*>&, std::string_view, std::string_view, const ComponentType*);
template void TypeRegistry::Add(Table<DataAssetFactory>&, std::string_view, std::string_view, DataAssetFactory);

template <class T>
T TypeRegistry::Find(const Table<T>& table, std::string_view name) {
    if (name.find('.') == std::string_view::npos) {
        const auto found = table.qualified.find(name);
        // A plain name works only while one module has it: with a.Door and b.Door, "Door" finds
        // nothing.
        if (found == table.qualified.end() || found->second.size() != 1) return nullptr;
        return table.types.find(found->second.front())->second;
    }
    const auto found = table.types.find(name);
    return found == table.types.end() ? nullptr : found->second;
}

const ComponentType* TypeRegistry::FindComponent(std::string_view name) const {
    return Find(_components, name);
}

DataAssetFactory TypeRegistry::FindAsset(std::string_view name) const {
    return Find(_assets, name);
}

std::string TypeRegistry::WhyNot(std::string_view name) const {
    for (const auto* qualified : {&_components.qualified, &_assets.qualified}) {
        const auto found = qualified->find(name);
        // A name listed once is not ambiguous, so it ends in the message for unknown types.
        if (found != qualified->end() && found->second.size() > 1) {
            return fmt::format("more than one module has a {}: name one of {}", name, fmt::join(found->second, ", "));
        }
    }
    return fmt::format("unknown type \"{}\"", name);
}

}  // namespace sandlark
