/*
 * Maps linear progress to eased progress, clamping the input first so that values outside 0 to 1
 * land on the ends.
 */
#include "engine/animation/Ease.h"

#include "engine/base/Math.h"

namespace sandlark {

float Eased(Ease ease, float progress) {
    // Swings out by a tenth of the way.
    constexpr float Swing = 1.70158f;
    const float t = Clamp01(progress);
    // Skips the formulas, whose rounding could miss the ends.
    if (t == 0 || t == 1) return t;
    switch (ease) {
        case Ease::Linear:
            break;
        case Ease::InSine:
            return 1 - std::cos(t * Pi / 2);
        case Ease::OutSine:
            return std::sin(t * Pi / 2);
        case Ease::InOutSine:
            return (1 - std::cos(t * Pi)) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InBack:
            return t * t * ((Swing + 1) * t - Swing);
        case Ease::OutBack:
            // InBack turned by half a circle: at 0.5 InBack gives about -0.088, so this gives
            // 1.088.
            return 1 - Eased(Ease::InBack, 1 - t);
    }
    return t;
}

}  // namespace sandlark
