/*
 * Marks the chosen tile by coloring its frame through the icons animator, and shows the grid with
 * it when the tile makes a block.
 */
#include "sandbox_screen/buttons/ButtonPresenter.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "sandbox_screen/buttons/GridTextureGenerator.h"

namespace sandlark::sandbox_screen {

template <class T>
void ButtonPresenter<T>::Describe(Fields& fields) {
    FIELDS(_frameImage, _iconsAnimator, _isBlockMap, _gridTextureGenerator, _type);
}

template <class T>
void ButtonPresenter<T>::Select() {
    _iconsAnimator.SetColor(_frameImage);
    if (_isBlockMap && _gridTextureGenerator) _gridTextureGenerator->EnableGrid();
}

template <class T>
void ButtonPresenter<T>::Deselect() {
    _iconsAnimator.Reset(_frameImage);
    // Hides the grid whatever the tile makes; the generator may be unset.
    if (_gridTextureGenerator) _gridTextureGenerator->DisableGrid();
}

template class ButtonPresenter<core::RagdollType>;
template class ButtonPresenter<core::ItemsType>;

}  // namespace sandlark::sandbox_screen
