#pragma once

#include <vector>

#include "core/entities/Entity.h"

namespace sandlark::world {

/// The register of all that has been placed. To remove an entity is to destroy it.
class IItemsContainer {
public:
    virtual ~IItemsContainer() = default;

    /// Oldest first, without those that have been destroyed some other way.
    virtual const std::vector<Ref<core::IEntity>>& Entities() const = 0;
    virtual void Add(Ref<core::IEntity> entity) = 0;
    /// Whether there is room for another ragdoll.
    virtual bool CanAdd() const = 0;
    virtual void RemoveAll() = 0;
    virtual void RemoveLast() = 0;
    /// Does nothing while the register is empty.
    virtual void RemoveTarget(Ref<core::IEntity> entity) = 0;
    /// Removes what is still being placed.
    virtual void RemoveUnConstructed() = 0;
};

class ItemsContainer final : public Component, public IItemsContainer {
public:
    void Describe(Fields& fields) override;

    const std::vector<Ref<core::IEntity>>& Entities() const override;
    void Add(Ref<core::IEntity> entity) override;
    bool CanAdd() const override;
    void RemoveAll() override;
    void RemoveLast() override;
    void RemoveTarget(Ref<core::IEntity> entity) override;
    void RemoveUnConstructed() override;

private:
    /// The limit of ragdolls.
    int _availableCount = 0;
    /// The parent of what is placed.
    Ref<SceneObject> _container;

    mutable std::vector<Ref<core::IEntity>> _entitiesAll;
};

}  // namespace sandlark::world
