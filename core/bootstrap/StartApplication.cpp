/*
 * Leaves the boot scene by loading the menu scene by name.
 */
#include "core/bootstrap/StartApplication.h"

#include "engine/scene/SceneManager.h"

namespace sandlark::core {

void Boot::LoadLevel() const {
    SceneManager::Load(Menu);
}

}  // namespace sandlark::core
