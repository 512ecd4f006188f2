#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/animation/Tween.h"
#include "engine/scene/Event.h"

namespace sandlark {
class CanvasGroup;
class Text;
}  // namespace sandlark

namespace sandlark::core {

/// Shows and hides parts of the interface, and writes numbers and times for it.
///
/// "Interaction" is both of a group's switches: taking input and blocking the pointer. While the game is paused, or
/// with a duration of 0, a fade is over at once unless it says otherwise. Of two fades of a group the later wins.
struct ExtentionsCanvases {
    /// The usual times, in seconds.
    static constexpr float Duration = 0.3f;
    static constexpr float Delay = 0.5f;

    /// These switch the interaction at once, and fade.
    static void EnableGroup(Ref<CanvasGroup> group, float duration = Duration);
    static void DelayedEnableGroup(Ref<CanvasGroup> group, float duration, float delay);
    static void DisableGroup(Ref<CanvasGroup> group, float duration = Duration);
    static void DelayedDisableGroup(Ref<CanvasGroup> group, float duration, float delay);
    /// Always takes `Duration`.
    static void DisableGroups(std::span<const Ref<CanvasGroup>> groups, float duration);
    static void DisableGroupImmieditely(Ref<CanvasGroup> group);

    /// Keeps the interaction until it has faded out.
    static void DisableGroupInteractPast(Ref<CanvasGroup> group, float duration = Duration);
    /// The same after a delay, and then calls `fadeAction`. Takes its time even while the game is paused.
    static void DelayedDisableGroupInteractPast(Ref<CanvasGroup> group, float duration, float delay,
                                                Action fadeAction = {});
    /// Ends the interaction at once and calls `fadeAction` after the fade, which takes its time even while paused.
    static void DisableGroupInteractPastWithAction(Ref<CanvasGroup> group, Action fadeAction,
                                                   float duration = Duration);

    /// These leave the interaction alone.
    static void EnableFade(Ref<CanvasGroup> group, float duration = Duration);
    static void DisableFade(Ref<CanvasGroup> group, float duration = Duration);
    /// For the caller to keep. Takes its time even while the game is paused.
    static Tween GetDisableFade(Ref<CanvasGroup> group, float duration = Duration);
    static void EnableFadeText(Ref<Text> text, float duration = Duration);
    static void DisableFadeText(Ref<Text> text, float duration = Duration);

    /// These leave the alpha alone.
    static void EnableInteractGroup(Ref<CanvasGroup> group);
    static void DisableInteractGroup(Ref<CanvasGroup> group);

    /// "999", "1.5K", "2.0M" and so on.
    static std::string FormatNumbers(float value);
    /// "03:04", without the hours.
    static void SetShortTimeFormat(Ref<Text> text, int64_t seconds);
    /// "02:03:04", without the days.
    static void SetFullTimeFormat(Ref<Text> text, int64_t seconds);

private:
    /// Of the powers of a thousand.
    static constexpr std::array<std::string_view, 9> s_formatName = {"", "K", "M", "T", "B", "S", "Q", "R", "X"};
};

}  // namespace sandlark::core
