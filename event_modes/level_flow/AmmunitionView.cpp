/*
 * Keeps a row of bullet icons in step with the ammunition, using one index that marks the last lit
 * icon. Icons up to it are lit and those after it are dark, so spending and refilling only move
 * the index and switch the icons it passes.
 */
#include "event_modes/level_flow/AmmunitionView.h"

#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace sandlark::event_modes {

void AmmunitionIcon::Describe(Fields& fields) {
    FIELDS(_enabledIcon, _disabledIcon);
}

void AmmunitionIcon::Construct() {
    _image = Object().GetComponent<Image>();
    Enable();
}

void AmmunitionIcon::Enable() {
    _image->SetSprite(_enabledIcon);
}

void AmmunitionIcon::Disable() {
    _image->SetSprite(_disabledIcon);
}

void AmmunitionView::Describe(Fields& fields) {
    FIELDS(_ammunitionIcon, _container, _canvasGroup);
}

void AmmunitionView::Construct(int amount) {
    _ammunitionIconList.clear();
    for (int index = 0; index < amount; ++index) {
        const Ref<AmmunitionIcon> icon = Instantiate(_ammunitionIcon, _container);
        icon->Construct();
        _ammunitionIconList.push_back(icon);
    }
    // Five icons give 4, and an empty row gives -1, which means that none is lit.
    _currentIconIndex = static_cast<int>(_ammunitionIconList.size()) - 1;
}

void AmmunitionView::IncreaseAmount(int amount) {
    const int last = static_cast<int>(_ammunitionIconList.size()) - 1;
    // Surplus is dropped: with five icons and the index at 2, adding 4 lights two and stops.
    for (int count = 0; count < amount && _currentIconIndex < last; ++count) {
        _ammunitionIconList[static_cast<size_t>(++_currentIconIndex)]->Enable();
    }
}

void AmmunitionView::DecreaseAmount() {
    if (_currentIconIndex < 0) return;
    _ammunitionIconList[static_cast<size_t>(_currentIconIndex--)]->Disable();
}

}  // namespace sandlark::event_modes
