#pragma once

#include <span>

#include "engine/scene/Layers.h"
#include "engine/scene/Ref.h"

namespace sandlark {
class Collider;
class Fields;
class SceneObject;
}  // namespace sandlark

namespace sandlark::world {

class IDestruction;

/// An enemy ragdoll; it reads as false when there is none, or when that ragdoll has been deleted.
struct EnemyData {
    Ref<sandlark::Collider> Collider;
    Ref<IDestruction> EnemyDestruction;

    explicit operator bool() const { return Collider && EnemyDestruction; }
    void Reset() { *this = {}; }
};

/// Where a search for enemies starts.
struct TargetBodyData {
    Ref<SceneObject> Body;
    /// The searcher's own collider, which is never an enemy.
    Ref<Collider> Origin;

    void Describe(Fields& fields);
};

class IEnemiesDetector {
public:
    virtual ~IEnemiesDetector() = default;

    /// Looks in a circle that is `size` across, but finds nothing while `isActive` says that the searcher is busy.
    virtual EnemyData FindNearest(bool isActive, float size, std::span<const Ref<SceneObject>> ignoreList = {}) = 0;
};

/// Finds a living ragdoll by its target collider.
class EnemiesDetector final : public IEnemiesDetector {
public:
    explicit EnemiesDetector(const TargetBodyData& targetBodyData);

    EnemyData FindNearest(bool isActive, float size, std::span<const Ref<SceneObject>> ignoreList = {}) override;
    /// Whether the collider is a limb of a living ragdoll.
    static bool GetNotDamaged(const Collider& collider);

private:
    LayerMask _ragdoll;
    TargetBodyData _targetBodyData;
};

}  // namespace sandlark::world
