/*
 * Builds a shootout level from the configured list and connects it to the pointer input, the
 * camera, the ammunition view and the sound. Input is switched off when the level ends, and a
 * revive switches it on again and refills the weapon through a callback kept from the build.
 */
#include "event_modes/shoot/CompositeRootShoot.h"

#include "engine/scene/Fields.h"
#include "event_modes/level_flow/HUDShootRagdollPresenter.h"
#include "event_modes/shoot/ShootLevel.h"

namespace sandlark::event_modes::shoot {

void CompositeRootShoot::Describe(Fields& fields) {
    CompositeRootEvent::Describe(fields);
    FIELDS(_inputBehaviour, _shootLevelConfiguration);
}

int CompositeRootShoot::LevelCount() const {
    return _shootLevelConfiguration->Count();
}

void CompositeRootShoot::BuildLevel(int levelIndex, Ref<ILevelCompleteCondition> winCondition,
                                    Ref<ILevelCompleteCondition> failCondition) {
    const Ref<ShootLevelRoot> level = Instantiate(_shootLevelConfiguration->GetLevelByIndex(levelIndex), Object());
    level->Construct(ShootInput(), winCondition, failCondition, MainCamera,
                     HUD.Cast<HUDShootRagdollPresenter>()->AmmunitionView(), _soundMaster);
    // Kept for `ContinueWithReward`, which calls it without a check, so a level has to be built
    // before a revive.
    _weaponReloadCallback = level->WeaponReloadCallback();
}

void CompositeRootShoot::OnLevelEnded() {
    ShootInput()->DisableInput();
}

void CompositeRootShoot::ContinueWithReward() {
    ShootInput()->EnableInput();
    _weaponReloadCallback();
    // A bullet still flying while the failed panel showed may have downed the last enemy.
    LevelCompleteSystem->ResetKeepingWin();
}

Ref<IShootInput> CompositeRootShoot::ShootInput() const {
    // The field holds a plain component, so the input interface is looked up by a cast at each
    // use.
    return _inputBehaviour.Cast<IShootInput>();
}

}  // namespace sandlark::event_modes::shoot
