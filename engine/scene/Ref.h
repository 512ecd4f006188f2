#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/base/Errors.h"
#include "engine/base/Names.h"

namespace sandlark {

class SlotPool;
class Tracked;

/// Where a `Ref` looks to see whether its target still lives. A slot is reused under a new generation.
struct Slot {
    uint32_t generation = 0;
    Tracked* target = nullptr;
    SlotPool* pool = nullptr;
};

/// Something whose end others can see: the target of a `Ref`, the owner of a subscription, a routine or a tween.
/// Scene objects and components are tracked; a plain class becomes so by deriving from this.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { Expire(); }

protected:
    /// Makes every reference read as none ahead of the destructor.
    void Expire();

private:
    template <class>
    friend class Ref;

    Slot* _slot;
};

[[noreturn]] void ThrowDeadReference(std::string_view type);
[[noreturn]] void ThrowInvalidCast(std::string_view from, std::string_view to);

/// A handle to a tracked object, or to one of its interfaces, that reads as none once the object is gone.
/// It must not outlive the engine.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U* target) {
        if (target) Bind(target, TrackedOf(target));
    }

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U& target) : Ref(&target) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : _target(other.Get()), _slot(other._slot), _generation(other._generation) {}

    /// `owner` is the object that `target` is, or is a part of.
    Ref(T* target, const Tracked& owner) { Bind(target, owner); }

    /// Null when empty or dead. The pointer is good until the end of the frame.
    T* Get() const { return _slot && _slot->generation == _generation ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    /// Whether it was given a target that has since been destroyed.
    bool IsDead() const { return _slot && _slot->generation != _generation; }

    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) ThrowDeadReference(TypeName<T>());
        return *target;
    }

    /// The same object as another class or interface, or none when it is not one.
    template <class U>
    Ref<U> As() const {
        U* target = dynamic_cast<U*>(Get());
        return target ? Ref<U>(target, *_slot->target) : Ref<U>();
    }

    /// Like `As`, but a live object that is not a `U` is an `InvalidCastError`.
    template <class U>
    Ref<U> Cast() const {
        const Ref<U> result = As<U>();
        if (*this && !result) ThrowInvalidCast(TypeName<T>(), TypeName<U>());
        return result;
    }

    /// The tracked object behind the reference, or null.
    Tracked* Owner() const { return *this ? _slot->target : nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    template <class>
    friend class Ref;

    template <class U>
    static const Tracked& TrackedOf(U* target) {
        if constexpr (std::is_base_of_v<Tracked, U>) {
            return *target;
        } else {
            const auto* tracked = dynamic_cast<const Tracked*>(target);
            if (!tracked) ThrowInvalidCast(TypeName<U>(), "Tracked");
            return *tracked;
        }
    }

    void Bind(T* target, const Tracked& owner) {
        if (!owner._slot) return;
        _target = target;
        _slot = owner._slot;
        _generation = _slot->generation;
    }

    T* _target = nullptr;
    const Slot* _slot = nullptr;
    uint32_t _generation = 0;
};

}  // namespace sandlark
