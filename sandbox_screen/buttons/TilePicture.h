#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace sandlark::sandbox_screen {

/// Sizes the image on its object to show a thing as well as its rectangle allows: a long one lies aslant, and a
/// small one stays smaller than the rest.
class TilePicture final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnLoaded() override;

    /// Degrees, for what is much wider than high.
    float _tilt = 0;
    /// How many times its natural size it may be shown at.
    float _maxZoom = 2.5f;
};

}  // namespace sandlark::sandbox_screen
