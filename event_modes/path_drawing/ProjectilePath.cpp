/*
 * Turns pointer events into a drawn stroke. A press is tested with a ray, drags go through
 * `DrawNewSector`, and a release hands the points to the callback through `PathDrawComplete`.
 * `CurrentPointList` holds the stroke and the line renderer only mirrors it; `_isActive` spans
 * press to release, while `_canDraw` is a separate permission. `InterruptibleProjectilePath`
 * overrides the tests and shows refused segments in a second line. `Construct` must come before
 * any input, and `Dispose` removes its handlers.
 */
#include "event_modes/path_drawing/ProjectilePath.h"

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Fields.h"
#include "event_modes/path_drawing/DrawUserInput.h"
#include "event_modes/path_drawing/Markers.h"

namespace sandlark::event_modes::path_drawing {

void ProjectilePath::Describe(Fields& fields) {
    FIELDS(_followParticle, RaycastDistance, Layer, Direction, _lineRenderer);
}

void ProjectilePath::Construct(Ref<IDrawUserInput> playerInput, Ref<Camera> camera) {
    _playerInput = Require(playerInput, "playerInput");
    _mainCamera = Require(camera, "camera");
    _isActive = false;
    _canDraw = true;
    CurrentPointList.clear();
    _playerInput->PointerDown().Add(this, &ProjectilePath::OnPointerDown);
    _playerInput->PointerDrag().Add(this, &ProjectilePath::OnPointerDrag);
    _playerInput->PointerUp().Add(this, &ProjectilePath::OnPointerUp);
    if (_followParticle) {
        _currentFollowParticle = Instantiate(_followParticle, Vec2());
        _currentFollowParticle->SetActive(false);
    }
}

void ProjectilePath::SetPathCallbacks(Action onPathStartCallback,
                                      std::function<void(std::vector<Vec2>)> onPathCompleted) {
    _pathStartCallback = std::move(onPathStartCallback);
    _pathCompleteCallback = std::move(onPathCompleted);
}

void ProjectilePath::Dispose() {
    // Without a `Construct` there is no input and nothing to remove.
    if (!_playerInput) return;
    _playerInput->PointerDown().Remove(this);
    _playerInput->PointerDrag().Remove(this);
    _playerInput->PointerUp().Remove(this);
}

void ProjectilePath::ProhibitDrawing() {
    if (_currentFollowParticle) _currentFollowParticle->SetActive(false);
    _canDraw = false;
}

void ProjectilePath::AllowDrawing() {
    _canDraw = true;
}

void ProjectilePath::Clear() {
    // The renderer keeps its positions after a stroke completes, even though the point list is
    // emptied, so whoever needs the shape must read it before this call.
    _lineRenderer->SetPositionCount(0);
}

Vec2 ProjectilePath::GetWorldPosition(Vec2 screenPosition) const {
    return _mainCamera->ScreenToWorld(screenPosition);
}

Vec2 ProjectilePath::ToWorld(Vec2 screenPosition) const {
    return _mainCamera->ScreenToWorld(screenPosition);
}

bool ProjectilePath::IsRaycastNotValid(Vec2 screenPosition, std::optional<RayHit>& hit) {
    hit = Physics::Raycast(ToWorld(screenPosition), Direction, RaycastDistance, {Layer});
    return !hit;
}

void ProjectilePath::OnPointerDown(Vec2 screenPosition) {
    std::optional<RayHit> hit;
    // While drawing is prohibited no ray is cast, and `hit` stays empty.
    const bool isRefused = !_canDraw || IsRaycastNotValid(screenPosition, hit);
    // A stroke that lost its release ends at any press, so that the drags that follow do not carry it on.
    if (_isActive || !isRefused) {
        // A refused press with no stroke under way skips this, so a line already on the screen
        // stays.
        StartStroke();
        if (_currentFollowParticle) _currentFollowParticle->SetActive(false);
    }
    _isActive = false;
    if (isRefused) return;
    if (_currentFollowParticle) {
        if (hit) _currentFollowParticle->SetPosition(hit->collider->Object().Position());
        _currentFollowParticle->SetActive(true);
    }
    // Set before the callback and the event, so both see `IsDrawing()` as true.
    _isActive = true;
    if (_pathStartCallback) _pathStartCallback();
    PointerDown.Raise(screenPosition);
}

void ProjectilePath::OnPointerDrag(Vec2 screenPosition) {
    if (!_isActive || !_canDraw) return;
    const Vec2 point = ToWorld(screenPosition);
    if (_currentFollowParticle) _currentFollowParticle->SetPosition(point);
    // With the last point at (0,0), a pointer at (0.15,0) adds nothing and one at (0.25,0) adds a
    // point. The distance is always taken from the last accepted point, so slow movement adds up
    // until it passes the limit.
    if (!CurrentPointList.empty() && Distance(point, CurrentPointList.back()) > MinPointDistance) {
        return DrawNewSector(point, screenPosition);
    }
    if (!CurrentPointList.empty()) return;
    // The first drag, not the press, gives the first point. It does not go through
    // `DrawNewSector`, whose override reads `CurrentPointList.back()` and so needs a point to be
    // there. One point makes no segment, so no line is shown yet.
    CurrentPointList.push_back(point);
    PointerDrag.Raise(screenPosition);
}

void ProjectilePath::OnPointerUp(Vec2 screenPosition) {
    if (!_isActive) return;
    if (_currentFollowParticle) _currentFollowParticle->SetActive(false);
    if (CurrentPointList.size() > 1) {
        // Raised while `CurrentPointList` still holds the stroke and before the completion
        // callback. The ink observer uses it to prohibit drawing before the shelter is made.
        PointerUp.Raise(screenPosition);
        return PathDrawComplete();
    }
    CurrentPointList.clear();
    _isActive = false;
}

void ProjectilePath::DrawNewSector(Vec2 worldPosition, Vec2 screenPosition) {
    // The point is stored before `PointerDrag` is raised, so a listener that prohibits drawing in
    // answer to it stops the next point and not this one.
    CurrentPointList.push_back(worldPosition);
    ShowLine();
    PointerDrag.Raise(screenPosition);
}

void ProjectilePath::PathDrawComplete() {
    // Taken first: the callback may start another stroke.
    std::vector<Vec2> points = std::exchange(CurrentPointList, {});
    _isActive = false;
    // Nothing in this class lifts the block. It is set before the callback, so a callback that
    // wants another stroke can unblock the input without being overruled afterwards.
    _playerInput->SetBlock(true);
    if (_pathCompleteCallback) _pathCompleteCallback(std::move(points));
}

void ProjectilePath::StartStroke() {
    CurrentPointList.clear();
    _lineRenderer->SetPositionCount(0);
}

void ProjectilePath::ShowLine() {
    _lineRenderer->SetUseWorldSpace(true);
    _lineRenderer->SetPositionCount(static_cast<int>(CurrentPointList.size()));
    for (size_t index = 0; index < CurrentPointList.size(); ++index) {
        _lineRenderer->SetPosition(static_cast<int>(index), CurrentPointList[index]);
    }
}

void InterruptibleProjectilePath::Describe(Fields& fields) {
    ProjectilePath::Describe(fields);
    FIELDS(_firstCastLayerMask, _interruptedPath, _interruptibleLineMask);
}

bool InterruptibleProjectilePath::IsRaycastNotValid(Vec2 screenPosition, std::optional<RayHit>& hit) {
    const std::vector<RayHit> hits =
        Physics::RaycastAll(ToWorld(screenPosition), Direction, INFINITY, {_firstCastLayerMask, true});
    hit.reset();
    if (!hits.empty()) hit = hits.front();
    // Exactly one hit is accepted, and it must carry the marker: a `StartPointTarget` overlapped
    // by another collider of the mask is refused. `hit` is filled even then.
    return hits.size() != 1 || !hits.front().collider->Object().GetComponent<StartPointTarget>();
}

void InterruptibleProjectilePath::DrawNewSector(Vec2 worldPosition, Vec2 screenPosition) {
    _interruptedPath->SetPositionCount(0);
    // A refused point is neither stored nor raised as a drag, so it costs no ink. If (0,0) was
    // accepted and (1,0) is refused, a later (0,1) is tested from (0,0), and the stroke can go
    // round a barrier.
    const bool onGround = Physics::Raycast(worldPosition, Direction, RaycastDistance, {Layer}).has_value();
    if (!onGround || !IsClear(worldPosition)) {
        _interruptedPath->SetUseWorldSpace(true);
        _interruptedPath->SetPositionCount(2);
        _interruptedPath->SetPosition(0, CurrentPointList.back());
        _interruptedPath->SetPosition(1, worldPosition);
        return;
    }
    ProjectilePath::DrawNewSector(worldPosition, screenPosition);
}

bool InterruptibleProjectilePath::IsClear(Vec2 worldPosition) const {
    const Vec2 last = CurrentPointList.back();
    return Physics::CircleCast(last, _lineRenderer->Width() / 2, worldPosition - last, Distance(last, worldPosition),
                               {_interruptibleLineMask})
        .empty();
}

void InterruptibleProjectilePath::PathDrawComplete() {
    ProjectilePath::PathDrawComplete();
    _interruptedPath->SetPositionCount(0);
}

void InterruptibleProjectilePath::StartStroke() {
    ProjectilePath::StartStroke();
    _interruptedPath->SetPositionCount(0);
}

}  // namespace sandlark::event_modes::path_drawing
