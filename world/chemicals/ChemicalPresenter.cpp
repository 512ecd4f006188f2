#include "world/chemicals/ChemicalPresenter.h"

#include "engine/scene/Fields.h"
#include "world/weapons/WeaponFlipers.h"

namespace sandlark::world {

void ChemicalPresenter::Describe(Fields& fields) {
    WeaponPresenter::Describe(fields);
    FIELDS(_chemical, _targetBodyData);
}

void ChemicalPresenter::ConstructKind(Ref<core::ISoundMaster> sound, bool isFliped) {
    // A held syringe is not flip-locked, so flipping the item along with its joints would turn the needle backwards.
    InitializeWeapon(std::make_unique<WeaponJointFliper>(JointHandPoints(), isFliped));
    _attackRadius = Reach;
    _chemical->Construct(_targetBodyData, MainBody(), this, this, sound, _soundType);
}

}  // namespace sandlark::world
