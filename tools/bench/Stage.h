#pragma once

#include "core/entities/Actions.h"
#include "core/entities/ContentTypes.h"
#include "core/entities/Entity.h"
#include "engine/physics/RigidBody.h"
#include "tools/driver/Driver.h"
#include "world/placement/AssetsProvider.h"
#include "world/placement/ItemsContainer.h"
#include "world/placement/ItemsFatory.h"

namespace sandlark::bench {

/// The real sandbox screen, for a player who is done with the tutorial, and the scenes that are timed on it.
class Stage {
public:
    Stage();

    driver::Driver& Game() { return _game; }
    /// A whole frame up to its draw list; gives the number of draw calls.
    size_t Frame(double seconds = 1.0 / Engine::MaxFrameRate);

    Ref<core::Entity> Place(core::ItemsType type, Vec2 position);
    Ref<core::Entity> Place(core::RagdollType type, Vec2 position, bool facesLeft = false);
    /// As its action menu would.
    static void Act(Ref<core::Entity> entity, core::Actions action);
    world::ItemsContainer& Items() { return *_items; }

    /// Drops limp ragdolls between two walls 20 units apart.
    void FillPit(int count);
    void KeepPitAwake();
    /// Stands ragdolls across the canyon, half with guns and half with blades, and sets them on each other; as many
    /// as asked, whatever the limit of ragdolls.
    void StartFight(int count);

private:
    driver::Driver _game;
    Ref<world::ItemsContainer> _items;
    Ref<core::ISoundMaster> _sound;
    std::optional<world::ItemsFatory> _factory;
    std::vector<Ref<RigidBody>> _hipsInPit;
};

}  // namespace sandlark::bench
