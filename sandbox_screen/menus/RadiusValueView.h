#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Routine.h"

namespace sandlark {
class Camera;
class CanvasGroup;
class Fields;
}  // namespace sandlark

namespace sandlark::core {
class ISelectedEntity;
}

namespace sandlark::sandbox_screen {

/// Converts between a slider's 0 to 1 and the radius of an auto-attack, in world units.
struct RadiusValueConverter {
    static constexpr float MinRadius = 3;
    static constexpr float MaxRadius = 8;

    static constexpr float GetConvertedValue(float value) { return Lerp(MinRadius, MaxRadius, Clamp01(value)); }
    static constexpr float GetNormalValue(float radius) { return InverseLerp(MinRadius, MaxRadius, radius); }
};

/// The circle that shows that radius round an entity and fades away. Unscaled, it must be as high as the screen.
class RadiusValueView final : public Tracked {
public:
    void Describe(Fields& fields);

    void Construct(Ref<Camera> camera, Ref<ICoroutine> coroutine);
    void OnValueChanged(Ref<core::ISelectedEntity> entity, float radius);

private:
    static constexpr float MinAlpha = 0.01f;
    static constexpr float FadeTime = 2;

    Routine Follow(Ref<core::ISelectedEntity> entity, float radius);

    Ref<CanvasGroup> _radiusGroup;

    Ref<Camera> _camera;
    Ref<ICoroutine> _coroutine;
    Tween _tween;
    Coroutine _currentCoroutine;
};

}  // namespace sandlark::sandbox_screen
