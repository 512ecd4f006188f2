#pragma once

#include "engine/scene/Component.h"

namespace sandlark::core {

/// Opens the game's first screen.
class Boot {
public:
    static constexpr const char* Menu = "MainMenu";

    void LoadLevel() const;
};

/// The one component of the boot scene: makes the settings that hold for the whole run and goes on to the menu.
class StartApplication final : public Component {
private:
    void OnStart() override;

    Boot _boot;
};

}  // namespace sandlark::core
