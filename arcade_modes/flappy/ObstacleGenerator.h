#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace sandlark {
class SpriteRenderer;
}

namespace sandlark::arcade_modes::flappy {

class PipeObstacle;

/// Scrolls the tiles of the backdrop and of the floor.
class ParalaxBackground final : public Tracked {
public:
    void Describe(Fields& fields);

    /// One physics step of scrolling.
    void OnMoving();

private:
    /// Tiles a second.
    float _speedBack = 0;
    float _speedFloor = 0;
    Ref<SpriteRenderer> _back;
    Ref<SpriteRenderer> _floor;
};

/// Makes a fixed row of gates, moves it towards the ragdoll in every physics step while the run goes on, and puts
/// each gate that has gone past the left at the right end again, at a new height.
class ObstacleGenerator final : public Component {
public:
    /// Seconds of game time for which the pipes stay harmless once the run has resumed.
    static constexpr float DelayBeforeActivatePipes = 3;

    void Describe(Fields& fields) override;

    /// Builds the row; once.
    void Construct();

    void OnStarted() { _enabled = true; }
    void SetEnable(bool enabled) { _enabled = enabled; }
    /// Whether the gates and the backdrop move.
    bool IsMoving() const { return _enabled; }
    void OnContinue() { SetInvisiblePipes(); }
    /// Makes every gate harmless until 3 s after the run has started again.
    void SetInvisiblePipes();

    /// The height of a gate's opening.
    float GetRandomHigh() const;
    /// One physics step of a gate.
    void Move(SceneObject& obstacle) const;

    /// From the leftmost gate to the rightmost.
    const std::vector<Ref<PipeObstacle>>& Obstacles() const { return _createdObstacles; }

private:
    void OnFixedUpdate() override;
    Routine ActivatePipes();

    int _count = 4;
    /// Units a second along x; gates are recycled on the left, so it is negative.
    float _movingSpeed = -3;
    float _minThresshold = -20;
    float _minRangeBeetwinPipes = -1;
    float _maxRangeBeetwinPipes = 1;
    float _distanceBeetwinObstacles = 6;
    std::vector<Ref<PipeObstacle>> _obstaclePrefabs;
    ParalaxBackground _paralax;

    std::vector<Ref<PipeObstacle>> _createdObstacles;
    bool _enabled = false;
    Coroutine _pipesActivation;
};

}  // namespace sandlark::arcade_modes::flappy
