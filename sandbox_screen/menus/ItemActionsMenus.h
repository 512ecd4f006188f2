#pragma once

#include "sandbox_screen/menus/ActionsMenu.h"

namespace sandlark::sandbox_screen {

/// For structures.
class StructActionsMenu final : public ActionsMenu<core::IStructsAction> {
public:
    void Describe(Fields& fields) override;

private:
    void BindButtons() override;

    StructsActionButtons _buttons;
};

/// For ordinary items.
class ItemActionsMenu final : public ActionsMenu<core::IItemsAction> {
public:
    void Describe(Fields& fields) override;

private:
    void BindButtons() override;
    void Initialize() override;

    ItemActionButtons _buttons;
};

/// A menu with a switch for aiming by itself.
template <class TAction>
class AimingActionsMenu : public ActionsMenu<TAction> {
public:
    void Describe(Fields& fields) override;

    void OnAutoAimClicked() { this->Send(core::Actions::AutoAim); }

protected:
    void Paint() override;

    ItemRangeActionButtons _buttons;

private:
    Ref<Image> _autoAim;
};

extern template class AimingActionsMenu<core::IItemsRangeAction>;
extern template class AimingActionsMenu<core::IShmotAction>;

/// For firearms.
class ItemRangeActionsMenu final : public AimingActionsMenu<core::IItemsRangeAction> {
    void BindButtons() override;
};

/// For outfits. Data binds every button but that of gravity.
class ShmotActionsMenu final : public AimingActionsMenu<core::IShmotAction> {
    void BindButtons() override;
};

}  // namespace sandlark::sandbox_screen
