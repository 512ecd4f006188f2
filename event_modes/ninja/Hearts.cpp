/*
 * Shows the remaining hearts by switching each between a full and an empty picture. The counter is
 * both the number of full hearts and, once lowered, the index of the one to empty.
 */
#include "event_modes/ninja/Hearts.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

namespace sandlark::event_modes::ninja {

void HeartPresenter::Describe(Fields& fields) {
    FIELDS(_heart, _noHeart);
}

void HeartPresenter::Show(bool full) {
    _heart->Object().SetActive(full);
    _noHeart->Object().SetActive(!full);
}

void HeartsHandler::Construct() {
    _hearts = Object().GetComponentsInChildren<HeartPresenter>();
    for (const Ref<HeartPresenter>& heart : _hearts) heart->Construct();
    _counter = static_cast<int>(_hearts.size());
}

void HeartsHandler::OnFail() {
    if (_hearts.empty()) return;
    _counter = std::clamp(_counter - 1, 0, static_cast<int>(_hearts.size()));
    // With three hearts the first miss lowers the counter to 2 and empties the heart at index 2,
    // the last. The clamp keeps the index valid after the counter reaches 0.
    _hearts[static_cast<size_t>(_counter)]->OnFail();
}

void HeartsHandler::RecoverAll() {
    for (const Ref<HeartPresenter>& heart : _hearts) heart->OnRecovery();
    _counter = static_cast<int>(_hearts.size());
}

}  // namespace sandlark::event_modes::ninja
