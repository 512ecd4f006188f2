#pragma once

#include "engine/scene/Component.h"

namespace sandlark::event_modes {

class EventLevel;
class ILevelCompleteCondition;

/// Wires what a self-contained event level needs beyond the frame: a mode's root hands it the level that it has just
/// made and the frame's win and fail.
class GameRoot : public Component {
public:
    virtual void Construct(Ref<EventLevel> eventLevel, Ref<ILevelCompleteCondition> completeCondition,
                           Ref<ILevelCompleteCondition> failCondition) = 0;
    /// After the frame's revive: what the level gives back.
    virtual void OnRevive() {}
};

}  // namespace sandlark::event_modes
