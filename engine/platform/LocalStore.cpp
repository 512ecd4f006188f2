/*
 * Passes stored numbers and the language through to the engine's preferences and localization, and
 * holds no state of its own.
 */
#include "engine/platform/LocalStore.h"

#include "engine/localization/Localization.h"
#include "engine/storage/Preferences.h"

namespace sandlark {

int LocalStore::GetInt(std::string_view key, int fallback) {
    return Preferences::GetInt(key, fallback);
}

void LocalStore::SetInt(std::string_view key, int value, bool saveNow) {
    // The fallback ~value differs from any value, so it cannot pass for an equal one. An unchanged
    // number skips the flush.
    const bool changed = !Preferences::Has(key) || Preferences::GetInt(key, ~value) != value;
    Preferences::SetInt(key, value);
    if (saveNow && changed) Preferences::Flush();
}

std::string LocalStore::Language() {
    return Localization::CurrentLanguage();
}

}  // namespace sandlark
