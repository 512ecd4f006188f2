/*
 * Runs an endless course from a fixed set of obstacles. Construct lays them out in a row, and each
 * fixed step moves them all and puts the one that has gone past the threshold behind the last.
 * _createdObstacles stays sorted by x, and its back is the far end from which new places are
 * measured. After a continue the pipes are harmless for a while, until a coroutine arms them
 * again.
 */
#include "arcade_modes/flappy/ObstacleGenerator.h"

#include "arcade_modes/flappy/PipeObstacle.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace sandlark::arcade_modes::flappy {

void ParalaxBackground::Describe(Fields& fields) {
    FIELDS(_speedBack, _speedFloor, _back, _floor);
}

void ParalaxBackground::OnMoving() {
    for (const auto& [sprite, speed] : {std::pair{_back, _speedBack}, {_floor, _speedFloor}}) {
        sprite->SetTextureOffset(sprite->TextureOffset() + Vec2{speed * Time::Delta(), 0});
    }
}

void ObstacleGenerator::Describe(Fields& fields) {
    FIELDS(_count, _movingSpeed, _minThresshold, _minRangeBeetwinPipes, _maxRangeBeetwinPipes,
           _distanceBeetwinObstacles, _obstaclePrefabs, _paralax);
}

void ObstacleGenerator::Construct() {
    if (_obstaclePrefabs.empty()) throw ArgumentError("obstaclePrefabs");
    for (int index = 0; index < _count; ++index) {
        const Ref<PipeObstacle> prefab = _obstaclePrefabs[Random::Range(0, static_cast<int>(_obstaclePrefabs.size()))];
        const Ref<PipeObstacle> obstacle = Instantiate(prefab, Object().Position(), 0, &Object());
        // The first stands at local 0 and the others follow at equal steps: with a distance of 5,
        // at 0, 5 and 10.
        const float x = _createdObstacles.empty()
                            ? 0
                            : _createdObstacles.back()->Object().LocalPosition().x + _distanceBeetwinObstacles;
        obstacle->Object().SetLocalPosition({x, GetRandomHigh()});
        _createdObstacles.push_back(obstacle);
    }
}

void ObstacleGenerator::SetInvisiblePipes() {
    for (const Ref<PipeObstacle>& obstacle : _createdObstacles) obstacle->Disbale();
    // A wait left from an earlier call would otherwise arm the pipes too soon.
    _pipesActivation.Stop();
    _pipesActivation = StartCoroutine(ActivatePipes());
}

// The result is used as the local y of a whole obstacle.
float ObstacleGenerator::GetRandomHigh() const {
    return Random::Range(_minRangeBeetwinPipes, _maxRangeBeetwinPipes);
}

void ObstacleGenerator::Move(SceneObject& obstacle) const {
    const Vec2 position = obstacle.LocalPosition();
    // The speed is signed: obstacles reach the lower threshold only when it is negative.
    obstacle.SetLocalPosition({position.x + _movingSpeed * Time::Delta(), position.y});
}

void ObstacleGenerator::OnFixedUpdate() {
    if (!_enabled) return;
    for (size_t index = 0; index < _createdObstacles.size(); ++index) {
        // A copy, not a reference, because the erase below shifts the elements and would leave a
        // reference on another obstacle.
        const Ref<PipeObstacle> obstacle = _createdObstacles[index];
        if (obstacle->Object().LocalPosition().x < _minThresshold) {
            // Measured before the back one moves in this step, so the spacing stays exact. With a
            // threshold of -10 and a distance of 5, obstacles at -10.1, -5.1 and -0.1 become -5.1,
            // -0.1 and 4.9, and then each moves once.
            const float x = _createdObstacles.back()->Object().LocalPosition().x + _distanceBeetwinObstacles;
            obstacle->Object().SetLocalPosition({x, GetRandomHigh()});
            _createdObstacles.erase(_createdObstacles.begin() + static_cast<std::ptrdiff_t>(index));
            _createdObstacles.push_back(obstacle);
            // The ragdoll switches a gate's collider off when it scores, so a reused gate needs it
            // on again.
            obstacle->SwitchScoreCollider(true);
        }
        // The next gate has slid into this place; the recycled one moves when the loop reaches the end.
        Move(_createdObstacles[index]->Object());
    }
    _paralax.OnMoving();
}

Routine ObstacleGenerator::ActivatePipes() {
    while (!_enabled) co_await NextFrame();
    // Counted from the restart and not from the continue, however long the player takes to tap.
    co_await Seconds(DelayBeforeActivatePipes);
    for (const Ref<PipeObstacle>& obstacle : _createdObstacles) obstacle->Enable();
}

}  // namespace sandlark::arcade_modes::flappy
