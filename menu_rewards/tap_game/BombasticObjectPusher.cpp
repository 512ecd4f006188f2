/*
 * Aims and launches tossed things: a spawn position turns its point to a random angle, and the
 * pusher then sends the thing along that point's up axis.
 */
#include "menu_rewards/tap_game/BombasticObjectPusher.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Random.h"
#include "menu_rewards/tap_game/BombasticPresenter.h"

namespace sandlark::menu_rewards {

void BombasticObjectSpawnPosition::Describe(Fields& fields) {
    FIELDS(_spawnPoint, _leftSide, _rightSide);
}

SceneObject& BombasticObjectSpawnPosition::GetPoint() {
    // The right side is the lower bound because angles grow counter-clockwise.
    _spawnPoint->SetRotation(static_cast<float>(Random::Range(_rightSide, _leftSide)));
    return *_spawnPoint;
}

void BombasticObjectPusher::Describe(Fields& fields) {
    FIELDS(_container, _pushForce);
}

void BombasticObjectPusher::LaunchPresenter(BombasticPresenter& presenter, const SceneObject& spawnPoint) const {
    // Construct comes first because it makes the bodies dynamic; a kinematic one would not answer
    // to the impulse.
    presenter.Construct();
    presenter.Movement.Push(spawnPoint.Up() * _pushForce);
}

}  // namespace sandlark::menu_rewards
