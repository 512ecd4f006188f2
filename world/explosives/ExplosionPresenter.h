#pragma once

#include "world/explosives/Explosion.h"
#include "world/items/structures/StructsPresenter.h"

namespace sandlark::world {

/// An item that blows up. With a `GrenadeBullet` it is a round's blast, and constructs itself.
class ExplosionPresenter final : public ItemPresenter, public core::IItemsAction {
public:
    void Describe(Fields& fields) override;
    bool CheckBroken() const override { return _explosion->Exploded(); }
    /// Ignored once it has blown up.
    void OnAction(core::Actions action, Ref<core::ISelectedEntity> entity, float radius) override;

private:
    void OnEnable() override;
    void ConstructKind(Ref<core::ISoundMaster> sound, bool isFliped) override;
    Ref<IActiveHandler> UseComponent() const override { return _explosion; }

    Ref<Explosion> _explosion;
    std::vector<Ref<SpriteRenderer>> _spriteRenderers;
};

/// A structure that blows up. Shattering does not set it off.
class ExplosiveStructsPresenter final : public StructsPresenter, public core::IItemsAction {
public:
    void Describe(Fields& fields) override;
    bool CheckBroken() const override { return StructsPresenter::CheckBroken() || _explosion->Exploded(); }

private:
    void ConstructKind(Ref<core::ISoundMaster> sound, bool isFliped) override;
    Ref<IActiveHandler> UseComponent() const override { return _explosion; }

    Ref<Explosion> _explosion;
    std::vector<Ref<SpriteRenderer>> _spriteRenderers;
    /// The item's own sound is that of a knock.
    core::SoundType _blastSoundType = core::SoundType::Explosion;
};

}  // namespace sandlark::world
