/*
 * Gives each tracked object a slot from the engine's pool and takes it back when the object
 * expires, which turns all its `Ref`s dead at once.
 */
#include "engine/scene/Ref.h"

#include <fmt/core.h>

#include "engine/scene/Engine.h"
#include "engine/scene/SlotPool.h"

namespace sandlark {

Slot& SlotPool::Acquire(Tracked& target) {
    if (_free.empty()) _free.push_back(&_slots.emplace_back(Slot{.pool = this}));
    Slot& slot = *_free.back();
    _free.pop_back();
    slot.target = &target;
    return slot;
}

void SlotPool::Release(Slot& slot) {
    // A `Ref` keeps the generation it was bound under, so it stays dead after the slot is reused.
    ++slot.generation;
    slot.target = nullptr;
    _free.push_back(&slot);
}

Tracked::Tracked() : _slot(&Engine::Current().Slots().Acquire(*this)) {}

void Tracked::Expire() {
    if (_slot) _slot->pool->Release(*_slot);
    // The destructor calls this again after an early `Expire`; a null slot makes that call do
    // nothing.
    _slot = nullptr;
}

void ThrowDeadReference(std::string_view type) {
    throw DeadReferenceError(fmt::format("used a missing or destroyed {}", type));
}

void ThrowInvalidCast(std::string_view from, std::string_view to) {
    throw InvalidCastError(fmt::format("the given {} does not implement {}", from, to));
}

}  // namespace sandlark
