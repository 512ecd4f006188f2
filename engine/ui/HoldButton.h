#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/FingerControl.h"

namespace sandlark {

/// A button to hold, which follows its own finger, so that it works while another thumb steers: it is pressed from
/// the frame in which a finger comes down on it to the one in which that finger lifts, wherever it has moved to. It
/// sinks while held, in the picture only.
class HoldButton final : public FingerControl {
public:
    /// Each raised once a hold, after the frame's pointer and before the game's updates.
    Event<> Pressed;
    Event<> Released;

private:
    void Follow() override;
    void LetGo() override;
    void OnUpdate() override;
};

}  // namespace sandlark
