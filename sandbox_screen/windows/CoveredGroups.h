#pragma once

#include <vector>

#include "core/helpers/ExtentionsCanvases.h"
#include "engine/scene/Ref.h"

namespace sandlark {
class CanvasGroup;
}

namespace sandlark::sandbox_screen {

/// The parts of a HUD that a window has hidden, so that it brings back those alone.
class CoveredGroups {
public:
    /// Fades out those of `groups` that show, and remembers them until `Restore`.
    void Hide(const std::vector<Ref<CanvasGroup>>& groups, float duration);
    void Restore(float duration = core::ExtentionsCanvases::Duration);

private:
    std::vector<Ref<CanvasGroup>> _hidden;
};

}  // namespace sandlark::sandbox_screen
