/*
 * Binds one button to one level of a switcher.
 */
#pragma once

#include "engine/scene/Component.h"

namespace sandlark {
class Button;
}

namespace sandlark::arcade_modes::pixel_action {

class LevelSwitcher;

/// A button that shows one level ground.
class LevelButton final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnDestroy() override;

    Ref<Button> _button;
    Ref<LevelSwitcher> _levelSwitcher;
    // Place in the switcher's list, from 0; outside that list a click changes nothing.
    int _levelIndex = 0;
};

}  // namespace sandlark::arcade_modes::pixel_action
