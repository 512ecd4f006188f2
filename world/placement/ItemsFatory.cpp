/*
 * Sorts the templates into one map for each kind of type and copies them into the scene on
 * request. Items, ragdolls and tools go through Create, which registers the copy with the
 * container; support tools bypass it.
 */
#include "world/placement/ItemsFatory.h"

#include "core/entities/Actions.h"
#include "core/entities/SupportEntity.h"
#include "engine/scene/SceneObject.h"
#include "world/placement/AssetsProvider.h"
#include "world/placement/BlockGrid.h"
#include "world/placement/ItemsContainer.h"

namespace sandlark::world {

using namespace core;

namespace {

template <class Type, class Template>
std::map<Type, Ref<Template>> ByType(const std::vector<Ref<Template>>& templates) {
    std::map<Type, Ref<Template>> map;
    for (const Ref<Template>& original : templates) {
        // One list of templates serves several maps: a template enters only the map whose type it
        // carries, and emplace keeps an earlier entry.
        if (const auto typed = original.template As<IItemType<Type>>()) map.emplace(typed->Type(), original);
    }
    return map;
}

}  // namespace

ItemsFatory::ItemsFatory(const IAssetsProvider& assetsProvider, Ref<IItemsContainer> itemsContainer)
    : _itemsContainer(itemsContainer),
      _items(ByType<ItemsType>(assetsProvider.Templates())),
      _ragdolls(ByType<RagdollType>(assetsProvider.Templates())),
      _tools(ByType<ToolsType>(assetsProvider.Templates())),
      _supports(ByType<SupportType>(assetsProvider.SupportTemplates())) {}

Ref<Entity> ItemsFatory::CreateItems(ItemsType type, Vec2 position, Action onMaxReached) {
    // An unknown type leaves an empty entry in the map, which Create answers with an empty result.
    const Ref<Entity> original = _items[type];
    if (original && original.As<IRagdollAction>() && !_itemsContainer->CanAdd()) {
        if (onMaxReached) onMaxReached();
        return {};
    }
    // With a step of 0.64, a block at 1.0 is 1.56 steps out, so it goes to step 2, at 1.28.
    return Create(original, original && original->IsBlock() ? PlacingGrid.Snap(position) : position);
}

Ref<Entity> ItemsFatory::CreateRagdoll(RagdollType type, Vec2 position, Action onMaxReached) {
    if (_itemsContainer->CanAdd()) return Create(_ragdolls[type], position);
    // Called without a test, unlike in CreateItems, so the caller has to supply it.
    onMaxReached();
    return {};
}

Ref<Entity> ItemsFatory::CreateTool(ToolsType type, Vec2 position) {
    return Create(_tools[type], position);
}

Ref<SupportEntity> ItemsFatory::CreateSupportTool(SupportType type) {
    const Ref<SupportEntity> original = _supports[type];
    return original ? Instantiate(original, Vec2()) : nullptr;
}

Ref<Entity> ItemsFatory::Create(Ref<Entity> original, Vec2 position) {
    if (!original) return {};
    const Ref<Entity> entity = Instantiate(original, position);
    // This also gives the copy its parent, through which Enclosure finds its bounds.
    _itemsContainer->Add(entity);
    return entity;
}

}  // namespace sandlark::world
