#pragma once

#include "core/entities/ContentTypes.h"

namespace sandlark {
class Fields;
}

namespace sandlark::menu_rewards {

/// A ragdoll or an item that the player can come to own.
class Unlockable {
public:
    void Describe(Fields& fields);

    /// Which of the two types counts.
    bool IsRagdoll() const { return _isRagdoll; }
    core::RagdollType RagdollType() const { return _ragdollType; }
    core::ItemsType ItemsType() const { return _itemsType; }
    /// As `SandboxData::UnblockItems` holds it; also the phrase of its caption.
    std::string_view Name() const;

private:
    bool _isRagdoll = false;
    core::RagdollType _ragdollType{};
    core::ItemsType _itemsType{};
};

}  // namespace sandlark::menu_rewards
