/*
 * Ties the bullet display to the end-of-level panel: it is disabled when the panel opens and
 * enabled again when it closes. Both callbacks run the base's part first and use the same 0.3f.
 */
#include "event_modes/level_flow/HUDShootRagdollPresenter.h"

#include "core/helpers/ExtentionsCanvases.h"
#include "engine/scene/Fields.h"

namespace sandlark::event_modes {

void HUDShootRagdollPresenter::Describe(Fields& fields) {
    EventHUDPresenter::Describe(fields);
    FIELDS(_ammunitionView);
}

void HUDShootRagdollPresenter::OnLevelCompleteViewOpenCallback() {
    EventHUDPresenter::OnLevelCompleteViewOpenCallback();
    core::ExtentionsCanvases::DisableGroup(_ammunitionView.CanvasGroup(), 0.3f);
}

void HUDShootRagdollPresenter::OnLevelCompleteViewCloseCallback() {
    EventHUDPresenter::OnLevelCompleteViewCloseCallback();
    core::ExtentionsCanvases::EnableGroup(_ammunitionView.CanvasGroup(), 0.3f);
}

}  // namespace sandlark::event_modes
