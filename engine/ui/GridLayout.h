#pragma once

#include "engine/ui/UiRect.h"

namespace sandlark {

/// Lines up the active children that have a `UiRect` in reading order: as a grid, a row or a column.
class GridLayout final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Takes up a change among the children now, which otherwise happens late in the frame.
    void Arrange();

private:
    void OnLoaded() override { Arrange(); }
    void OnEnable() override { Arrange(); }
    void OnLateUpdate() override { Arrange(); }

    struct Line;

    Vec2 SizeOf(const UiRect& child) const;
    /// The line that starts at that child.
    Line MeasureLine(size_t first, float width) const;
    Vec2 MeasureBlock(float width) const;
    void PlaceChildren(Rect area, Vec2 block);

    /// Where it is 0, each child keeps its own size.
    Vec2 _cell;
    Vec2 _spacing;
    UiRect::Margins _padding;
    /// 0 for as many as fit.
    int _columns = 0;
    /// A single line, however long.
    bool _row = false;
    /// Where the children gather when there is room to spare.
    UiRect::Anchors _align;
    /// Whether its own rectangle takes the size of the children, along the axes on which it does not stretch.
    bool _fit = false;
    bool _arranging = false;
};

}  // namespace sandlark
