/*
 * Injects collaborators into a level's components by matching bound objects to the parameter types
 * of their construct methods. Marked turns a method pointer into a list of type tests and a
 * callable, and a static table keeps these by component type. Resolve walks the collected
 * components, looks up each one's methods, picks an argument for each parameter from the objects
 * bound for that type, and makes the call. Binding therefore has to be finished before Resolve
 * runs.
 */
#include "event_modes/stack_and_fight/GameContainer.h"

#include <fmt/format.h>

#include <functional>
#include <span>

#include "event_modes/stack_and_fight/DirectionInput.h"
#include "event_modes/stack_and_fight/Interactables.h"
#include "event_modes/stack_and_fight/LevelEnd.h"
#include "event_modes/stack_and_fight/RestartButton.h"

namespace sandlark::event_modes::stack_and_fight {
namespace {

/// A parameter of a construct method: the type of what it refers to.
struct Parameter {
    std::string_view name;
    bool (*fits)(Tracked& object);
    /// An abstract class counts as an interface.
    template <class T>
    static Parameter Of() {
        return {TypeName<T>(), [](Tracked& object) {
                    // An interface accepts whatever implements it, while a concrete class below
                    // demands the exact type.
                    if constexpr (std::is_abstract_v<T>) return dynamic_cast<T*>(&object) != nullptr;
                    return typeid(object) == typeid(T);
                }};
    }
};

/// A method that the container calls, with the arguments that it has chosen for the parameters.
struct ConstructMethod {
    std::vector<Parameter> parameters;
    std::function<void(Component&, std::span<Tracked* const>)> call;
};

template <class T>
Ref<T> Argument(Tracked* object) {
    // The Ref is built from the cast pointer and the tracked object together, since T may be an
    // interface that is not itself Tracked, as IInput is not. The fits test has already shown that
    // the cast succeeds.
    return {dynamic_cast<T*>(object), *object};
}

template <class Owner, class... Params, size_t... Index>
void Call(void (Owner::*method)(Ref<Params>...), Component& component,
          [[maybe_unused]] std::span<Tracked* const> arguments, std::index_sequence<Index...>) {
    (dynamic_cast<Owner&>(component).*method)(Argument<Params>(arguments[Index])...);
}

template <class Owner, class... Params>
ConstructMethod Marked(void (Owner::*method)(Ref<Params>...)) {
    // The parameter types are deduced from the method pointer, so a table entry needs nothing but
    // the method. Each parameter has to be a Ref, and the index sequence in Call pairs it with the
    // argument at the same place.
    return {{Parameter::Of<Params>()...}, [method](Component& component, std::span<Tracked* const> arguments) {
                Call(method, component, arguments, std::index_sequence_for<Params...>());
            }};
}

/// The construct methods of each type of component, its own before those that it inherits.
const std::unordered_map<std::type_index, std::vector<ConstructMethod>>& ConstructMethods() {
    // Lookup goes by exact type, so a subclass must list its inherited methods as well: a Boss
    // runs Boss::Construct and then Enemy::Construct. A component type with no entry here is
    // passed over in silence.
    static const std::unordered_map<std::type_index, std::vector<ConstructMethod>> methods{
        {typeid(Player), {Marked(&Player::Construct)}},
        {typeid(InGameStatPresenter), {Marked(&InGameStatPresenter::Construct)}},
        {typeid(RestartButton), {Marked(&RestartButton::Construct)}},
        {typeid(GameCell), {Marked(&GameCell::Construct)}},
        {typeid(EndWall), {Marked(&EndWall::Construct), Marked(&Wall::Construct)}},
        {typeid(Wall), {Marked(&Wall::Construct)}},
        {typeid(Boss), {Marked(&Boss::Construct), Marked(&Enemy::Construct)}},
        {typeid(Enemy), {Marked(&Enemy::Construct)}},
    };
    return methods;
}

std::string_view NameOf(const Component& component) {
    return component.Class().name;
}

}  // namespace

Container::Container(std::type_index type, std::vector<Ref<Tracked>> objects)
    : Type(type), _objects(std::move(objects)) {}

Container& Container::Bind(Ref<Tracked> object) {
    _objects.push_back(object);
    return *this;
}

Container& Container::Bind(std::initializer_list<Ref<Tracked>> objects) {
    for (const Ref<Tracked>& object : objects) Bind(object);
    return *this;
}

Container& GameContainer::Registration(std::type_index type) {
    // Repeated binds for a type add to one registration. The reference stays valid while other
    // types are added, because std::unordered_map does not move its elements.
    return _objectsDictionary.try_emplace(type, type, std::vector<Ref<Tracked>>()).first->second;
}

void GameContainer::Resolve() {
    for (const Ref<Component>& component : _gameObjects) {
        if (component) Resolve(*component);
    }
}

void GameContainer::Resolve(Component& component) {
    const auto found = ConstructMethods().find(typeid(component));
    if (found == ConstructMethods().end()) return;
    for (const ConstructMethod& method : found->second) {
        if (method.parameters.empty()) {
            method.call(component, {});
            continue;
        }
        // The key is the component's own type even for an inherited method, so what
        // Enemy::Construct needs on a Boss must be bound for Boss.
        const auto registration = _objectsDictionary.find(typeid(component));
        if (registration == _objectsDictionary.end()) {
            throw std::out_of_range(fmt::format("nothing is bound for {}", NameOf(component)));
        }
        std::vector<Tracked*> arguments;
        for (const Parameter& parameter : method.parameters) {
            Tracked* chosen = nullptr;
            // The first live fit in binding order wins and is not used up, so two parameters of
            // the same type receive the same object.
            for (const Ref<Tracked>& object : registration->second.Objects()) {
                if (object && parameter.fits(*object.Get())) {
                    chosen = object.Get();
                    break;
                }
            }
            if (!chosen)
                throw DeadReferenceError(fmt::format("Parametr {} of {} is null", parameter.name, NameOf(component)));
            arguments.push_back(chosen);
        }
        // Called before the next method's arguments are sought, so a failure there leaves the
        // component partly constructed.
        method.call(component, arguments);
    }
}

}  // namespace sandlark::event_modes::stack_and_fight
