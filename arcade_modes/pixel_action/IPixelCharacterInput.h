#pragma once

namespace sandlark::arcade_modes::pixel_action {

/// The pixel character's controls, as far as an ad needs them: it lets go of them before it covers the screen.
class IPixelCharacterInput {
public:
    /// Releases every control, as if all fingers and keys had let go.
    virtual void Stop() = 0;

protected:
    ~IPixelCharacterInput() = default;
};

}  // namespace sandlark::arcade_modes::pixel_action
