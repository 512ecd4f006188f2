/*
 * Draws a straight guide through a line renderer, with its start at point 0 and its moving end at
 * point 1.
 */
#include "world/joining_tools/Line.h"

#include "engine/render/LineRenderer.h"
#include "engine/scene/Fields.h"

namespace sandlark::world {

void Line::Describe(Fields& fields) {
    SupportEntity::Describe(fields);
    FIELDS(_lineRenderer);
}

int Line::PositionCount() const {
    return _lineRenderer->PositionCount();
}

// Straight from first point to last: (0, 0) and (3, 4) give 5. It needs at least one point.
float Line::GetDistance() const {
    return Distance(_lineRenderer->Position(0), _lineRenderer->Position(PositionCount() - 1));
}

void Line::Activate(bool value) {
    _lineRenderer->SetEnabled(value);
    if (value) return;
    SetStartPosition({});
    SetPosition({});
}

void Line::SetStartPosition(Vec2 position) {
    _lineRenderer->SetPosition(0, position);
}

void Line::SetPosition(Vec2 position) {
    _lineRenderer->SetPosition(1, position);
}

}  // namespace sandlark::world
