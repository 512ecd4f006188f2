#pragma once

#include "core/entities/ContentTypes.h"
#include "core/scenes/Scenes.h"
#include "engine/art/Sprite.h"
#include "engine/scene/Resources.h"

namespace sandlark::core {

/// A piece of content that is unlocked by reaching a level or a score in a mode.
class BlockedContent {
public:
    void Describe(Fields& fields);

    /// The title of the achievement.
    const std::string& Name() const { return _name; }
    float ValueToUnlock() const { return _valueToUnlock; }
    const sandlark::Sprite& Sprite() const { return _sprite; }
    GameMode UnlockingGameMode() const { return _unlockingGameMode; }

private:
    std::string _name;
    float _valueToUnlock = 0;
    sandlark::Sprite _sprite;
    GameMode _unlockingGameMode = GameMode::Sandbox_mode;
};

class BlockedCharacters : public BlockedContent {
public:
    void Describe(Fields& fields);

    core::RagdollType RagdollType() const { return _ragdollType; }

private:
    core::RagdollType _ragdollType = core::RagdollType::Default;
};

class BlockedItems : public BlockedContent {
public:
    void Describe(Fields& fields);

    ItemsType ItemType() const { return _itemType; }

private:
    ItemsType _itemType = ItemsType::Default;
};

/// The data asset that tells what opens modes, ragdolls and items.
class ScriptableUnlockConditions final : public DataAsset {
public:
    void Describe(Fields& fields) override;

    float FlappyRagdollUnlockTime() const { return _flappyRagdollUnlockTime; }
    /// The slingshot level to get past.
    float PassedAngryLevelsSandboxUnlock() const { return _passedAngryLevelsSandboxUnlock; }
    float BestFlappyScorePlatformerUnlock() const { return _bestFlappyScorePlatformerUnlock; }
    const std::vector<core::BlockedCharacters>& BlockedCharacters() const { return _blockedCharacters; }
    const std::vector<core::BlockedItems>& BlockedItems() const { return _blockedItems; }

private:
    float _flappyRagdollUnlockTime = 0;
    float _passedAngryLevelsSandboxUnlock = 0;
    float _bestFlappyScorePlatformerUnlock = 0;
    std::vector<core::BlockedCharacters> _blockedCharacters;
    std::vector<core::BlockedItems> _blockedItems;
};

}  // namespace sandlark::core
