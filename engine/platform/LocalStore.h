#pragma once

#include "engine/platform/PublishingStore.h"

namespace sandlark {

/// The engine's preferences, under the same keys; its language is the game's.
class LocalStore final : public IPublishingStore {
public:
    int GetInt(std::string_view key, int fallback) override;
    void SetInt(std::string_view key, int value, bool saveNow) override;
    std::string Language() override;
};

}  // namespace sandlark
