/*
 * Keeps one map active and its button tinted. A click passes the button's index to ChangedMap,
 * which turns all maps and tints off before it turns the chosen ones on, so it needs no knowledge
 * of the previous choice.
 */
#include "arcade_modes/pixel_action/MapSwetcher.h"

#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace sandlark::arcade_modes::pixel_action {

void MapSwetcher::Describe(Fields& fields) {
    FIELDS(_maps, _backgroundButtons);
}

void MapSwetcher::OnStart() {
    ChangedMap(0);
}

void MapSwetcher::ChangedMap(int index) {
    // An index out of range leaves the present map on view.
    if (index < 0 || index >= std::ssize(_maps)) return;
    for (const Ref<SceneObject>& map : _maps) {
        if (map) map->SetActive(false);
    }
    for (const Ref<Backgroundbutton>& button : _backgroundButtons) {
        if (button) button->OnDiactivateButton();
    }
    if (_maps[index]) _maps[index]->SetActive(true);
    // Buttons are matched by their place in the list, so that place must equal the button's own
    // `_index`. A button at place 2 with `_index` 1 would open map 1 and tint the button at place
    // 1.
    if (index < std::ssize(_backgroundButtons) && _backgroundButtons[index]) {
        _backgroundButtons[index]->OnActivateButton();
    }
    _current = index;
}

void Backgroundbutton::Describe(Fields& fields) {
    FIELDS(_color, _restoreColor, _image, _index, _switcher);
}

void Backgroundbutton::OnCreate() {
    if (const Ref<Button> button = Object().GetComponent<Button>()) {
        button->Clicked.Add(this, &Backgroundbutton::OnClickButton);
    }
}

void Backgroundbutton::OnDestroy() {
    if (const Ref<Button> button = Object().GetComponent<Button>()) button->Clicked.Remove(this);
}

void Backgroundbutton::OnClickButton() {
    if (_switcher) _switcher->ChangedMap(_index);
}

void Backgroundbutton::OnActivateButton() {
    if (_image) _image->SetTint(_color);
}

void Backgroundbutton::OnDiactivateButton() {
    if (_image) _image->SetTint(_restoreColor);
}

}  // namespace sandlark::arcade_modes::pixel_action
