/*
 * Turns running time, the time scale, a count of active buttons or a pointer position into
 * something visible. The tint and the two marks are worked out anew each frame, while the scroll
 * height changes only when UpdateContainerSize is called.
 */
#include "sandbox_screen/hud/Widgets.h"

#include <algorithm>
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Text.h"

namespace sandlark::sandbox_screen {

void RainbowText::Describe(Fields& fields) {
    FIELDS(rainbowSpeed);
}

void RainbowText::OnUpdate() {
    // The fraction of the rounds done so far becomes an angle: at speed 1 and 2.25 seconds, 0.25
    // of a round gives hue 90.
    const auto hue = static_cast<float>(360 * std::fmod(Time::Now() * rainbowSpeed, 1));
    // A channel is full within 60 degrees of its peak and reaches 0 at 120 degrees. Hue 90 gives
    // red 2 - 90/60 = 0.5, green 1.5 clamped to 1, and blue -0.5 clamped to 0.
    const auto channel = [hue](float peak) { return Clamp01(2 - std::abs(DeltaAngle(peak, hue)) / 60); };
    Object().GetComponent<Text>()->SetTint({channel(0), channel(120), channel(240)});
}

void TimeScaleBadge::Describe(Fields& fields) {
    FIELDS(_paused, _slowed);
}

void TimeScaleBadge::OnLateUpdate() {
    const float scale = Time::Scale();
    const auto show = [](SceneObject& mark, bool shown) {
        if (mark.IsActiveSelf() != shown) mark.SetActive(shown);
    };
    show(*_paused, scale == 0);
    // The lower bound keeps the two marks from showing together; at 1 or above neither shows.
    show(*_slowed, scale > 0 && scale < 1);
}

void ScrollRectSizeAdjust::Describe(Fields& fields) {
    FIELDS(_cellHeight, _additionalHeight, _cellsInRow, _container, _buttonList);
}

void ScrollRectSizeAdjust::UpdateContainerSize() {
    const auto count =
        std::ranges::count_if(_buttonList, [](Ref<UiRect> button) { return button->Object().IsActiveSelf(); });
    // Divided as floats so that a part-filled row counts: 7 active buttons in rows of 3 give 3
    // rows, and a height of 3 * 151 + 180 = 633.
    const float rows = std::ceil(static_cast<float>(count) / static_cast<float>(_cellsInRow));
    _container->SetSize({_container->Size().x, rows * _cellHeight + _additionalHeight});
}

void ScrollRectSizeAdjust::OnCreate() {
    Object().GetComponent<ScrollArea>()->SetEnabled(true);
}

void InvateNewUsers::Describe(Fields& fields) {
    FIELDS(_inviteButton);
    COMMAND(OnInviteClicked);
}

void InvateNewUsers::OnCreate() {
    _inviteButton->Object().SetActive(false);
}

void HandCursor::Describe(Fields& fields) {
    FIELDS(_hand);
}

void HandCursor::Move(Vec2 position, const Camera& camera) {
    _hand->SetPosition(camera.ScreenToWorld(position));
}

}  // namespace sandlark::sandbox_screen
