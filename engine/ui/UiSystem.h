#pragma once

#include "engine/scene/System.h"
#include "engine/ui/Pointer.h"

namespace sandlark {

class Canvas;
class FingerControl;
class UiRect;

/// Keeps the canvases fitted to the screen, hands them the pointer and lets the controls that follow their own fingers
/// do so.
class UiSystem final : public System {
public:
    void Add(Canvas& canvas);
    void Add(FingerControl& control);
    /// For a rectangle that may not change the scene just now.
    void LayOutSoon(UiRect& rect);
    /// As `Ui::Pick`; good until the next call.
    const std::vector<Ref<SceneObject>>& Pick(Vec2 point);

private:
    void BeginFrame() override { Fit(); }
    void Interact() override;
    void LateFrame() override { Fit(); }

    void Fit();

    /// From back to front, as of the last pick.
    std::vector<Ref<Canvas>> _canvases;
    std::vector<Ref<UiRect>> _moved;
    std::vector<Ref<SceneObject>> _hits;
    std::vector<Ref<FingerControl>> _held;
    Pointer _pointer;
};

}  // namespace sandlark
