#pragma once

#include "core/entities/SupportEntity.h"
#include "engine/base/Math.h"

namespace sandlark {
class LineRenderer;
}

namespace sandlark::world {

/// The line that shows where a joining tool will go.
class Line final : public core::SupportEntity {
public:
    void Describe(Fields& fields) override;

    int PositionCount() const;
    float GetDistance() const;

    /// Switching it off also takes it back to the origin.
    void Activate(bool value);
    void SetStartPosition(Vec2 position);
    void SetPosition(Vec2 position);

private:
    Ref<LineRenderer> _lineRenderer;
};

}  // namespace sandlark::world
