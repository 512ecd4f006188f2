/*
 * Lets the player choose one joining tool at a time from a side panel. A button raises its own
 * ToolData, SetActive hands the tool to the tool system and colours its frame, and DropActiveTool
 * undoes both. The two share _lastActiveToolData, which is empty while no tool is chosen. Closing
 * the panel drops the tool as well.
 */
#include "sandbox_screen/menus/ToolsMenu.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "sandbox_screen/menus/IconsAnimator.h"
#include "world/joining_tools/ObjectInteractionHandler.h"
#include "world/joining_tools/ToolSystem.h"

namespace sandlark::sandbox_screen {

void ToolData::Describe(Fields& fields) {
    FIELDS(ToolFrame, ToolType);
}

void ToolsTypeButton::Describe(Fields& fields) {
    Button::Describe(fields);
    FIELDS(_toolData);
}

void ToolsTypeButton::OnCreate() {
    // Passes the button's own record by reference, so the mark that ToolsMenu sets is there at the
    // next press.
    Clicked.Add(this, [this] { OnClick.Raise(_toolData); });
}

void ToolsMenu::Describe(Fields& fields) {
    FIELDS(_sideBarMenuButton, _toolsTypeButtons);
}

void ToolsMenu::Construct(Ref<world::IObjectInteractionHandler> objectHandler, Ref<IIconsAnimator> animator,
                          Ref<world::IToolSystem> toolSystem) {
    _objectHandler = Require(objectHandler, "objectHandler");
    _animator = Require(animator, "animator");
    _toolSystem = Require(toolSystem, "toolSystem");
    _sideBarMenuButton.Construct(animator, {}, [this] { DropActiveTool(); });
    for (const Ref<ToolsTypeButton>& button : _toolsTypeButtons) button->OnClick.Add(this, &ToolsMenu::SetActive);
}

void ToolsMenu::Dispose() {
    for (const Ref<ToolsTypeButton>& button : _toolsTypeButtons) {
        if (button) button->OnClick.Remove(this);
    }
}

void ToolsMenu::SetActive(ToolData& toolData) {
    // Read before DropActiveTool clears it, so a second press on the chosen tool only puts it
    // away.
    const bool wasActive = toolData.IsActive;
    DropActiveTool();
    if (wasActive) return;

    toolData.IsActive = true;
    _lastActiveToolData = toolData;
    _toolSystem->SetTool(toolData.ToolType);
    if (toolData.ToolFrame) _animator->SetColor(toolData.ToolFrame);
    _objectHandler->SwitchHandler(false);
}

void ToolsMenu::DropActiveTool() {
    // Emptied first, so a call with no tool chosen, such as a second close, ends at the next line.
    const Ref<ToolData> tool = std::exchange(_lastActiveToolData, nullptr);
    if (!tool) return;
    tool->IsActive = false;
    if (tool->ToolFrame) _animator->Reset(tool->ToolFrame);
    _toolSystem->DisableTool();
    _objectHandler->SwitchHandler(true);
}

}  // namespace sandlark::sandbox_screen
