#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "event_modes/path_drawing/LineRendererColliderGenerator.h"
#include "event_modes/path_drawing/ProjectilePath.h"

namespace sandlark {
class CanvasGroup;
class Slider;
}  // namespace sandlark

namespace sandlark::event_modes::rescue {

/// The ink meter: a bar of the ink that is left.
class PathDistanceView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Construct(float maxDistance);
    void UpdateView(float currentDistance);
    void DisableView();

private:
    Ref<CanvasGroup> _canvasGroup;
    Ref<Slider> _pathSlider;

    float _maxDistance = 0;
};

/// How far the pointer has gone.
struct PathDistance {
    /// Adds the straight way to `position` and goes on from there.
    void Track(Vec2 position);
    void StartTrack(Vec2 position);

    Vec2 _lastPosition;
    float DistancePassed = 0;
};

/// Spends the ink as a stroke grows, and ends drawing when it runs out or a stroke is complete. The ink is the travel
/// of the pointer between the points that the path takes, in pixels of a screen 1080 high, so that a line may be as
/// long on every screen.
class PathDistanceObserver final : public Tracked {
public:
    static constexpr float ReferenceHeight = 1080;

    PathDistanceObserver(Ref<path_drawing::ProjectilePath> path, Ref<PathDistanceView> pathDistanceView,
                         float maxDistance);
    void Dispose();

private:
    void OnPointerDown(Vec2 position);
    void OnPointerDrag(Vec2 position);
    void OnPointerUp(Vec2 position);
    static Vec2 InReferencePixels(Vec2 position);

    PathDistance _pathDistance;
    Ref<path_drawing::ProjectilePath> _path;
    Ref<PathDistanceView> _pathDistanceView;
    float _maxDistance;
};

/// The one line that the player may draw in a level, from the start marker, and the shelter body that it becomes.
class RagdollShelterDraw final : public Component {
public:
    void Describe(Fields& fields) override;

    void Construct(Ref<Camera> camera, Ref<path_drawing::IDrawUserInput> drawUserInput, float distanceToDraw);
    /// Runs once the shelter is in the world.
    void SetAfterShelterGeneratedCallback(Action afterShelterGeneratedCallback);
    void Dispose();

private:
    void GenerateShelter();

    std::shared_ptr<path_drawing::PhysicsMaterial2D> _physicsMaterial2D;
    Ref<PathDistanceView> _pathDistanceView;
    Ref<LineRenderer> _lineRenderer;
    path_drawing::InterruptibleProjectilePath _projectilePath;

    Ref<path_drawing::IDrawUserInput> _drawUserInput;
    std::optional<path_drawing::LineRendererColliderGenerator> _lineRendererColliderGenerator;
    std::optional<PathDistanceObserver> _pathDistanceObserver;
    Action _afterShelterGeneratedCallback;
};

}  // namespace sandlark::event_modes::rescue
