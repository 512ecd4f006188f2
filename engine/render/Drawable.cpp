/*
 * Keeps each drawable's place in the drawing order as a key that is rebuilt only when asked for. A
 * change of order, group or parent merely marks keys stale and, for drawables on the renderer's
 * list, flags that list as unsorted.
 */
#include "engine/render/Drawable.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/Fields.h"

namespace sandlark {

Sorted::Sorted() : _serial(SystemOf<Renderer>()._nextSerial++) {}

void Sorted::Describe(Fields& fields) {
    FIELDS(_order);
}

void Sorted::SetOrder(int order) {
    if (std::exchange(_order, order) != order) Reorder();
}

void Sorted::Reorder() {
    Object().ForEach([](SceneObject& object) {
        for (const auto& component : object.Components()) {
            if (auto* drawable = dynamic_cast<Drawable*>(component.get())) drawable->ForgetSortKey();
        }
    });
}

bool Drawable::IsInFrontOf(Drawable& other) {
    RefreshSortKey();
    other.RefreshSortKey();
    return _sortKey > other._sortKey;
}

void Drawable::ForgetSortKey() {
    _sortKeyIsStale = true;
    if (_listIndex >= 0) SystemOf<Renderer>()._isSorted = false;
}

void Drawable::SetShown(bool shown) {
    if (shown == (_listIndex >= 0)) return;
    auto& renderer = SystemOf<Renderer>();
    if (shown) {
        renderer.Add(*this);
    } else {
        renderer.Remove(*this);
    }
}

void Drawable::RefreshSortKey() {
    if (!std::exchange(_sortKeyIsStale, false)) return;
    // Each live group on the way up pushes the key one place back: rank r in group a inside group
    // b grows from {r} to {a, r} to {b, a, r}. Comparison thus starts at the outermost group.
    _sortKey = {Rank()};
    for (const SceneObject* object = &Object(); object; object = object->Parent().Get()) {
        const Ref<SortingGroup> group = object->GetComponent<SortingGroup>();
        if (!group || !group->IsLive()) continue;
        std::shift_right(_sortKey.begin(), _sortKey.end(), 1);
        _sortKey.front() = group->Rank();
    }
}

}  // namespace sandlark
