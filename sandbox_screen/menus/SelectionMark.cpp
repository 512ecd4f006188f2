/*
 * Fits a frame round everything visible of the selected thing. Each late update gathers the bounds
 * of its sprites in the world, turns them into a screen rectangle, and sizes the frame to it with
 * a margin that swells and shrinks. Show and Hide switch the canvas group and the flag that lets
 * those updates work.
 */
#include "sandbox_screen/menus/SelectionMark.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/entities/Entity.h"
#include "core/helpers/ExtentionsCanvases.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"

namespace sandlark::sandbox_screen {

using namespace core;

namespace {

/// Breaths a second.
constexpr double PulseRate = 1.2;
/// A sprite fainter than this is not counted as shown.
constexpr float FaintAlpha = 0.05f;

// The first rectangle is taken as it is. Starting from a zero rectangle instead would always draw
// the origin into the bounds.
void Enclose(std::optional<Rect>& bounds, Rect rect) {
    bounds = bounds ? Rect{{std::min(bounds->min.x, rect.min.x), std::min(bounds->min.y, rect.min.y)},
                           {std::max(bounds->max.x, rect.max.x), std::max(bounds->max.y, rect.max.y)}}
                    : rect;
}

}  // namespace

void SelectionMark::Describe(Fields& fields) {
    FIELDS(_group, _frame, _margin, _pulse);
}

void SelectionMark::Show(Ref<ISelectedEntity> entity) {
    _entity = entity;
    _isShown = true;
    // The frame is fitted before the group appears, so it never shows at its former place. The
    // flag must be set first, or this call would return at once.
    OnLateUpdate();
    ExtentionsCanvases::EnableGroup(_group);
}

void SelectionMark::Hide() {
    _isShown = false;
    ExtentionsCanvases::DisableGroup(_group);
}

std::optional<Rect> SelectionMark::ScreenBounds(const ISelectedEntity& entity) {
    // These roots may overlap, but a sprite met twice does not change the union.
    std::vector<Ref<SceneObject>> roots = entity.AllParts();
    roots.emplace_back(entity.Transform());
    if (const Ref<IEntity> whole = entity.Parent()) roots.emplace_back(whole->Transform());

    std::optional<Rect> world;
    for (const Ref<SceneObject>& root : roots) {
        if (!root || !root->IsActive()) continue;
        for (const Ref<SpriteRenderer>& sprite : root->GetComponentsInChildren<SpriteRenderer>()) {
            if (!sprite->IsLive() || !sprite->GetSprite() || sprite->GetColor().a < FaintAlpha) continue;
            // Drawn between its last two steps, which is where the eye sees it.
            const Vec2 lag = sprite->Object().DrawPose().position - sprite->Object().Position();
            const Rect bounds = sprite->Bounds();
            Enclose(world, {bounds.min + lag, bounds.max + lag});
        }
    }
    if (!world) return std::nullopt;
    const Camera& camera = *Camera::Main();
    std::optional<Rect> screen;
    // Enclosing all four corners sorts out the smallest and largest values again, so the result
    // holds even if the camera flips or turns the axes.
    for (const Vec2 corner :
         {world->min, world->max, Vec2{world->min.x, world->max.y}, Vec2{world->max.x, world->min.y}}) {
        const Vec2 point = camera.WorldToScreen(corner);
        Enclose(screen, {point, point});
    }
    return screen;
}

void SelectionMark::OnLateUpdate() {
    if (!_isShown) return;
    if (!_entity) return Hide();
    const std::optional<Rect> bounds = ScreenBounds(*_entity);
    // With nothing visible the frame keeps its last place and size, and the mark stays on.
    if (!bounds) return;
    // Bounds are in screen pixels but the frame's size is in its parent's units. At a scale of
    // 1.5, 300 pixels become 200, and a margin of 18 on both sides makes 236, give or take 10 for
    // the breath.
    const float scale = Ui::ScreenPose(*_frame->Object().Parent()).scale.x;
    const float breath = _pulse * static_cast<float>(std::sin(Time::RealNow() * PulseRate * 2 * std::numbers::pi));
    _frame->Object().SetPosition(bounds->Center());
    _frame->SetSize(bounds->Size() / scale + Vec2{2, 2} * (_margin + breath));
}

}  // namespace sandlark::sandbox_screen
