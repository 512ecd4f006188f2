#include "world/placement/AssetsProvider.h"

#include "core/entities/Entity.h"
#include "core/entities/SupportEntity.h"
#include "engine/scene/Resources.h"

namespace sandlark::world {

using namespace core;

AssetsProvider::AssetsProvider() {
    for (const char* folder :
         {"RagdollPrefabs", "Materials", "Firearms", "SteelWeapons", "Explosives", "Chemicals", "Tools"}) {
        for (const Ref<Entity>& entity : Resources::LoadAll<Entity>(folder)) _templates.push_back(entity);
    }
    _supportTemplates = Resources::LoadAll<SupportEntity>("ToolsPrefabs");
}

void AssetsProvider::Dispose() {
    Resources::ReleaseUnused();
}

}  // namespace sandlark::world
