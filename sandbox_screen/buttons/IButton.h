#pragma once

namespace sandlark::sandbox_screen {

/// Marks an interface element that the pointer's subscribers look for, rather than one that clicks by itself.
class IButton {
public:
    virtual ~IButton() = default;
};

/// A button that can show that it is chosen.
class ISelectableButton {
public:
    virtual ~ISelectableButton() = default;

    virtual void Select() = 0;
    virtual void Deselect() = 0;
};

/// A button that stands for a value of a content enumeration.
template <class T>
class IButtonPresenter : public virtual IButton {
public:
    virtual T Type() const = 0;
};

}  // namespace sandlark::sandbox_screen
