#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/scene/Event.h"
#include "engine/scene/Layers.h"

namespace sandlark {
class Camera;
class Fields;
class LineRenderer;
}  // namespace sandlark

namespace sandlark::event_modes::path_drawing {

class IDrawUserInput;

/// The line that the player draws with the pointer, as points in the world shown by a line renderer. A press that its
/// test accepts starts a stroke; drags add a point each time the pointer is more than `MinPointDistance` from the last;
/// a release with two points or more completes it, hands the points on and blocks the input, and one with fewer
/// forgets it. Its pointer events are raised again for whoever follows the stroke.
class ProjectilePath : public Tracked {
public:
    static constexpr float MinPointDistance = 0.2f;

    virtual ~ProjectilePath() = default;
    void Describe(Fields& fields);

    void Construct(Ref<IDrawUserInput> playerInput, Ref<Camera> camera);
    /// `onPathStartCallback` may be empty.
    void SetPathCallbacks(Action onPathStartCallback, std::function<void(std::vector<Vec2>)> onPathCompleted);
    void Dispose();

    /// No new stroke and no new point from now on; a stroke under way still completes on its release.
    void ProhibitDrawing();
    /// Undoes `ProhibitDrawing`.
    void AllowDrawing();
    /// Takes the line off the screen; the points stay.
    void Clear();
    Vec2 GetWorldPosition(Vec2 screenPosition) const;

    bool IsDrawing() const { return _isActive; }
    bool CanDraw() const { return _canDraw; }

    std::vector<Vec2> CurrentPointList;
    /// The input's events, raised again: the press of an accepted stroke, each accepted point (and the first drag), and
    /// the release of a completed one.
    Event<Vec2> PointerDown;
    Event<Vec2> PointerDrag;
    Event<Vec2> PointerUp;

protected:
    /// Whether a press there starts no stroke; `hit` is what the test found.
    virtual bool IsRaycastNotValid(Vec2 screenPosition, std::optional<RayHit>& hit);
    /// Adds a point far enough from the last.
    virtual void DrawNewSector(Vec2 worldPosition, Vec2 screenPosition);
    virtual void PathDrawComplete();
    /// Forgets whatever an earlier stroke left.
    virtual void StartStroke();

    Vec2 ToWorld(Vec2 screenPosition) const;

    float RaycastDistance = 10;
    LayerMask Layer;
    /// The way that the rays point from where they start; zero tests only that point.
    Vec2 Direction;
    Ref<LineRenderer> _lineRenderer;

private:
    void OnPointerDown(Vec2 screenPosition);
    void OnPointerDrag(Vec2 screenPosition);
    void OnPointerUp(Vec2 screenPosition);
    void ShowLine();

    Ref<SceneObject> _followParticle;

    Ref<SceneObject> _currentFollowParticle;
    Ref<IDrawUserInput> _playerInput;
    Ref<Camera> _mainCamera;
    bool _isActive = false;
    bool _canDraw = true;
    Action _pathStartCallback;
    std::function<void(std::vector<Vec2>)> _pathCompleteCallback;
};

/// A path that starts only on a `StartPointTarget` and takes no point off its ground or across a barrier: the segment
/// that it refuses shows in a second line.
class InterruptibleProjectilePath final : public ProjectilePath {
public:
    void Describe(Fields& fields);

private:
    bool IsRaycastNotValid(Vec2 screenPosition, std::optional<RayHit>& hit) override;
    void DrawNewSector(Vec2 worldPosition, Vec2 screenPosition) override;
    void PathDrawComplete() override;
    void StartStroke() override;
    /// Whether the way from the last point to there stays clear of barriers, the line's own width included.
    bool IsClear(Vec2 worldPosition) const;

    LayerMask _firstCastLayerMask;
    Ref<LineRenderer> _interruptedPath;
    LayerMask _interruptibleLineMask;
};

}  // namespace sandlark::event_modes::path_drawing
