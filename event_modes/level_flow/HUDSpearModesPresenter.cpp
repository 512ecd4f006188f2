#include "event_modes/level_flow/HUDSpearModesPresenter.h"

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"

namespace sandlark::event_modes {

void HUDSpearModesPresenter::Describe(Fields& fields) {
    EventHUDPresenter::Describe(fields);
    FIELDS(_tutorial, _eventHealthView);
}

void HUDSpearModesPresenter::TryEnableTutorial(int currentLevelIndex, Ref<SceneObject> playerPoint) {
    if (currentLevelIndex > 1) {
        _tutorial.Disable();
        _tutorial.Dispose();
        return;
    }
    _tutorial.Construct(playerPoint, this);
    StartCoroutine(DismissTutorialOnPress());
}

Routine HUDSpearModesPresenter::DismissTutorialOnPress() {
    // The hint ignores a dismissal before it shows, so a press in that time must not end the watch.
    for (bool hasShown = false;;) {
        hasShown = hasShown || !_tutorial.IsHided();
        if (Input::MouseDown()) _tutorial.Disable();
        if (hasShown && _tutorial.IsHided()) co_return;
        co_await NextFrame();
    }
}

void HUDSpearModesPresenter::OnDestroy() {
    EventHUDPresenter::OnDestroy();
    _tutorial.Disable();
    _tutorial.Dispose();
}

}  // namespace sandlark::event_modes
