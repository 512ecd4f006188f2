/*
 * Changes icon tints at once and moves, turns or mirrors things with tweens. Page slides share one
 * tween, so a new slide first completes the last one, whichever page it moved.
 */
#include "sandbox_screen/menus/IconsAnimator.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollArea.h"

namespace sandlark::sandbox_screen {

void IconsAnimator::Describe(Fields& fields) {
    FIELDS(_selectColor, _diselectColor);
}

void IconsAnimator::SetColor(Ref<Image> image) {
    image->SetTint(_selectColor);
}

void IconsAnimator::Reset(Ref<Image> image) {
    image->SetTint(_diselectColor);
}

void IconsAnimator::FlipIcons(std::span<const core::MenuData> pages, bool isFliped) {
    Tweens::CompleteAll();
    for (const core::MenuData& page : pages) {
        for (const Ref<Image>& icon : page.Icons) {
            // A horizontal scale of -1 mirrors the icon and 1 restores it; empty icon slots are
            // skipped.
            if (icon) Tweens::Scale(icon->Object(), {isFliped ? -1.f : 1.f, 1}, Duration);
        }
    }
}

void IconsAnimator::Rotate(Ref<Image> image, float degrees) {
    Tweens::Rotate(image->Object(), degrees, Duration);
}

void IconsAnimator::SlideIn(Ref<ScrollArea> page, float y, float duration) {
    // Must come before SetActive(true): the last tween may be this same page sliding out, and its
    // completion switches the page off.
    _tween.Complete();
    page->Object().SetActive(true);
    _tween = Tweens::LocalMoveY(page->Object(), y, duration);
}

void IconsAnimator::SlideOut(Ref<ScrollArea> page, float y, float duration) {
    _tween.Complete();
    // The page stays active until the slide ends, so that it can be seen leaving.
    _tween = Tweens::LocalMoveY(page->Object(), y, duration).OnComplete([page] { page->Object().SetActive(false); });
}

}  // namespace sandlark::sandbox_screen
