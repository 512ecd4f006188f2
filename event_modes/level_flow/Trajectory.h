#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Names.h"
#include "engine/scene/Component.h"

namespace sandlark::event_modes {

/// The dotted preview of a throw.
class ITrajectory {
public:
    virtual ~ITrajectory() = default;

    /// Places the dots along the flight from `ragdollPosition` with the launch velocity `force`.
    virtual void Calculate(Vec2 ragdollPosition, Vec2 force) = 0;
    virtual void Hide() = 0;
    virtual void Show() = 0;
};

/// A row of dots, largest first, on the ballistic curve of a launch. All of them are made once, hidden, at
/// `Construct`; showing and hiding switches their parent.
class Trajectory : public ITrajectory {
public:
    void Describe(Fields& fields);

    void Construct();
    void Calculate(Vec2 ragdollPosition, Vec2 force) override;
    void Hide() override;
    void Show() override;

    /// In path order.
    const std::vector<Ref<SceneObject>>& Points() const { return _points; }
    /// Where the dots stand now, in path order.
    std::vector<Vec2> GetPositionsArray() const;

private:
    Ref<SceneObject> _parent;
    Ref<SceneObject> _template;
    int _countPoints = 0;
    /// Seconds of flight from one dot to the next.
    float _spacing = 0.05f;
    /// Scales the world's gravity for the preview.
    float _gravityDevider = 1;
    float _minScale = 0.1f;
    float _maxScale = 1;

    std::vector<Ref<SceneObject>> _points;
    Vec2 _position;
    float _timeStamp = 0;
};

/// Turns a pull into a throw.
NAMED_ENUM(ThrowDirection, Strait, Reverted);

/// The spear thrower's preview: the pull from the hand to the pointer, up to `MaxDistance`, sets the throw.
class ThrowSpearTrajectoryDecorator final : public Trajectory {
public:
    static constexpr float MaxDistance = 1.3f;

    void Describe(Fields& fields);

    using Trajectory::Calculate;
    /// `Reverted` throws away from the pointer, as a pull back does; `Strait` towards it.
    void Calculate(Vec2 endPoint, ThrowDirection direction);
    /// Stops the throw and hides the dots, which stay where they are.
    void Clear();

    Vec2 StartPointPosition() const;

private:
    Vec2 GetDirection(ThrowDirection direction) const;

    Ref<SceneObject> _startPoint;
    /// The launch speed of a pull of one unit.
    float _pushForce = 4;

    Vec2 _endPoint;
    Vec2 _direction;
    Vec2 _force;
    float _distance = 0;
};

}  // namespace sandlark::event_modes
