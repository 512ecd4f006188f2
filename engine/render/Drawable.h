#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace sandlark {

class Painter;

/// World units as the main camera sees them, or screen pixels from the bottom left.
NAMED_ENUM(DrawSpace, World, Screen);

/// A component with a place in the drawing order: a higher `order` lies in front, and of equals the one made later.
/// World and interface share one scale, on which the world stays below 1000.
class Sorted : public Component {
public:
    Sorted();
    void Describe(Fields& fields) override;

    int Order() const { return _order; }
    void SetOrder(int order);

protected:
    /// Has everything on and below its object sorted anew.
    void Reorder();

private:
    friend class Drawable;

    int64_t Rank() const { return int64_t{_order} * (int64_t{1} << 32) + _serial; }

    int _order = 0;
    uint32_t _serial;
};

/// Makes all that is drawn on and below its object sort as one unit, at the group's order.
class SortingGroup final : public Sorted {
private:
    void OnEnable() override { Reorder(); }
    void OnDisable() override { Reorder(); }
};

/// Something that paints while it is live: a sprite, a line, a whole canvas of the interface.
/// A subclass that overrides the enable, disable or parent calls passes them on.
class Drawable : public Sorted {
public:
    DrawSpace Space() const { return _space; }
    void SetSpace(DrawSpace space) { _space = space; }
    bool IsInFrontOf(Drawable& other);

    /// Called once a drawn frame, with the painter in its space and with no pose or clip. Must not change the scene.
    virtual void Paint(Painter& painter) = 0;

protected:
    void OnEnable() override { SetShown(true); }
    void OnDisable() override { SetShown(false); }
    void OnParentChanged() override { ForgetSortKey(); }

    /// Puts it on the renderer's list or takes it off. It must be off when it is not live.
    void SetShown(bool shown);

    DrawSpace _space = DrawSpace::World;

private:
    friend class Renderer;
    friend class Sorted;

    void ForgetSortKey();
    void RefreshSortKey();

    /// The ranks of its groups from the outermost in, then its own.
    std::array<int64_t, 4> _sortKey{};
    bool _sortKeyIsStale = true;
    int _listIndex = -1;
};

}  // namespace sandlark
