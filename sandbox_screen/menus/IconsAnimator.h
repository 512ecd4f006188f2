#pragma once

#include <span>

#include "core/helpers/MenuData.h"
#include "engine/animation/Tween.h"

namespace sandlark::sandbox_screen {

/// Tints the frames of chosen buttons, slides the side-bar's pages and turns icons.
class IIconsAnimator {
public:
    virtual ~IIconsAnimator() = default;

    /// Shows a frame as chosen, or no longer.
    virtual void SetColor(Ref<Image> image) = 0;
    virtual void Reset(Ref<Image> image) = 0;
    void Paint(Ref<Image> image, bool isOn) { isOn ? SetColor(image) : Reset(image); }

    virtual void RotateOnOpened(Ref<Image> image) = 0;
    virtual void RotateOnClosed(Ref<Image> image) = 0;
    virtual void RotateOnOpenHorizontal(Ref<Image> image) = 0;
    virtual void RotateOnCloseHorizontal(Ref<Image> image) = 0;

    /// These move a page to the height of a local position. It is active only while it is open or on its way.
    virtual void Open(Ref<ScrollArea> page, Vec2 position) = 0;
    virtual void Close(Ref<ScrollArea> page, Vec2 position) = 0;
    virtual void OpenImmiedetely(Ref<ScrollArea> page, Vec2 position) = 0;
    virtual void CloseImmiedetely(Ref<ScrollArea> page, Vec2 position) = 0;

    /// Completes every running tween of the game first.
    virtual void FlipIcons(std::span<const core::MenuData> pages, bool isFliped) = 0;
};

class IconsAnimator final : public Tracked, public IIconsAnimator {
public:
    static constexpr float Duration = 0.5f;

    void Describe(Fields& fields);

    void SetColor(Ref<Image> image) override;
    void Reset(Ref<Image> image) override;
    void RotateOnOpened(Ref<Image> image) override { Rotate(image, 180); }
    void RotateOnClosed(Ref<Image> image) override { Rotate(image, 0); }
    void RotateOnOpenHorizontal(Ref<Image> image) override { Rotate(image, 90); }
    void RotateOnCloseHorizontal(Ref<Image> image) override { Rotate(image, -90); }
    void Open(Ref<ScrollArea> page, Vec2 position) override { SlideIn(page, position.y, Duration); }
    void Close(Ref<ScrollArea> page, Vec2 position) override { SlideOut(page, position.y, Duration); }
    void OpenImmiedetely(Ref<ScrollArea> page, Vec2 position) override { SlideIn(page, position.y, 0); }
    void CloseImmiedetely(Ref<ScrollArea> page, Vec2 position) override { SlideOut(page, position.y, 0); }
    void FlipIcons(std::span<const core::MenuData> pages, bool isFliped) override;

private:
    static void Rotate(Ref<Image> image, float degrees);
    void SlideIn(Ref<ScrollArea> page, float y, float duration);
    void SlideOut(Ref<ScrollArea> page, float y, float duration);

    Color _selectColor{1, 0.816f, 0.29f};
    /// The tutorials take a frame of any other colour than white for chosen.
    Color _diselectColor = Color::White();
    Tween _tween;
};

}  // namespace sandlark::sandbox_screen
