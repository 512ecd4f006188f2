#pragma once

#include <initializer_list>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/SceneManager.h"

namespace sandlark::event_modes::stack_and_fight {

/// The components of the current scene.
struct SceneObjectContainer {
    /// Those of type T on each top object and below it, depth first; with `includeInactive`, also on inactive ones.
    template <class T>
    static std::vector<Ref<T>> FindObjectsOfType(bool includeInactive) {
        std::vector<Ref<T>> found;
        for (const Ref<T>& component : SceneManager::Root().GetComponentsInChildren<T>()) {
            if (includeInactive || component->Object().IsActive()) found.push_back(component);
        }
        return found;
    }
};

/// The objects bound for one type of component, in the order of binding.
class Container {
public:
    Container(std::type_index type, std::vector<Ref<Tracked>> objects);

    Container& Bind(Ref<Tracked> object);
    Container& Bind(std::initializer_list<Ref<Tracked>> objects);
    const std::vector<Ref<Tracked>>& Objects() const { return _objects; }

    const std::type_index Type;

private:
    std::vector<Ref<Tracked>> _objects;
};

/// Hands the components of a level their collaborators: each of its construct methods is called with the objects
/// bound for the component's own type. A parameter takes the first of them that is of exactly its class, or that
/// has its interface; a subclass does not fit a class. The methods are those of the table in GameContainer.cpp.
class GameContainer final {
public:
    void BindGameObjects(std::vector<Ref<Component>> gameObjects) { _gameObjects = std::move(gameObjects); }

    /// Adds to what components of exactly that type are given.
    template <class T>
    Container& Bind(Ref<Tracked> object) {
        return Registration(typeid(T)).Bind(object);
    }
    template <class T>
    Container& Bind(std::initializer_list<Ref<Tracked>> objects) {
        return Registration(typeid(T)).Bind(objects);
    }

    /// The first collected component that is a T, or none.
    template <class T>
    Ref<T> GetGameObject() const {
        for (const Ref<Component>& component : _gameObjects) {
            if (const Ref<T> match = component.As<T>()) return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<Ref<T>> GetGameObjects() const {
        std::vector<Ref<T>> matches;
        for (const Ref<Component>& component : _gameObjects) {
            if (const Ref<T> match = component.As<T>()) matches.push_back(match);
        }
        return matches;
    }

    /// Calls the construct methods of every collected component, in the order of collection. A method with
    /// parameters on a type without bindings is an `std::out_of_range`, and a parameter that nothing fits a
    /// `DeadReferenceError`; either stops the resolve there.
    void Resolve();

private:
    Container& Registration(std::type_index type);
    void Resolve(Component& component);

    std::vector<Ref<Component>> _gameObjects;
    std::unordered_map<std::type_index, Container> _objectsDictionary;
};

}  // namespace sandlark::event_modes::stack_and_fight
