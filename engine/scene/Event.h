#pragma once

#include <functional>
#include <list>
#include <memory>

#include "engine/scene/Log.h"
#include "engine/scene/Ref.h"

namespace sandlark {

using Action = std::function<void()>;

/// Calls its handlers in the order of subscription. A handler belongs to a tracked owner and ends with it.
/// Handlers may change the list, or destroy the event; one added during a call first runs on the next.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    void Add(Ref<const Tracked> owner, std::function<void(Args...)> handler) {
        if (!_state) _state = std::make_shared<State>();
        _state->Sweep();
        _state->handlers.push_back({owner, std::move(handler)});
    }

    /// `event.Add(this, &Class::Method)`; a method without parameters ignores the event's.
    template <class Owner, class Class, class... Params>
    void Add(Owner* owner, void (Class::*method)(Params...)) {
        Add(Ref<const Tracked>(owner), [owner, method]([[maybe_unused]] Args... args) {
            if constexpr (sizeof...(Params) == 0) {
                (owner->*method)();
            } else {
                (owner->*method)(args...);
            }
        });
    }

    /// Removes every handler of that owner.
    void Remove(const Tracked* owner) {
        if (!_state) return;
        for (Handler& handler : _state->handlers) {
            if (handler.owner.Get() == owner) handler.owner = nullptr;
        }
    }

    void Clear() {
        if (!_state) return;
        for (Handler& handler : _state->handlers) handler.owner = nullptr;
    }

    void Raise(Args... args) const {
        const std::shared_ptr<State> state = _state;
        if (!state) return;
        ++state->raising;
        auto handler = state->handlers.begin();
        for (size_t left = state->handlers.size(); left > 0; --left, ++handler) {
            if (handler->owner) Guarded("an event handler", [&] { handler->call(args...); });
        }
        --state->raising;
    }

private:
    struct Handler {
        Ref<const Tracked> owner;
        std::function<void(Args...)> call;
    };

    struct State {
        std::list<Handler> handlers;
        int raising = 0;

        void Sweep() {
            if (raising == 0) handlers.remove_if([](const Handler& handler) { return !handler.owner; });
        }
    };

    std::shared_ptr<State> _state;
};

}  // namespace sandlark
