#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace sandlark::monkey {

class Monkey;

/// What the random player knows of one mode: where it is, how to get there from the menu, how to play it with its
/// own controls, and what counts as stuck. Adding a mode is one more of these in Modes.cpp.
struct Mode {
    /// As given to --mode.
    std::string_view name;
    std::string_view scene;
    /// What it presses in the menu, in order, to get there.
    std::vector<std::string_view> entry;
    /// While a press could reach a control that fits this glob (or, for what is no control, while it shows), the
    /// player is at play rather than behind a panel or window.
    std::string_view atPlay = "Hud/Corner/*";
    /// One move with the mode's own controls, taken while at play.
    void (*play)(Monkey& monkey);
    /// At play this long without a panel coming up, a player would take the level for stuck and start it again.
    double stuckAfter = 120;
    /// Where bodies may be, in the world; when unset, within a view's size of what the camera shows.
    std::optional<Rect> level;
    /// Where the level starts again when it is stuck.
    std::string_view restart = "Hud/BottomBar/Restart";
};

/// Every mode that it knows, the sandbox first.
std::span<const Mode> Modes();
/// Null for no such name.
const Mode* FindMode(std::string_view name);

}  // namespace sandlark::monkey
