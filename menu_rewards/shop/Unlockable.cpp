/*
 * Names one product, a ragdoll or an item, with a flag choosing which of the two stored types
 * counts.
 */
#include "menu_rewards/shop/Unlockable.h"

#include "engine/scene/Fields.h"

namespace sandlark::menu_rewards {

void Unlockable::Describe(Fields& fields) {
    FIELDS(_isRagdoll, _ragdollType, _itemsType);
}

std::string_view Unlockable::Name() const {
    return _isRagdoll ? NameOf(_ragdollType) : NameOf(_itemsType);
}

}  // namespace sandlark::menu_rewards
