#pragma once

#include "world/damage/Destruction.h"
#include "world/items/IStruct.h"
#include "world/items/ItemPresenter.h"
#include "world/items/structures/DestructionItemSystem.h"

namespace sandlark::world {

/// An item that cracks and then shatters under impacts and blasts. A block stays where it is put.
class StructsPresenter : public ItemPresenter, public core::IStructsAction, public IStruct, public IExplosionTarget {
public:
    void Describe(Fields& fields) override;

    bool CheckBroken() const override { return _destructionItemSystem.IsBroken(); }
    void Construct(Ref<core::ISoundMaster> sound, bool isFliped) override;
    /// Ignored once it is broken.
    void OnAction(core::Actions action, Ref<core::ISelectedEntity> entity, float radius) override;
    void TakeDamage(float blastForce) override;

private:
    DestructionItemSystem _destructionItemSystem;
};

}  // namespace sandlark::world
