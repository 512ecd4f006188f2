/*
 * Runs an engine that the Active action switches on and off. While it is on, a coroutine sets the
 * body's velocity anew at each stroke.
 */
#include "world/items/MechanismPresenter.h"

#include <algorithm>

#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"

namespace sandlark::world {
namespace {

constexpr float StrokeTime = 0.1f;
/// A slow frame counts as no longer than this, or it would fling the body.
constexpr float LongestFrame = 1.f / 60;

}  // namespace

void EngineMover::Describe(Fields& fields) {
    FIELDS(_body, _speed, _exhaust);
}

void EngineMover::OnActive(std::function<void(bool)> /*onWeaponed*/) {
    _isActivated = !_isActivated;
    // Stopped on either press, so two loops never drive the body at once.
    _moving.Stop();
    if (!_isActivated) return _exhaust->Stop();
    _exhaust->Play();
    _moving = StartCoroutine(Move());
}

Routine EngineMover::Move() {
    while (true) {
        // With a `_speed` of 600, a frame of 1/60 s gives 10 units a second, and so does one of
        // 0.1 s.
        _body->SetVelocity(-Object().Right() * _speed * std::min(Time::Delta(), LongestFrame));
        co_await Seconds(StrokeTime);
    }
}

void MechanismPresenter::Describe(Fields& fields) {
    ItemPresenter::Describe(fields);
    FIELDS(_engineMover);
}

}  // namespace sandlark::world
