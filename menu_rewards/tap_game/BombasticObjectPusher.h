#pragma once

#include "engine/scene/Component.h"

namespace sandlark::menu_rewards {

class BombasticPresenter;

/// A place from which things are tossed, along its point's up axis.
class BombasticObjectSpawnPosition final : public Component {
public:
    void Describe(Fields& fields) override;

    SceneObject& SpawnPoint() const { return *_spawnPoint; }
    /// Turns the point to a random angle within its arc.
    SceneObject& GetPoint();

private:
    Ref<SceneObject> _spawnPoint;
    /// The arc, in degrees counter-clockwise from straight up.
    int _leftSide = 0;
    int _rightSide = 0;
};

/// Tosses things.
class BombasticObjectPusher {
public:
    void Describe(Fields& fields);

    /// The parent of all that is tossed.
    Ref<SceneObject> Container() const { return _container; }
    void LaunchPresenter(BombasticPresenter& presenter, const SceneObject& spawnPoint) const;

private:
    Ref<SceneObject> _container;
    float _pushForce = 120;
};

}  // namespace sandlark::menu_rewards
