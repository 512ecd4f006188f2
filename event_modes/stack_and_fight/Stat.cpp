/*
 * Keeps a number within its bounds and rewrites a label from it each time the stat reports a
 * change.
 */
#include "event_modes/stack_and_fight/Stat.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

namespace sandlark::event_modes::stack_and_fight {

void Stat::Describe(Fields& fields) {
    FIELDS(_value, _maxValue, _minValue);
}

void Stat::Add(float value) {
    _value = std::clamp(_value + value, _minValue, _maxValue);
    // Both events follow the clamp and are raised even if the value did not move: with bounds 0
    // and 1000, adding 50 to 980 stores 1000 and passes a share of 1.
    _onPercentAdded.Raise(Percent());
    _onChanged.Raise();
}

StatView::StatView(Ref<Text> text, Ref<IStat> stat) : _text(Require(text, "text")), _stat(Require(stat, "stat")) {
    _stat->OnChanged().Add(this, &StatView::Show);
    // The event covers later changes only, so the first value is written here.
    Show();
}

void StatView::Show() {
    _text->SetText(fmt::format("{}", _stat->Value()));
}

void Panel::Show() {
    Object().SetActive(true);
}

void Panel::Hide() {
    Object().SetActive(false);
}

void InGameStatPresenter::Construct() {
    if (!Object().IsActive()) return;
    const Ref<IStatHolder> holder = Object().GetComponentInParent<IStatHolder>();
    _statView.emplace(Object().GetComponentInChildren<Text>(), Require(holder, "statHolder")->PowerLevel());
}

}  // namespace sandlark::event_modes::stack_and_fight
