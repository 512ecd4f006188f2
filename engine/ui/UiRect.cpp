/*
 * Places an object within its parent's area from anchors, margins, size and pivot, or in a grid
 * cell if it has one. Place() works out the rectangle; LayOut() moves the object to it and goes on
 * to the children only when the size has changed. _placed is where the layout last put the object;
 * the local position may differ from it, and that difference survives a new layout.
 */
#include "engine/ui/UiRect.h"

#include <algorithm>
#include <array>

#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTree.h"

namespace sandlark {
namespace {

constexpr std::pair<std::string_view, UiRect::Anchors> NamedAnchors[] = {
    {"TopLeft", {{0, 1}, {0, 1}}},    {"Top", {{0.5f, 1}, {0.5f, 1}}},          {"TopRight", {{1, 1}, {1, 1}}},
    {"Left", {{0, 0.5f}, {0, 0.5f}}}, {"Center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"Right", {{1, 0.5f}, {1, 0.5f}}},
    {"BottomLeft", {{0, 0}, {0, 0}}}, {"Bottom", {{0.5f, 0}, {0.5f, 0}}},       {"BottomRight", {{1, 0}, {1, 0}}},
    {"FillTop", {{0, 1}, {1, 1}}},    {"FillRow", {{0, 0.5f}, {1, 0.5f}}},      {"FillBottom", {{0, 0}, {1, 0}}},
    {"FillLeft", {{0, 0}, {0, 1}}},   {"FillColumn", {{0.5f, 0}, {0.5f, 1}}},   {"FillRight", {{1, 0}, {1, 1}}},
    {"Fill", {{0, 0}, {1, 1}}},
};

/// The numbers of a list of four, or of a list of two twice over.
std::array<float, 4> ReadFour(const Value& value) {
    const Value::List& list = value.AsList();
    if (list.size() != 2 && list.size() != 4) value.Fail("expected two or four numbers");
    // Two numbers a, b become a, b, a, b, as the last two are then the first two again.
    return {list[0].AsFloat(), list[1].AsFloat(), list[list.size() - 2].AsFloat(), list.back().AsFloat()};
}

}  // namespace

void Codec<UiRect::Anchors>::Read(UiRect::Anchors& field, const Value& value, const ReadContext&) {
    if (value.IsText()) {
        const auto named = std::ranges::find_if(NamedAnchors, [&](auto& row) { return row.first == value.AsText(); });
        if (named == std::end(NamedAnchors)) value.Fail("unknown anchor");
        field = named->second;
    } else {
        const auto [minX, minY, maxX, maxY] = ReadFour(value);
        field = {{minX, minY}, {maxX, maxY}};
    }
}

void Codec<UiRect::Margins>::Read(UiRect::Margins& field, const Value& value, const ReadContext&) {
    // A single number is doubled first, so it serves all four sides; of two, the first is for left
    // and right, the second for top and bottom.
    const auto [left, top, right, bottom] = ReadFour(value.IsNumber() ? Value(Value::List{value, value}) : value);
    field = {left, top, right, bottom};
}

void UiRect::Describe(Fields& fields) {
    FIELDS(_anchor, _margin, _size, _offset, _pivot, _placed);
}

Rect UiRect::AreaOf(const SceneObject& object) {
    if (const UiRect* rect = ExactComponent<UiRect>(object)) return rect->Area();
    if (const Canvas* canvas = ExactComponent<Canvas>(object)) return {-canvas->Size() / 2, canvas->Size() / 2};
    return object.Parent() ? AreaOf(*object.Parent()) : Rect();
}

void UiRect::LayOutChildren(const SceneObject& object) {
    if (GridLayout* grid = ExactComponent<GridLayout>(object)) grid->Arrange();
    for (const auto& child : object.Children()) {
        if (UiRect* rect = ExactComponent<UiRect>(*child)) {
            rect->LayOut();
        } else {
            LayOutChildren(*child);
        }
    }
}

void UiRect::SetSize(Vec2 size) {
    _size = size;
    LayOut();
}

void UiRect::SetAnchors(Anchors anchors) {
    _anchor = anchors;
    LayOut();
}

Vec2 UiRect::Offset() const {
    // _placed already holds _offset, so that is added back: placed at 110 with an offset of 10 and
    // moved to 130, this gives 30.
    return Object().LocalPosition() - _placed + _offset;
}

void UiRect::SetOffset(Vec2 offset) {
    Object().SetLocalPosition(_placed - _offset + offset);
}

void UiRect::OnParentChanged() {
    _cell.reset();
    SystemOf<UiSystem>().LayOutSoon(*this);
    const Rect place = Place();
    // Set without moving the object, so its present position counts as an offset from the new
    // place when the layout comes.
    _placed = place.min + place.Size() * _pivot + _offset;
}

Rect UiRect::Place() const {
    if (_cell) return *_cell;
    const Rect parent = _margin.Inset(Object().Parent() ? AreaOf(*Object().Parent()) : Rect());
    const Vec2 span = (_anchor.max - _anchor.min) * parent.Size();
    // Where the two anchors differ along an axis, the span alone counts and the size is ignored.
    // Where they meet, the anchor is a share of the free room: in a parent from -100 to 100, a
    // size of 50 anchored at 1 takes 50 to 100, flush with the edge.
    const Vec2 fixed{_anchor.min.x == _anchor.max.x ? _size.x : 0, _anchor.min.y == _anchor.max.y ? _size.y : 0};
    const Vec2 corner = parent.min + _anchor.min * (parent.Size() - fixed);
    return {corner, corner + span + fixed};
}

void UiRect::LayOut() {
    if (!_cell && Object().Parent()) {
        if (GridLayout* grid = ExactComponent<GridLayout>(*Object().Parent())) grid->Arrange();
    }
    const Rect place = Place();
    const Vec2 placed = place.min + place.Size() * _pivot + _offset;
    // Moved by the difference: a place that goes from 100 to 120 takes an object at 130 to 150.
    if (placed != _placed)
        Object().SetLocalPosition(Object().LocalPosition() - std::exchange(_placed, placed) + placed);
    // A mere move needs no new layout below, as the children's positions are local.
    if (std::exchange(_laidOutSize, place.Size()) != place.Size()) LayOutChildren(Object());
}

}  // namespace sandlark
