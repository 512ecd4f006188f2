/*
 * Joins the event HUD with the tap game's HUD and readies the hearts; both parts describe their
 * fields into the same set, so their data lies side by side.
 */
#include "event_modes/ninja/BombasticHUD.h"

#include "core/save/GameDataFactory.h"
#include "engine/scene/Fields.h"
#include "event_modes/ninja/Hearts.h"

namespace sandlark::event_modes::ninja {

void BombasticHUD::Describe(Fields& fields) {
    EventHUDPresenter::Describe(fields);
    _tapHud.Describe(fields);
    FIELDS(_gameDataFactory, HeartPresenter);
}

void BombasticHUD::Construct() {
    HeartPresenter->Construct();
    _tapHud.Construct(this, &_gameDataFactory->GameData());
}

}  // namespace sandlark::event_modes::ninja
