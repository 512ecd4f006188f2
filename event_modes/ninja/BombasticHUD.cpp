#include "event_modes/ninja/BombasticHUD.h"

#include "core/save/GameDataFactory.h"
#include "engine/scene/Fields.h"
#include "event_modes/ninja/Hearts.h"
#include "sandbox_screen/windows/InterfaceWindowSwitcher.h"

namespace sandlark::event_modes::ninja {

void BombasticHUD::Describe(Fields& fields) {
    EventHUDPresenter::Describe(fields);
    _tapHud.Describe(fields);
    FIELDS(_gameDataFactory, _interfaceWindowSwitcher, HeartPresenter);
}

void BombasticHUD::Construct() {
    HeartPresenter->Construct();
    _tapHud.Construct(this, &_gameDataFactory->GameData());
}

void BombasticHUD::TryUnlockReward(sandbox_screen::UnlockConditionsSystem& unlockConditionsSystem) {
    UnlockOrShowInterstitial(unlockConditionsSystem, GameData->NinjaSandlarkData->CurrentLevelNumber());
}

void BombasticHUD::ConstructWindowSwitcher() {
    _interfaceWindowSwitcher->Construct();
    _interfaceWindowSwitcher->SetTimeStopLimiter(TimeStopLimiter());
}

}  // namespace sandlark::event_modes::ninja
