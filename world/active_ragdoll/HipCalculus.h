#pragma once

#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Ref.h"

namespace sandlark {
class BoxCollider;
class Fields;
class SceneObject;
}  // namespace sandlark

namespace sandlark::world {

/// A number of the legs that several of their parts read, so that a change reaches them all.
struct Stat {
    void Describe(Fields& fields);

    float Value = 0;
};

/// Measures a leg, with a share of the hip, as it is scaled now.
class LegLengthCalculus {
public:
    void Describe(Fields& fields);
    void Construct(const Stat& heightCorrection);

    float Length() const;

private:
    std::vector<Ref<BoxCollider>> _legColliders;
    Ref<BoxCollider> _hipCollider;

    const Stat* _heightCorrection = nullptr;
    /// The heights of the unhurt colliders.
    std::vector<float> _sizes;
};

/// Finds the ground below the skeleton's hip, and the height that the hip should keep.
class HipCalculus {
public:
    void Describe(Fields& fields);
    void Construct(Ref<SceneObject> hip, Ref<SceneObject> frontFoot, Ref<SceneObject> backFoot);
    void Update();

    bool HaveGround() const { return _haveGround; }
    /// Both keep their last values while there is no ground.
    Vec2 CurrentCenter() const { return _currentCenter; }
    Vec2 GroundCenter() const { return _groundCenter; }
    float StepHeight() const { return _stepHeight; }
    /// The skeleton's scale in the world.
    float Size() const;

    /// The ground straight below a point, within `distance`.
    std::optional<Vec2> GroundBelow(Vec2 point, float distance) const;
    /// The same, within reach of the legs.
    std::optional<Vec2> GroundInReach(Vec2 point) const {
        return GroundBelow(point, _raycastMaxDistance.Value * Size());
    }

private:
    static constexpr float LowestHeight = -100;

    LayerMask _layerMask;
    Stat _raycastMaxDistance;
    /// The share of the hip's own height that counts as leg.
    Stat _heightCorrection;
    LegLengthCalculus _frontLegLengthCalculus;
    LegLengthCalculus _backLegLengthCalculus;

    Ref<SceneObject> _hip;
    Ref<SceneObject> _frontFoot;
    Ref<SceneObject> _backFoot;
    Vec2 _currentCenter;
    Vec2 _groundCenter;
    float _stepHeight = 0;
    bool _haveGround = false;
};

}  // namespace sandlark::world
