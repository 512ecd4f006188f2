/*
 * Pages through a list of canvas groups with two arrow buttons, keeping one page enabled at a
 * time. The arrows are also the bounds check: each is hidden at its end of the list, so clicks
 * cannot push the index outside it.
 */
#include "sandbox_screen/windows/ContentSwitch.h"

#include "core/helpers/ExtentionsCanvases.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace sandlark::sandbox_screen {

using namespace core;

void ContentSwitch::Describe(Fields& fields) {
    FIELDS(_leftSideMoveButton, _rightSideMoveButton, _contentPageList);
}

void ContentSwitch::Construct() {
    _leftSideMoveButton->Clicked.Add(this, &ContentSwitch::OnLeftClicked);
    _rightSideMoveButton->Clicked.Add(this, &ContentSwitch::OnRightClicked);
    for (const Ref<CanvasGroup>& page : _contentPageList) ExtentionsCanvases::DisableGroup(page);
    // A lone page needs no arrows, and with both hidden ShowPage is not reached, so
    // _currentContentPage can stay unset.
    if (_contentPageList.size() == 1) {
        ExtentionsCanvases::EnableGroup(_contentPageList[0]);
        _leftSideMoveButton->Object().SetActive(false);
        _rightSideMoveButton->Object().SetActive(false);
        return;
    }
    _currentContentPageIndex = 0;
    // An empty list ends here, as at throws std::out_of_range.
    _currentContentPage = _contentPageList.at(0);
    ExtentionsCanvases::EnableGroup(_currentContentPage);
    _leftSideMoveButton->Object().SetActive(false);
}

void ContentSwitch::Dispose() {
    _leftSideMoveButton->Clicked.Remove(this);
    _rightSideMoveButton->Clicked.Remove(this);
}

void ContentSwitch::OnLeftClicked() {
    --_currentContentPageIndex;
    _rightSideMoveButton->Object().SetActive(true);
    if (_currentContentPageIndex == 0) _leftSideMoveButton->Object().SetActive(false);
    ShowPage(_currentContentPageIndex);
}

void ContentSwitch::OnRightClicked() {
    ++_currentContentPageIndex;
    _leftSideMoveButton->Object().SetActive(true);
    // With three pages, the click that takes the index from 1 to 2 hides the right arrow.
    if (_currentContentPageIndex == std::ssize(_contentPageList) - 1) _rightSideMoveButton->Object().SetActive(false);
    ShowPage(_currentContentPageIndex);
}

void ContentSwitch::ShowPage(int index) {
    ExtentionsCanvases::DisableGroup(_currentContentPage);
    _currentContentPage = _contentPageList.at(index);
    ExtentionsCanvases::EnableGroup(_currentContentPage);
}

}  // namespace sandlark::sandbox_screen
