#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Resources.h"

namespace sandlark {
class Camera;
}

namespace sandlark::event_modes {

class ILevelCompleteCondition;

/// The top of an event mode's level template. A mode's level keeps the two conditions and reports its outcome.
class EventLevel : public Component {
public:
    void Describe(Fields& fields) override;

    /// The base sets the camera's size and ignores the conditions.
    virtual void Construct(Ref<Camera> camera, Ref<ILevelCompleteCondition> winCondition,
                           Ref<ILevelCompleteCondition> failCondition);
    virtual void Dispose() = 0;

private:
    float _cameraOrthoSize = 5;
};

/// A mode's level templates in level order: template i is level number i + 1.
template <class T>
struct LevelList : DataAsset {
    /// For an index from 0 below `Count`.
    Ref<T> GetLevelByIndex(int levelIndex) const { return levels.at(static_cast<size_t>(levelIndex)); }
    int Count() const { return static_cast<int>(levels.size()); }

    std::vector<Ref<T>> levels;
};

struct EventLevelConfiguration final : LevelList<EventLevel> {
    void Describe(Fields& fields) override;
};

}  // namespace sandlark::event_modes
