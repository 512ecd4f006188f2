#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "sandbox_screen/windows/InterfaceWindowSwitcher.h"

namespace sandlark::event_modes {

class IAngryRagdollTutorial {
public:
    virtual ~IAngryRagdollTutorial() = default;

    /// Dismisses the hint for good, once its finger has begun to move.
    virtual void Disable() = 0;
};

/// The hint that teaches pulling and letting go: a finger that slides from the launch point to a drag point, again
/// and again, from a second after it is armed until it is dismissed. Either point may lie in the world or in the
/// interface.
class AngryRagdollTutorial final : public Tracked,
                                   public IAngryRagdollTutorial,
                                   public sandbox_screen::IMiniGameTutorial {
public:
    static constexpr float DelayBeforeShowTutorial = 1;

    void Describe(Fields& fields);

    void Construct(Ref<SceneObject> slingShotPoint, Ref<ICoroutine> coroutine);
    void Dispose();

    void Disable() override;
    bool IsHided() const override { return _isHided; }
    void Activate() override;
    void Deactivate() override;

private:
    Routine Show();
    /// Where a point of the world or of the interface lies among the finger's coordinates.
    Vec2 OnFingersPlane(const SceneObject& point) const;

    Ref<CanvasGroup> _group;
    Ref<SceneObject> _finger;
    Ref<SceneObject> _dragPoint;
    std::vector<Ref<Button>> _disableButtons;

    Ref<SceneObject> _slingShotPoint;
    Ref<ICoroutine> _coroutine;
    Tween _tween;
    /// Also before it is armed, so that a switcher leaves an unused hint hidden.
    bool _isHided = true;
};

}  // namespace sandlark::event_modes
