#pragma once

#include "core/entities/ContentTypes.h"
#include "engine/ui/Button.h"
#include "sandbox_screen/menus/SideBarMenuButton.h"

namespace sandlark::world {
class IObjectInteractionHandler;
class IToolSystem;
}  // namespace sandlark::world

namespace sandlark::sandbox_screen {

/// A joining tool as its button shows it.
struct ToolData final : Tracked {
    void Describe(Fields& fields);

    Ref<Image> ToolFrame;
    core::ToolsType ToolType = core::ToolsType::Default;
    bool IsActive = false;
};

/// The button of one joining tool.
class ToolsTypeButton final : public Button {
public:
    void Describe(Fields& fields) override;

    Event<ToolData&> OnClick;

private:
    void OnCreate() override;

    ToolData _toolData;
};

/// The panel of joining tools. While one is chosen, the pointer draws it instead of dragging things.
class ToolsMenu final : public Tracked {
public:
    void Describe(Fields& fields);

    void Construct(Ref<world::IObjectInteractionHandler> objectHandler, Ref<IIconsAnimator> animator,
                   Ref<world::IToolSystem> toolSystem);
    void Dispose();

private:
    void SetActive(ToolData& toolData);
    void DropActiveTool();

    SideBarMenuButton _sideBarMenuButton;
    std::vector<Ref<ToolsTypeButton>> _toolsTypeButtons;

    Ref<ToolData> _lastActiveToolData;
    Ref<world::IObjectInteractionHandler> _objectHandler;
    Ref<IIconsAnimator> _animator;
    Ref<world::IToolSystem> _toolSystem;
};

}  // namespace sandlark::sandbox_screen
