#pragma once

#include <map>

#include "core/entities/ContentTypes.h"
#include "engine/base/Math.h"
#include "engine/scene/Event.h"

namespace sandlark::core {
class Entity;
class SupportEntity;
}  // namespace sandlark::core

namespace sandlark::world {

class IAssetsProvider;
class IItemsContainer;

/// Makes registered entities, which their callers construct once they are placed. A type with no template gives none.
class IFactory {
public:
    virtual ~IFactory() = default;

    /// A block snaps to the grid. A thing that counts towards the limit of ragdolls, such as a fighter, calls
    /// `onMaxReached` at that limit and gives none.
    virtual Ref<core::Entity> CreateItems(core::ItemsType type, Vec2 position, Action onMaxReached = {}) = 0;
    /// At the limit of ragdolls it calls `onMaxReached` and gives none.
    virtual Ref<core::Entity> CreateRagdoll(core::RagdollType type, Vec2 position, Action onMaxReached) = 0;
};

class IToolFactory {
public:
    virtual ~IToolFactory() = default;

    virtual Ref<core::Entity> CreateTool(core::ToolsType type, Vec2 position) = 0;
};

class ISupportFactory {
public:
    virtual ~ISupportFactory() = default;

    /// At the origin and unregistered: the caller removes it.
    virtual Ref<core::SupportEntity> CreateSupportTool(core::SupportType type) = 0;
};

/// Copies the catalogue's templates into the scene. Of two templates of one type it uses the first.
class ItemsFatory final : public Tracked, public IFactory, public IToolFactory, public ISupportFactory {
public:
    ItemsFatory(const IAssetsProvider& assetsProvider, Ref<IItemsContainer> itemsContainer);

    Ref<core::Entity> CreateItems(core::ItemsType type, Vec2 position, Action onMaxReached = {}) override;
    Ref<core::Entity> CreateRagdoll(core::RagdollType type, Vec2 position, Action onMaxReached) override;
    Ref<core::Entity> CreateTool(core::ToolsType type, Vec2 position) override;
    Ref<core::SupportEntity> CreateSupportTool(core::SupportType type) override;

private:
    Ref<core::Entity> Create(Ref<core::Entity> original, Vec2 position);

    Ref<IItemsContainer> _itemsContainer;
    std::map<core::ItemsType, Ref<core::Entity>> _items;
    std::map<core::RagdollType, Ref<core::Entity>> _ragdolls;
    std::map<core::ToolsType, Ref<core::Entity>> _tools;
    std::map<core::SupportType, Ref<core::SupportEntity>> _supports;
};

}  // namespace sandlark::world
