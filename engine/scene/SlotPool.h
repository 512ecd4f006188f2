#pragma once

#include <deque>
#include <vector>

#include "engine/scene/Ref.h"

namespace sandlark {

/// Hands out the slots of tracked objects. Slots never move and are never freed, so any `Ref` may look at its own.
class SlotPool {
public:
    Slot& Acquire(Tracked& target);
    void Release(Slot& slot);
    size_t LiveCount() const { return _slots.size() - _free.size(); }

private:
    std::deque<Slot> _slots;
    std::vector<Slot*> _free;
};

}  // namespace sandlark
