#pragma once

#include <vector>

#include "engine/scene/Ref.h"

namespace sandlark {
class Button;
class CanvasGroup;
class Fields;
}  // namespace sandlark

namespace sandlark::sandbox_screen {

/// Turns pages with two arrows, each of which shows only while there is a page on its side.
class ContentSwitch final : public Tracked {
public:
    void Describe(Fields& fields);

    void Construct();
    void Dispose();

private:
    void OnLeftClicked();
    void OnRightClicked();
    void ShowPage(int index);

    Ref<Button> _leftSideMoveButton;
    Ref<Button> _rightSideMoveButton;
    std::vector<Ref<CanvasGroup>> _contentPageList;

    int _currentContentPageIndex = 0;
    /// None while there is a single page.
    Ref<CanvasGroup> _currentContentPage;
};

}  // namespace sandlark::sandbox_screen
