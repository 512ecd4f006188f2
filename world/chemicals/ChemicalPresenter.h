/*
 * Joins a syringe's dose to the weapon code: ChemicalItem asks HasUsed before it gives the dose
 * and calls OnUsed afterwards.
 */
#pragma once

#include "world/chemicals/ChemicalItem.h"
#include "world/weapons/WeaponPresenter.h"

namespace sandlark::world {

/// A syringe, which a ragdoll can also stab with.
class ChemicalPresenter final : public WeaponPresenter, public IChemicalWeapon, public core::IItemsAction {
public:
    void Describe(Fields& fields) override;

    bool HasUsed() const override { return _hasUsed; }
    void OnUsed() override { _hasUsed = true; }

private:
    static constexpr float Reach = 0.5f;

    void ConstructKind(Ref<core::ISoundMaster> sound, bool isFliped) override;
    Ref<IActiveHandler> UseComponent() const override { return _chemical; }

    Ref<ChemicalItem> _chemical;
    TargetBodyData _targetBodyData;

    // Means that the dose is gone, unlike the item's field of the same name, which tells of its
    // flight.
    bool _hasUsed = false;
};

}  // namespace sandlark::world
