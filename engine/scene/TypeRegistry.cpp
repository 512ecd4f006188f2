#include "engine/scene/TypeRegistry.h"

namespace sandlark {
namespace {

template <class T>
void Register(std::map<std::string_view, T>& types, std::string_view name, T type) {
    if (types.emplace(name, type).first->second != type) {
        throw std::logic_error("two types are registered as " + std::string(name));
    }
}

template <class T>
T Lookup(const std::map<std::string_view, T>& types, std::string_view name) {
    const auto found = types.find(name);
    return found == types.end() ? nullptr : found->second;
}

}  // namespace

const ComponentType* TypeRegistry::FindComponent(std::string_view name) const {
    return Lookup(_components, name);
}

DataAssetFactory TypeRegistry::FindAsset(std::string_view name) const {
    return Lookup(_assets, name);
}

void TypeRegistry::AddComponent(std::string_view name, const ComponentType& type) {
    Register(_components, name, &type);
}

void TypeRegistry::AddAsset(std::string_view name, DataAssetFactory create) {
    Register(_assets, name, create);
}

}  // namespace sandlark
