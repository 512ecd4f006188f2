/*
 * Runs a set of tabs of which one is open at a time. Each section reports a click on its button to
 * the switch, which closes the current section and opens the clicked one. The open section's
 * button cannot be pressed, so a click comes from a closed one.
 */
#include "sandbox_screen/windows/SectionSwitch.h"

#include "core/helpers/ExtentionsCanvases.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace sandlark::sandbox_screen {

using namespace core;

void Section::Describe(Fields& fields) {
    FIELDS(_section, _sectionButton);
}

void Section::Construct(std::function<void(Ref<Section>)> sectionButtonClickedCallback) {
    _sectionButtonClickedCallback = Require(std::move(sectionButtonClickedCallback), "sectionButtonClickedCallback");
    _sectionButton->Clicked.Add(this, [this] { _sectionButtonClickedCallback(this); });
    // Also makes the button pressable, whatever state the scene left it in.
    DisableSection();
}

void Section::Dispose() {
    _sectionButton->Clicked.Remove(this);
}

void Section::EnableSection() {
    _sectionButton->SetInteractable(false);
    ExtentionsCanvases::EnableGroup(_section, 0);
}

void Section::DisableSection() {
    _sectionButton->SetInteractable(true);
    ExtentionsCanvases::DisableGroup(_section, 0);
}

void SectionSwitch::Describe(Fields& fields) {
    FIELDS(_sectionList);
}

void SectionSwitch::Construct() {
    // All sections are constructed before one is selected, because constructing a section closes
    // it. `at(0)` throws if the list is empty, so a switch needs at least one section.
    for (const Ref<Section>& section : _sectionList) {
        section->Construct([self = Ref<SectionSwitch>(this)](Ref<Section> clicked) { self->Select(clicked); });
    }
    Select(_sectionList.at(0));
}

void SectionSwitch::Dispose() {
    for (const Ref<Section>& section : _sectionList) section->Dispose();
}

void SectionSwitch::Select(Ref<Section> section) {
    // There is no current section on the first call. Closing comes before opening, so selecting
    // the current section again would still leave it open.
    if (_currentSection) _currentSection->DisableSection();
    _currentSection = Require(section, "section");
    _currentSection->EnableSection();
}

}  // namespace sandlark::sandbox_screen
