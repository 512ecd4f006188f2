#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/storage/Date.h"

namespace sandlark::core {

/// The start of the flight's unlock countdown from the record's text, which is in the engine's date format; none for
/// a text that is empty or cannot be read, which counts from now.
std::optional<Date> ReadCountdownStart(std::string_view text);

/// Whether more than `hours` have passed since `start`, which opens the flight.
bool CountdownIsOver(Date start, double hours);

/// The whole seconds left until then, none below zero.
int64_t CountdownSecondsLeft(Date start, double hours);

}  // namespace sandlark::core
