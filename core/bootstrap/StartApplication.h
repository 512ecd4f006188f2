#pragma once

#include "engine/scene/Component.h"

namespace sandlark::core {

/// Opens the game's first screen.
class Boot {
public:
    static constexpr const char* Menu = "MainMenu";

    void LoadLevel() const;
};

/// The one component of the boot scene, which it leaves for the menu before the first frame.
class StartApplication final : public Component {
private:
    void OnStart() override { _boot.LoadLevel(); }

    Boot _boot;
};

}  // namespace sandlark::core
