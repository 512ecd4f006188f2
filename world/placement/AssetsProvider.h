#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"

namespace sandlark::core {
class Entity;
class SupportEntity;
}  // namespace sandlark::core

namespace sandlark::world {

class IAssetsProvider {
public:
    virtual ~IAssetsProvider() = default;

    virtual const std::vector<Ref<core::Entity>>& Templates() const = 0;
    virtual const std::vector<Ref<core::SupportEntity>>& SupportTemplates() const = 0;
};

/// Loads the templates of the whole catalogue, and of the folders that a scene adds to it for itself.
class AssetsProvider final : public IAssetsProvider {
public:
    explicit AssetsProvider(const std::vector<std::string>& ownFolders = {});

    const std::vector<Ref<core::Entity>>& Templates() const override { return _templates; }
    const std::vector<Ref<core::SupportEntity>>& SupportTemplates() const override { return _supportTemplates; }

    /// Has the engine let go of what is no longer in use.
    void Dispose();

private:
    std::vector<Ref<core::Entity>> _templates;
    std::vector<Ref<core::SupportEntity>> _supportTemplates;
};

}  // namespace sandlark::world
