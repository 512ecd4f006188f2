/*
 * Fills two lists when it is constructed, one of entity templates from many folders and one of
 * support templates from a single folder.
 */
#include "world/placement/AssetsProvider.h"

#include "core/entities/Entity.h"
#include "core/entities/SupportEntity.h"
#include "engine/scene/Resources.h"

namespace sandlark::world {

using namespace core;

AssetsProvider::AssetsProvider(const std::vector<std::string>& ownFolders) {
    std::vector<std::string> folders{"RagdollPrefabs", "Materials", "Firearms", "SteelWeapons",
                                     "Explosives",     "Chemicals", "Tools"};
    // A scene's folders come last, and ItemsFatory keeps the first template of a type, so they can
    // add types but not replace one.
    folders.insert(folders.end(), ownFolders.begin(), ownFolders.end());
    for (const std::string& folder : folders) {
        for (const Ref<Entity>& entity : Resources::LoadAll<Entity>(folder)) _templates.push_back(entity);
    }
    _supportTemplates = Resources::LoadAll<SupportEntity>("ToolsPrefabs");
}

void AssetsProvider::Dispose() {
    Resources::ReleaseUnused();
}

}  // namespace sandlark::world
