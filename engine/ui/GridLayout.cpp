/*
 * Packs child rectangles into lines and the lines into a block, which it aligns in the padded area
 * of its own rectangle. The block is measured first, since fitting may resize that rectangle; the
 * same line measure then runs again while placing. Each child gets a cell, and is laid out again
 * only if that cell has changed.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/ui/UiTree.h"

namespace sandlark {
namespace {

UiRect* ShownRect(const SceneObject& child) {
    return child.IsActiveSelf() ? ExactComponent<UiRect>(child) : nullptr;
}

}  // namespace

struct GridLayout::Line {
    /// The index of the first child after it.
    size_t end;
    int count = 0;
    Vec2 size{};
};

void GridLayout::Describe(Fields& fields) {
    FIELDS(_cell, _spacing, _padding, _columns, _row, _align, _fit);
}

void GridLayout::Arrange() {
    // Resizing a rectangle asks its own and its parent's grid to arrange.
    if (std::exchange(_arranging, true)) return;
    UiRect* own = ExactComponent<UiRect>(Object());
    if (own) own->LayOut();
    const Vec2 block = MeasureBlock(_padding.Inset(UiRect::AreaOf(Object())).Size().x);
    // Insetting an empty rectangle gives the padding as a negative size, so subtracting it adds: a
    // block 90 wide with 5 on each side makes 100.
    if (_fit && own) own->SetSize(block - _padding.Inset({}).Size());
    PlaceChildren(_padding.Inset(UiRect::AreaOf(Object())), block);
    _arranging = false;
}

Vec2 GridLayout::SizeOf(const UiRect& child) const {
    return {_cell.x > 0 ? _cell.x : child._size.x, _cell.y > 0 ? _cell.y : child._size.y};
}

GridLayout::Line GridLayout::MeasureLine(size_t first, float width) const {
    constexpr float Slack = 0.01f;
    Line line{first};
    for (; line.end < Object().Children().size(); ++line.end) {
        const UiRect* child = ShownRect(*Object().Children()[line.end]);
        if (!child) continue;
        const Vec2 size = SizeOf(*child);
        const float longer = line.size.x + size.x + (line.count > 0 ? _spacing.x : 0);
        // A line takes its first child however wide, so each pass moves on. Without columns, in a
        // width of 100 with spacing 10, children of 40 make 40, 90, then 140, which starts a new
        // line.
        const bool full = _columns > 0 ? line.count == _columns : line.count > 0 && longer > width + Slack;
        if (full && !_row) break;
        line.size = {longer, std::max(line.size.y, size.y)};
        ++line.count;
    }
    return line;
}

Vec2 GridLayout::MeasureBlock(float width) const {
    Vec2 block;
    for (Line line = MeasureLine(0, width); line.count > 0; line = MeasureLine(line.end, width)) {
        block = {std::max(block.x, line.size.x), block.y + line.size.y + (block.y > 0 ? _spacing.y : 0)};
    }
    return block;
}

void GridLayout::PlaceChildren(Rect area, Vec2 block) {
    const Vec2 corner = area.min + (area.Size() - block) * (_align.min + _align.max) / 2;
    // Y points up, so lines are placed from the top of the block downward.
    float top = corner.y + block.y;
    for (size_t index = 0; index < Object().Children().size();) {
        const Line line = MeasureLine(index, area.Size().x);
        // A grid's last line starts at the left, while a column is centred.
        float left = corner.x + (_columns == 1 ? (block.x - line.size.x) / 2 : 0);
        for (; index < line.end; ++index) {
            UiRect* child = ExactComponent<UiRect>(*Object().Children()[index]);
            if (!child) continue;
            const Vec2 size = SizeOf(*child);
            // Centres the child in its line: 20 high in a line of 40, its lower edge is 30 below
            // the top.
            const Vec2 min{left, top - (line.size.y + size.y) / 2};
            const Rect cell{min, min + size};
            if (std::exchange(child->_cell, cell) != cell) child->LayOut();
            // A hidden child gets a cell but takes up no room.
            if (child->Object().IsActiveSelf()) left += size.x + _spacing.x;
        }
        top -= line.size.y + _spacing.y;
    }
}

}  // namespace sandlark
