#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace sandlark {
class Collider;
class SpriteRenderer;
}  // namespace sandlark

namespace sandlark::arcade_modes::flappy {

/// A gate of the run: two pipes with an opening between them, and the trigger in the opening that scores it.
class PipeObstacle final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The trigger in the opening; it is not one of the colliders that `Enable` and `Disbale` switch.
    Ref<Collider> ScoreCollider() const { return _collider; }
    void SwitchScoreCollider(bool enabled);
    /// Makes the pipes solid and plain to see.
    void Enable();
    /// Makes them see-through and harmless.
    void Disbale();

private:
    Ref<Collider> _collider;
    std::vector<Ref<Collider>> _colliders;
    std::vector<Ref<SpriteRenderer>> _sprites;
    Color _visibleColor;
    Color _invisibleColor;
};

}  // namespace sandlark::arcade_modes::flappy
