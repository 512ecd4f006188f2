/*
 * Lets the player draw one line with limited ink and turns it into a solid body. The path raises
 * its accepted points as events; `PathDistanceObserver` adds up their distance, updates the meter
 * and prohibits drawing at the limit. On release the path calls `GenerateShelter`, which builds
 * the body from the line renderer.
 */
#include "event_modes/rescue/RagdollShelterDraw.h"

#include "core/helpers/ExtentionsCanvases.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Device.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "event_modes/path_drawing/DrawUserInput.h"

namespace sandlark::event_modes::rescue {

void PathDistanceView::Describe(Fields& fields) {
    FIELDS(_canvasGroup, _pathSlider);
}

void PathDistanceView::Construct(float maxDistance) {
    // `UpdateView` divides by this value, so zero cannot be let through.
    if (maxDistance <= 0) throw OutOfRangeError("maxDistance");
    _maxDistance = maxDistance;
    _pathSlider->SetValue(1);
}

void PathDistanceView::UpdateView(float currentDistance) {
    // The bar runs backwards: with 2000 in all and 500 spent it stands at 0.75.
    _pathSlider->SetValue((_maxDistance - currentDistance) / _maxDistance);
}

void PathDistanceView::DisableView() {
    core::ExtentionsCanvases::DisableGroup(_canvasGroup);
}

void PathDistance::Track(Vec2 position) {
    DistancePassed += Distance(_lastPosition, position);
    _lastPosition = position;
}

void PathDistance::StartTrack(Vec2 position) {
    DistancePassed = 0;
    _lastPosition = position;
}

PathDistanceObserver::PathDistanceObserver(Ref<path_drawing::ProjectilePath> path,
                                           Ref<PathDistanceView> pathDistanceView, float maxDistance)
    : _path(Require(path, "path")),
      _pathDistanceView(Require(pathDistanceView, "pathDistanceView")),
      _maxDistance(maxDistance) {
    if (maxDistance <= 0) throw OutOfRangeError("maxDistance");
    _pathDistanceView->Construct(maxDistance);
    // These are the path's events, not the input's, so pointer movement that the path rejects is
    // not charged.
    _path->PointerDown.Add(this, &PathDistanceObserver::OnPointerDown);
    _path->PointerDrag.Add(this, &PathDistanceObserver::OnPointerDrag);
    _path->PointerUp.Add(this, &PathDistanceObserver::OnPointerUp);
}

void PathDistanceObserver::Dispose() {
    _path->PointerDown.Remove(this);
    _path->PointerDrag.Remove(this);
    _path->PointerUp.Remove(this);
}

Vec2 PathDistanceObserver::InReferencePixels(Vec2 position) {
    // On a screen 2160 high, a movement of 200 pixels counts as 100.
    return position * (ReferenceHeight / Device::ScreenSize().y);
}

void PathDistanceObserver::OnPointerDown(Vec2 position) {
    // Tracking starts at the press, so the way from there to the first point is charged too.
    _pathDistance.StartTrack(InReferencePixels(position));
    _pathDistanceView->UpdateView(0);
}

void PathDistanceObserver::OnPointerDrag(Vec2 position) {
    _pathDistance.Track(InReferencePixels(position));
    _pathDistanceView->UpdateView(_pathDistance.DistancePassed);
    // The path has already stored this point, so the line may overrun a little: with a limit of
    // 1000, a step from 990 to 1020 is kept and then drawing ends. The body is still made only on
    // release.
    if (_pathDistance.DistancePassed < _maxDistance) return;
    _path->ProhibitDrawing();
    _pathDistanceView->DisableView();
}

void PathDistanceObserver::OnPointerUp(Vec2) {
    // One completed line a level, whatever ink is left.
    _path->ProhibitDrawing();
    _pathDistanceView->DisableView();
}

void RagdollShelterDraw::Describe(Fields& fields) {
    FIELDS(_physicsMaterial2D, _pathDistanceView, _lineRenderer, _projectilePath);
}

void RagdollShelterDraw::Construct(Ref<Camera> camera, Ref<path_drawing::IDrawUserInput> drawUserInput,
                                   float distanceToDraw) {
    _drawUserInput = Require(drawUserInput, "drawUserInput");
    _lineRendererColliderGenerator.emplace(_lineRenderer, _physicsMaterial2D);
    _pathDistanceObserver.emplace(&_projectilePath, _pathDistanceView, distanceToDraw);
    _projectilePath.Construct(drawUserInput, camera);
    // The points are ignored because the generator reads the same ones from `_lineRenderer`.
    _projectilePath.SetPathCallbacks({}, [this](const std::vector<Vec2>&) { GenerateShelter(); });
    _drawUserInput->StartUpdate();
}

void RagdollShelterDraw::SetAfterShelterGeneratedCallback(Action afterShelterGeneratedCallback) {
    _afterShelterGeneratedCallback = Require(std::move(afterShelterGeneratedCallback), "afterShelterGeneratedCallback");
}

void RagdollShelterDraw::Dispose() {
    // Each part is checked, so this also works when `Construct` never ran.
    if (_drawUserInput) _drawUserInput->Dispose();
    if (_pathDistanceObserver) _pathDistanceObserver->Dispose();
    _projectilePath.Dispose();
}

void RagdollShelterDraw::GenerateShelter() {
    // Must come before `Clear`, which removes the positions that the body is built from.
    _lineRendererColliderGenerator->GenerateMesh();
    _projectilePath.Clear();
    if (_afterShelterGeneratedCallback) _afterShelterGeneratedCallback();
}

}  // namespace sandlark::event_modes::rescue
