#pragma once

#include "core/entities/ContentTypes.h"
#include "engine/scene/Component.h"
#include "sandbox_screen/buttons/IButton.h"
#include "sandbox_screen/menus/IconsAnimator.h"

namespace sandlark::sandbox_screen {

class GridTextureGenerator;

/// A tile of the side-bar, from which the spawner makes a thing. `T` is `RagdollType` or `ItemsType`.
template <class T>
class ButtonPresenter : public Component, public ISelectableButton, public IButtonPresenter<T> {
public:
    void Describe(Fields& fields) override;

    void Select() override;
    void Deselect() override;
    T Type() const override { return _type; }
    bool IsBlock() const { return _isBlockMap; }

private:
    Ref<Image> _frameImage;
    IconsAnimator _iconsAnimator;
    /// It makes a block, so the grid shows while it is chosen.
    bool _isBlockMap = false;
    Ref<GridTextureGenerator> _gridTextureGenerator;
    T _type{};
};

extern template class ButtonPresenter<core::RagdollType>;
extern template class ButtonPresenter<core::ItemsType>;

class RagdollButtonPresenter final : public ButtonPresenter<core::RagdollType> {};
class ItemsButtonPresenter final : public ButtonPresenter<core::ItemsType> {};

}  // namespace sandlark::sandbox_screen
