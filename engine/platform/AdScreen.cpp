/*
 * Counts an ad down in real seconds, then reports once how it ended. Play sets the time and the
 * callback, OnUpdate swaps the count for the close button when the time is up, and either button
 * leads to Finish, with true from close and false from skip.
 */
#include "engine/platform/AdScreen.h"

#include <cmath>

#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace sandlark {

void AdScreen::Describe(Fields& fields) {
    FIELDS(_countText, _closeButton, _skipButton);
}

void AdScreen::OnCreate() {
    _closeButton->Clicked.Add(this, [this] { Finish(true); });
    _skipButton->Clicked.Add(this, [this] { Finish(false); });
}

void AdScreen::Play(float seconds, bool skippable, std::function<void(bool)> closed) {
    _left = seconds;
    _closed = std::move(closed);
    _countText->SetText(std::to_string(static_cast<int>(std::ceil(seconds))));
    _countText->Object().SetActive(true);
    _closeButton->Object().SetActive(false);
    _skipButton->Object().SetActive(skippable);
}

void AdScreen::OnUpdate() {
    if (_left <= 0) return;
    _left -= Time::RealDelta();
    _countText->SetText(std::to_string(static_cast<int>(std::ceil(std::max(_left, 0.f)))));
    if (_left > 0) return;
    _countText->Object().SetActive(false);
    _skipButton->Object().SetActive(false);
    _closeButton->Object().SetActive(true);
}

void AdScreen::Finish(bool watched) {
    if (!_closed) return;
    // The callback is emptied before it runs, so a second click, or one raised from inside it,
    // stops at the check above.
    std::exchange(_closed, {})(watched);
    Destroy(Ref<SceneObject>(&Object()));
}

}  // namespace sandlark
