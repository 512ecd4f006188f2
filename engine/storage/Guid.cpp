#include "engine/storage/Guid.h"

#include <fmt/core.h>

#include "engine/scene/Random.h"
#include "engine/scene/Time.h"

namespace sandlark {

std::string NewGuid() {
    // The clock tells runs of one seed apart.
    RandomSource source(Random::Source().Bits() ^ static_cast<uint64_t>(Time::UnixTime()));
    const uint64_t high = source.Bits();
    std::string text = fmt::format("{:016x}{:016x}", high, source.Bits());
    for (const size_t position : {20, 16, 12, 8}) text.insert(position, "-");
    return text;
}

}  // namespace sandlark
