/*
 * Wires a screen's event buttons to one callback that receives a game mode and a scene. The
 * observer hands its callback to both lists, and each button keeps a copy and answers its own
 * click with the mode and scene set in its fields. The buttons must be constructed before they can
 * report a click, and disposing them ends the subscriptions.
 */
#include "sandbox_screen/windows/EventButtonsObserver.h"

#include "core/save/ProgressService.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace sandlark::sandbox_screen {

using namespace core;

void EventButton::Describe(Fields& fields) {
    FIELDS(_gameMode, _scene, _button);
}

void EventButton::Construct(ModeChoice onClickCallback) {
    _onClickCallback = Require(std::move(onClickCallback), "onClickCallback");
    // Subscribed after the callback is stored, so a click finds it set. `OnButtonClick` is
    // virtual, so an override in a derived button would be the one called.
    _button->Clicked.Add(this, &EventButton::OnButtonClick);
}

void EventButton::Dispose() {
    _button->Clicked.Remove(this);
}

void TimedEventButton::Describe(Fields& fields) {
    EventButton::Describe(fields);
    FIELDS(_timerTexts, _playInfoPanel);
}

void TimedEventButton::Construct(ModeChoice onClickCallback) {
    EventButton::Construct(std::move(onClickCallback));
    for (const Ref<Text>& text : _timerTexts) text->Object().SetActive(false);
    _playInfoPanel->SetActive(true);
}

void EventButtonsObserver::Describe(Fields& fields) {
    FIELDS(_eventButtonList, _timedEventButtonList);
}

void EventButtonsObserver::Construct(Ref<IProgressService> progressService, const ModeChoice& onClickCallback) {
    // Checked but not kept: the buttons need only the callback.
    Require(progressService, "progressService");
    for (const Ref<EventButton>& button : _eventButtonList) button->Construct(onClickCallback);
    for (const Ref<TimedEventButton>& button : _timedEventButtonList) button->Construct(onClickCallback);
}

void EventButtonsObserver::Dispose() {
    for (const Ref<EventButton>& button : _eventButtonList) button->Dispose();
    for (const Ref<TimedEventButton>& button : _timedEventButtonList) button->Dispose();
}

}  // namespace sandlark::sandbox_screen
