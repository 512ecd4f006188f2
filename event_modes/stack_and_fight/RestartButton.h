#pragma once

#include "event_modes/stack_and_fight/Stat.h"

namespace sandlark {
class Button;
}

namespace sandlark::event_modes::stack_and_fight {

/// Plays the level again from its start, at once: no fade, and nothing saved.
class RestartButton final : public Panel {
public:
    void Construct();

private:
    void OnClick();

    Ref<Button> _button;
};

}  // namespace sandlark::event_modes::stack_and_fight
