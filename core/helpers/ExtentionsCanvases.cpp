/*
 * Fades canvas groups and texts by tweening their alpha, switches a group's interaction, and
 * formats numbers and times. Most fades go through `Fade`, which first completes the target's
 * earlier tweens; the variants that act after the fade build their tween themselves and attach an
 * end action. Since completing a tween may run such an action, the order of fading and switching
 * matters throughout.
 */
#include "core/helpers/ExtentionsCanvases.h"

#include <fmt/core.h>

#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace sandlark::core {
namespace {

// Tags the alpha tweens, so that `Supersede` can pick them out by target and value.
constexpr std::string_view AlphaValue = "alpha";

template <class T>
Tween TweenAlpha(Ref<T> target, float alpha, float duration) {
    return Tweens::To(
        target, AlphaValue, [target] { return target->Alpha(); }, [target](float value) { target->SetAlpha(value); },
        alpha, duration);
}

bool IsInstant(float seconds) {
    return Time::Scale() == 0 || seconds <= 0;
}

/// Earlier fades have ended, with whatever they do at their end, when this returns; so switch the interaction
/// afterwards. With a delay they may run on until it is over.
template <class T>
void Fade(Ref<T> target, float alpha, float duration, float delay = 0) {
    Tweens::Complete(target);
    // The delay counts too: a duration of 0 with a delay of 0.5 is not instant and still waits,
    // unless the time scale is 0.
    const bool instant = IsInstant(duration + delay);
    if (instant || delay <= 0) Tweens::Supersede(target, AlphaValue);
    if (instant) {
        target->SetAlpha(alpha);
    } else {
        TweenAlpha(target, alpha, duration).SetDelay(delay);
    }
}

void SetInteraction(CanvasGroup& group, bool isOn) {
    group.SetInteractable(isOn);
    group.SetBlocksRaycasts(isOn);
}

}  // namespace

void ExtentionsCanvases::EnableGroup(Ref<CanvasGroup> group, float duration) {
    DelayedEnableGroup(group, duration, 0);
}

void ExtentionsCanvases::DelayedEnableGroup(Ref<CanvasGroup> group, float duration, float delay) {
    // A fade-out that ran on during the delay could switch the interaction off again.
    Tweens::Supersede(group, AlphaValue);
    Fade(group, 1, duration, delay);
    // Must follow the fade: completing an earlier `DisableGroupInteractPast` runs its end action,
    // which would switch the interaction off again.
    EnableInteractGroup(group);
}

void ExtentionsCanvases::DisableGroup(Ref<CanvasGroup> group, float duration) {
    DelayedDisableGroup(group, duration, 0);
}

void ExtentionsCanvases::DelayedDisableGroup(Ref<CanvasGroup> group, float duration, float delay) {
    Fade(group, 0, duration, delay);
    DisableInteractGroup(group);
}

void ExtentionsCanvases::DisableGroups(std::span<const Ref<CanvasGroup>> groups, float /*duration*/) {
    for (const Ref<CanvasGroup>& group : groups) DisableGroup(group, Duration);
}

void ExtentionsCanvases::DisableGroupImmieditely(Ref<CanvasGroup> group) {
    DisableGroup(group, 0);
}

void ExtentionsCanvases::DisableGroupInteractPast(Ref<CanvasGroup> group, float duration) {
    // While paused or without a duration, the group is hidden and its interaction ended right
    // away, with no tween.
    if (IsInstant(duration)) return DisableGroupImmieditely(group);
    DelayedDisableGroupInteractPast(group, duration, 0);
}

void ExtentionsCanvases::DelayedDisableGroupInteractPast(Ref<CanvasGroup> group, float duration, float delay,
                                                         Action fadeAction) {
    // Runs the end action of a fade still under way now, before the new one starts.
    Tweens::Complete(group);
    GetDisableFade(group, duration).SetDelay(delay).OnEnd([group, fadeAction] {
        DisableInteractGroup(group);
        if (fadeAction) fadeAction();
    });
}

void ExtentionsCanvases::DisableGroupInteractPastWithAction(Ref<CanvasGroup> group, Action fadeAction, float duration) {
    // Input stops before the fade begins, so the group cannot be used while it is still visible.
    DisableInteractGroup(group);
    Tweens::Complete(group);
    GetDisableFade(group, duration).OnEnd(std::move(fadeAction));
}

void ExtentionsCanvases::EnableFade(Ref<CanvasGroup> group, float duration) {
    Fade(group, 1, duration);
}

void ExtentionsCanvases::DisableFade(Ref<CanvasGroup> group, float duration) {
    Fade(group, 0, duration);
}

Tween ExtentionsCanvases::GetDisableFade(Ref<CanvasGroup> group, float duration) {
    return TweenAlpha(group, 0, duration);
}

void ExtentionsCanvases::EnableFadeText(Ref<Text> text, float duration) {
    Fade(text, 1, duration);
}

void ExtentionsCanvases::DisableFadeText(Ref<Text> text, float duration) {
    Fade(text, 0, duration);
}

void ExtentionsCanvases::EnableInteractGroup(Ref<CanvasGroup> group) {
    SetInteraction(*group, true);
}

void ExtentionsCanvases::DisableInteractGroup(Ref<CanvasGroup> group) {
    SetInteraction(*group, false);
}

std::string ExtentionsCanvases::FormatNumbers(float value) {
    // Negative values are shown as zero too.
    if (value <= 0) return "0";
    if (value < 1000) return std::to_string(std::lround(value));

    size_t power = 0;
    // Divides by 1000 until the value is below it or the suffixes run out, so the index stays
    // inside the table. 1500 becomes 1.5 with power 1, giving "1.5K"; anything too large for the
    // last suffix keeps more digits before the point.
    for (; value >= 1000 && power + 1 < s_formatName.size(); value /= 1000) ++power;
    return fmt::format("{:.1f}{}", std::round(value * 10) / 10, s_formatName[power]);
}

void ExtentionsCanvases::SetShortTimeFormat(Ref<Text> text, int64_t seconds) {
    // Minutes wrap at 60: 3784 seconds are 63 minutes and 4 seconds, shown as "03:04".
    text->SetText(fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60));
}

void ExtentionsCanvases::SetFullTimeFormat(Ref<Text> text, int64_t seconds) {
    // Hours wrap at 24: 93784 seconds are 26 hours, 3 minutes and 4 seconds, shown as "02:03:04".
    text->SetText(fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60));
}

}  // namespace sandlark::core
