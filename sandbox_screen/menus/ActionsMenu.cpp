/*
 * Runs the panel of actions for one selected entity. OpenFor stores the entity, its callback and
 * its toggle states, then places the panel and paints the frames. Clicks go through Send, which
 * passes the action to the callback and repaints from the entity's states, so the menu keeps no
 * toggles of its own. Camera following and resizing also drive shared helpers, which must change
 * in step with the entity's toggles. Construct has to run before the menu is opened or closed, as
 * both use the references it stores.
 */
#include "sandbox_screen/menus/ActionsMenu.h"

#include <algorithm>

#include "core/camera/CameraFollow.h"
#include "core/entities/ActionStates.h"
#include "core/entities/Entity.h"
#include "core/helpers/ExtentionsCanvases.h"
#include "engine/render/Camera.h"
#include "engine/scene/Device.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "sandbox_screen/menus/IReseizer.h"
#include "sandbox_screen/menus/IconsAnimator.h"
#include "sandbox_screen/menus/SelectionMark.h"

namespace sandlark::sandbox_screen {

using namespace core;

void StructsActionButtons::Describe(Fields& fields) {
    FIELDS(Freeze, ChangeGravity, CameraFollow, Flip, Resize, Clean);
}

void ItemActionButtons::Describe(Fields& fields) {
    // Derived sets list the inherited buttons first, then add their own.
    StructsActionButtons::Describe(fields);
    FIELDS(Active);
}

void ItemRangeActionButtons::Describe(Fields& fields) {
    ItemActionButtons::Describe(fields);
    FIELDS(AvtoAim);
}

void ActionsMenuBase::Describe(Fields& fields) {
    FIELDS(_group, _freeze, _resize, _cameraFollow, _changeGravity, _mark, _keepClear);
    COMMAND(OnActiveClicked);
    COMMAND(OnFreezeClicked);
    COMMAND(OnCameraFollowClicked);
    COMMAND(OnFlipClicked);
    COMMAND(OnResizeClicked);
    COMMAND(OnCleanClicked);
}

void ActionsMenuBase::Construct(Ref<Camera> camera, Ref<ICameraFollow> actionCamera, Ref<IIconsAnimator> iconAnimator,
                                Ref<IReseizer> reseizer, Ref<ICoroutine> /*coroutine*/) {
    _camera = camera;
    _actionCamera = actionCamera;
    _iconAnimator = iconAnimator;
    _reseizer = reseizer;
    BindButtons();
}

void ActionsMenuBase::Close() {
    ExtentionsCanvases::DisableGroup(_group);
    if (_mark) _mark->Hide();
    _reseizer->Hide();
    if (_actionCamera->HasTarget()) _actionCamera->Reset(true);
}

void ActionsMenuBase::OnCameraFollowClicked() {
    _actionCamera->HasTarget() ? ReleaseCamera() : SetCameraTarget();
}

void ActionsMenuBase::OnFlipClicked() {
    const bool isFollowed = _actionCamera->HasTarget();
    // The camera lets go before the flip and takes the entity again afterwards, so the flip
    // happens with no camera target set. Both steps send CameraFollow too, which keeps the entity
    // informed.
    if (isFollowed) ReleaseCamera();
    Send(Actions::Flip);
    if (isFollowed) SetCameraTarget();
}

void ActionsMenuBase::OnResizeClicked() {
    if (!HasEntity()) return;
    // The state is read before the action is sent, so enabled here means that this click is about
    // to turn resizing off, and the handles go. Sending first could make the test see the new
    // state.
    _actionStates->Resize().IsEnabled() ? _reseizer->Hide() : _reseizer->Show(_entity);
    Send(Actions::Resize);
}

void ActionsMenuBase::OnCleanClicked() {
    Send(Actions::Clean, _entity);
    // Works even if the action has removed the entity, since Close doesn't read it.
    Close();
}

void ActionsMenuBase::OpenFor(Ref<ISelectedEntity> entity, Ref<IAction> action) {
    _callback = action;
    _entity = entity;
    _actionStates = entity->Parent()->ActionStates();
    if (!HasEntity()) return;
    ExtentionsCanvases::EnableGroup(_group);
    if (_mark) _mark->Show(_entity);
    StandAside();
    // Handles for a toggle that is already on come back here, without sending the action, which
    // would switch the toggle.
    Initialize();
    Paint();
}

void ActionsMenuBase::StandAside() {
    constexpr float Gap = 16;
    // The half-size of a limb, in world units at scale 1.
    constexpr float Reach = 0.3f;
    UiRect& place = *_group->Object().GetComponent<UiRect>();
    // The panel is measured from its home position. Without this reset, the shift from the last
    // opening would be counted in, and the panel could wander.
    place.SetOffset({});
    std::vector<Ref<SceneObject>> parts = _entity->Parent()->AllParts();
    // The pressed part counts too, whether or not the list holds it.
    parts.emplace_back(_entity->Transform());
    // Starts inside out, so that the first point replaces all four bounds.
    Rect served{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    for (const Ref<SceneObject>& part : parts) {
        if (!part) continue;
        const Pose& pose = part->WorldPose();
        // A mirrored part may have a negative scale, hence the absolute value, which keeps the
        // reach positive. A scale of 2 gives 0.6 units each way.
        const Vec2 reach = Vec2{Reach, Reach} * std::abs(pose.scale.y);
        for (const Vec2 corner : {pose.position - reach, pose.position + reach}) {
            const Vec2 point = _camera->WorldToScreen(corner);
            served.min = {std::min(served.min.x, point.x), std::min(served.min.y, point.y)};
            served.max = {std::max(served.max.x, point.x), std::max(served.max.y, point.y)};
        }
    }
    // What the panel must leave uncovered: the entity, and the controls beside which it would hide their buttons.
    std::vector<Rect> uncovered{served};
    for (const Ref<SceneObject>& control : _keepClear) {
        if (control && control->IsActive()) uncovered.push_back(Ui::ScreenRect(*control));
    }
    const Rect panel = Ui::ScreenRect(place.Object());
    const float width = Device::ScreenSize().x;
    // Tests a sideways shift in screen pixels: the moved panel must stay within the window's width
    // and overlap none of the rectangles.
    const auto fits = [&](float shift) {
        const Rect moved{panel.min + Vec2{shift, 0}, panel.max + Vec2{shift, 0}};
        return moved.min.x >= 0 && moved.max.x <= width &&
               std::ranges::none_of(uncovered, [&](Rect rect) { return moved.Overlaps(rect); });
    };
    // It stays where it is if it may, or else goes the shortest way to a side of one of them.
    std::vector<float> shifts{0};
    for (const Rect& rect : uncovered) {
        // Each rectangle offers a place on its left and one on its right. For a panel from 100 to
        // 300 and a rectangle from 250 to 400, these are 250 - 16 - 300 = -66 and 400 + 16 - 100 =
        // 316.
        shifts.push_back(rect.min.x - Gap - panel.max.x);
        shifts.push_back(rect.max.x + Gap - panel.min.x);
    }
    // Sorted by distance, so the first shift that fits is also the shortest: 0, then -66, then 316
    // in that example.
    std::ranges::stable_sort(shifts, {}, [](float shift) { return std::abs(shift); });
    // If none fits and the entity is covered, the panel goes left, but its left edge stops at 16.
    // With the panel from 100 to 300 and the entity starting at 220, the larger of -96 and -84 is
    // taken, and the panel ends at 216.
    const auto free = std::ranges::find_if(shifts, fits);
    // With no room anywhere, it keeps clear of the entity at least.
    const float shift = free != shifts.end()     ? *free
                        : panel.Overlaps(served) ? std::max(served.min.x - Gap - panel.max.x, Gap - panel.min.x)
                                                 : 0;
    // The shift is in screen pixels and the offset in the parent's units, so at a parent scale of
    // 2 a shift of -66 becomes -33.
    place.SetOffset({shift / Ui::ScreenPose(*place.Object().Parent()).scale.x, 0});
}

void ActionsMenuBase::Initialize() {
    if (_actionStates->Resize().IsEnabled()) _reseizer->Show(_entity);
}

void ActionsMenuBase::Paint() {
    _iconAnimator->Paint(_resize, _actionStates->Resize().IsEnabled());
    _iconAnimator->Paint(_freeze, _entity->IsFreezed());
    _iconAnimator->Paint(_cameraFollow, _actionStates->CameraFollow().IsEnabled());
    _iconAnimator->Paint(_changeGravity, _actionStates->ChangeGravity().IsEnabled());
}

void ActionsMenuBase::BindCommon(const StructsActionButtons& buttons) {
    // Active, Flip and auto-aim are left to the menus that have those buttons.
    buttons.Freeze->Clicked.Add(this, &ActionsMenuBase::OnFreezeClicked);
    buttons.ChangeGravity->Clicked.Add(this, &ActionsMenuBase::OnChangeGravityClicked);
    buttons.Resize->Clicked.Add(this, &ActionsMenuBase::OnResizeClicked);
}

void ActionsMenuBase::Send(Actions action, Ref<ISelectedEntity> entity, float radius) {
    if (HasEntity()) _callback->OnAction(action, entity, radius);
    // Asked again because the action may have ended the entity, and Paint reads it.
    if (HasEntity()) Paint();
}

void ActionsMenuBase::SetCameraTarget() {
    if (!HasEntity()) return;
    _actionCamera->SetTarget(_entity);
    // Following is sent with the entity, while release goes through ReserCameraFollowIcon, which
    // sends the same action without one.
    Send(Actions::CameraFollow, _entity);
}

void ActionsMenuBase::ReleaseCamera() {
    _actionCamera->Reset(true);
    ReserCameraFollowIcon();
}

}  // namespace sandlark::sandbox_screen
