/*
 * Fades out the visible groups of a list and remembers them, so that Restore brings back those
 * alone.
 */
#include "sandbox_screen/windows/CoveredGroups.h"

#include "core/helpers/ExtentionsCanvases.h"
#include "engine/ui/CanvasGroup.h"

namespace sandlark::sandbox_screen {

using namespace core;

void CoveredGroups::Hide(const std::vector<Ref<CanvasGroup>>& groups, float duration) {
    for (const Ref<CanvasGroup>& group : groups) {
        if (group->Alpha() == 0) continue;
        _hidden.push_back(group);
        ExtentionsCanvases::DisableGroup(group, duration);
    }
}

void CoveredGroups::Restore(float duration) {
    // The exchange empties _hidden before the loop, so a second Restore does nothing.
    for (const Ref<CanvasGroup>& group : std::exchange(_hidden, {})) {
        if (group) ExtentionsCanvases::EnableGroup(group, duration);
    }
}

}  // namespace sandlark::sandbox_screen
