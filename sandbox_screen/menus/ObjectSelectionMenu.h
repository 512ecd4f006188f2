#pragma once

#include "engine/ui/Control.h"

namespace sandlark {
class ScrollArea;
class Scrollbar;
}  // namespace sandlark

namespace sandlark::sandbox_screen {

/// Lets the scroll area on its object scroll only while the pointer is over it.
class ObjectSelectionMenu : public Component, public IPointerHover {
public:
    void OnPointerEnter() override;
    void OnPointerExit() override;

protected:
    ScrollArea& Area() const;

private:
    void OnLateUpdate() override;
};

/// For a page of actions, which is put back within its range when the pointer leaves.
class ActionSelectionMenu final : public ObjectSelectionMenu {
public:
    void OnPointerExit() override;
};

/// For a page of spawn buttons, which glides on when the pointer leaves.
class ItemsSelectionMenu final : public ObjectSelectionMenu {
public:
    void Describe(Fields& fields) override;

    void OnPointerExit() override {}
    /// Until the pointer comes back.
    void BlockScroll();

private:
    Ref<Scrollbar> _scrollbar;
};

}  // namespace sandlark::sandbox_screen
