/*
 * Names the fields that the unlock data is filled from.
 */
#include "core/unlocks/UnlockConditions.h"

#include "engine/scene/Fields.h"

namespace sandlark::core {

void BlockedContent::Describe(Fields& fields) {
    FIELDS(_name, _valueToUnlock, _sprite, _unlockingGameMode);
}

// `Describe` is not virtual in the base, and this one hides it, so the shared fields are included
// only through this explicit call.
void BlockedCharacters::Describe(Fields& fields) {
    BlockedContent::Describe(fields);
    FIELDS(_ragdollType);
}

void BlockedItems::Describe(Fields& fields) {
    BlockedContent::Describe(fields);
    FIELDS(_itemType);
}

void ScriptableUnlockConditions::Describe(Fields& fields) {
    FIELDS(_flappyRagdollUnlockTime, _passedAngryLevelsSandboxUnlock, _bestFlappyScorePlatformerUnlock,
           _blockedCharacters, _blockedItems);
}

}  // namespace sandlark::core
