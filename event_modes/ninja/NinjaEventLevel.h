#pragma once

#include <memory>

#include "event_modes/level_flow/EventLevel.h"

namespace sandlark::menu_rewards {
struct BombasticLevelConfig;
}

namespace sandlark::event_modes::ninja {

/// A level of the ninja run: the rhythm and length of one run of the tap game.
class NinjaEventLevel final : public EventLevel {
public:
    void Describe(Fields& fields) override;

    const menu_rewards::BombasticLevelConfig& LevelConfig() const { return *_config; }
    void Dispose() override;

private:
    std::shared_ptr<menu_rewards::BombasticLevelConfig> _config;
};

}  // namespace sandlark::event_modes::ninja
