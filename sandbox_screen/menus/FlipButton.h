#pragma once

#include <vector>

#include "engine/scene/Ref.h"

namespace sandlark {
class Button;
class Fields;
}  // namespace sandlark

namespace sandlark::sandbox_screen {

class IItemsMenu;

/// Tells whether new things are to be mirrored.
class IFlip {
public:
    virtual ~IFlip() = default;

    virtual bool IsFlipped() const = 0;
};

/// Switches mirrored spawning, and mirrors the side-bar's icons to show it.
class FlipButton final : public Tracked, public IFlip {
public:
    void Describe(Fields& fields);

    void Construct(Ref<IItemsMenu> menu);
    void Dispose();
    bool IsFlipped() const override { return _isFlipped; }

private:
    void OnClicked();

    std::vector<Ref<Button>> _flipButtons;
    Ref<IItemsMenu> _menu;
    bool _isFlipped = false;
};

}  // namespace sandlark::sandbox_screen
