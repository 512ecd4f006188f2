#pragma once

#include <vector>

#include "sandbox_screen/menus/ActionsMenuData.h"

namespace sandlark {
class Button;
class Camera;
class CanvasGroup;
class Fields;
class ICoroutine;
class Image;
class SceneObject;
}  // namespace sandlark

namespace sandlark::core {
class IActionStatesList;
class ICameraFollow;
}  // namespace sandlark::core

namespace sandlark::sandbox_screen {

class IIconsAnimator;
class IReseizer;
class SelectionMark;

/// The buttons that every action menu may have. Data binds `CameraFollow` and `Clean`.
struct StructsActionButtons {
    void Describe(Fields& fields);

    Ref<Button> Freeze, ChangeGravity, CameraFollow, Flip, Resize, Clean;
};

struct ItemActionButtons : StructsActionButtons {
    void Describe(Fields& fields);

    Ref<Button> Active;
};

struct ItemRangeActionButtons : ItemActionButtons {
    void Describe(Fields& fields);

    Ref<Button> AvtoAim;
};

/// A panel of buttons that send actions to the selected entity, with frames that show its toggles.
class ActionsMenuBase : public Tracked, public virtual IActionMenuClose {
public:
    virtual void Describe(Fields& fields);

    virtual void Construct(Ref<Camera> camera, Ref<core::ICameraFollow> actionCamera, Ref<IIconsAnimator> iconAnimator,
                           Ref<IReseizer> reseizer, Ref<ICoroutine> coroutine);
    void Close() override;
    void ReserCameraFollowIcon() override { Send(core::Actions::CameraFollow); }

    void OnActiveClicked() { Send(core::Actions::Active); }
    void OnFreezeClicked() { Send(core::Actions::Freeze, _entity); }
    void OnChangeGravityClicked() { Send(core::Actions::ChangeGravity); }
    void OnCameraFollowClicked();
    void OnFlipClicked();
    void OnResizeClicked();
    void OnCleanClicked();

protected:
    void OpenFor(Ref<core::ISelectedEntity> entity, Ref<core::IAction> action);
    /// Called by `Construct`.
    virtual void BindButtons() = 0;
    /// Brings back what belongs to the toggles that are on, when the menu opens.
    virtual void Initialize();
    /// Shows the entity's toggles; called when the menu opens and after every action.
    virtual void Paint();

    /// Binds freezing, gravity and resizing.
    void BindCommon(const StructsActionButtons& buttons);
    /// Does nothing once the entity is gone.
    void Send(core::Actions action, Ref<core::ISelectedEntity> entity = {}, float radius = 0);
    bool HasEntity() const { return _entity && _callback && _actionStates; }

    Ref<core::ISelectedEntity> _entity;
    Ref<core::IActionStatesList> _actionStates;
    Ref<IIconsAnimator> _iconAnimator;

private:
    void SetCameraTarget();
    void ReleaseCamera();
    /// Moves the panel aside when it would hide the entity or the controls of `_keepClear`.
    void StandAside();

    Ref<CanvasGroup> _group;
    /// The frames of those buttons.
    Ref<Image> _freeze;
    Ref<Image> _resize;
    Ref<Image> _cameraFollow;
    Ref<Image> _changeGravity;
    /// Brackets the entity while the menu is open; a screen may have none.
    Ref<SelectionMark> _mark;
    /// Controls of the screen that the panel must not lie over, such as a toolbar beside it.
    std::vector<Ref<SceneObject>> _keepClear;

    Ref<Camera> _camera;
    Ref<core::ICameraFollow> _actionCamera;
    Ref<IReseizer> _reseizer;
    Ref<core::IAction> _callback;
};

/// The action menu of the entities that are a `TAction`.
template <class TAction>
class ActionsMenu : public ActionsMenuBase, public IActionMenu<TAction> {
public:
    void Open(Ref<core::ISelectedEntity> entity, Ref<TAction> action) override { OpenFor(entity, action); }
};

}  // namespace sandlark::sandbox_screen
