#pragma once

#include "engine/scene/Component.h"

namespace sandlark::core {

/// Counts the real minutes in which the game has the focus, across runs.
class TimeTracker final : public Component {
public:
    static constexpr int Minute = 60;
    /// The preference that holds the minutes.
    static constexpr const char* PlayTime = "PlayTime";

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnFocusChanged(bool hasFocus) override;
    void OnDisable() override { Store(); }
    void Store() const;

    int _spentTime = 0;
    /// Of the minute that is under way.
    double _seconds = 0;
};

}  // namespace sandlark::core
