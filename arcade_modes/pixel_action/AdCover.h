#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace sandlark::arcade_modes::pixel_action {

/// Keeps the keys from playing under an ad: its screen stops the pointer, and while it is up the components listed
/// here are switched off (the character's keyboard, the way out, the switch and the help key).
class AdCover final : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsUp() const { return _open > 0; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Opened();
    void Closed();

    std::vector<Ref<Component>> _paused;
    std::vector<bool> _wereEnabled;
    int _open = 0;
};

}  // namespace sandlark::arcade_modes::pixel_action
