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
    _leftSideMoveButton->Clicked.Add(this, [this] { Turn(-1); });
    _rightSideMoveButton->Clicked.Add(this, [this] { Turn(1); });
    for (const Ref<CanvasGroup>& page : _contentPageList) ExtentionsCanvases::DisableGroup(page);
    _currentContentPageIndex = 0;
    ShowCurrentPage();
}

void ContentSwitch::Dispose() {
    _leftSideMoveButton->Clicked.Remove(this);
    _rightSideMoveButton->Clicked.Remove(this);
}

void ContentSwitch::Turn(int step) {
    ExtentionsCanvases::DisableGroup(_contentPageList.at(_currentContentPageIndex));
    _currentContentPageIndex += step;
    ShowCurrentPage();
}

void ContentSwitch::ShowCurrentPage() {
    ExtentionsCanvases::EnableGroup(_contentPageList.at(_currentContentPageIndex));
    _leftSideMoveButton->Object().SetActive(_currentContentPageIndex > 0);
    _rightSideMoveButton->Object().SetActive(_currentContentPageIndex + 1 < std::ssize(_contentPageList));
}

}  // namespace sandlark::sandbox_screen
