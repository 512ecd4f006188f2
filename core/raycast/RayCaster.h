#pragma once

#include "engine/scene/SceneObject.h"

namespace sandlark {
class Camera;
class Collider;
}  // namespace sandlark

namespace sandlark::core {

/// Tells what lies under a screen point.
class IRaycastAny {
public:
    virtual ~IRaycastAny() = default;

    /// Whether the point is clear of interface elements on the layer "UI".
    virtual bool IsNotUIObject(Vec2 screenPoint) const = 0;

    /// The `T` on the object of a collider there, or none. Of several it takes the one drawn on top, and when
    /// there is none at the very point, the nearest within a few pixels.
    template <class T>
    Ref<T> TryGetAny(Vec2 screenPoint) const {
        return Pick<T>(screenPoint, true);
    }

protected:
    using ObjectTest = bool (*)(const SceneObject&);

    /// `nearby` lets it take the nearest within a few pixels when there is none at the very point.
    virtual Ref<SceneObject> PickInWorld(Vec2 screenPoint, ObjectTest accepts, bool nearby) const = 0;

    template <class T>
    Ref<T> Pick(Vec2 screenPoint, bool nearby) const {
        const Ref<SceneObject> object = PickInWorld(
            screenPoint, [](const SceneObject& candidate) { return static_cast<bool>(candidate.GetComponent<T>()); },
            nearby);
        return object ? object->GetComponent<T>() : nullptr;
    }
};

/// Also tells which interface elements lie there.
class IRayCaster : public IRaycastAny {
public:
    template <class T>
    Ref<T> TryGetEntity(Vec2 screenPoint) const {
        return TryGetAny<T>(screenPoint);
    }
    /// As `TryGetEntity`, but only what the point lies on: a tap beside a thing is not meant for it.
    template <class T>
    Ref<T> TryGetEntityUnder(Vec2 screenPoint) const {
        return this->template Pick<T>(screenPoint, false);
    }

    /// An entry for every interface element there, topmost first: its `T`, or none when it has no `T`.
    template <class T>
    std::vector<Ref<T>> TryGetUI(Vec2 screenPoint) const {
        std::vector<Ref<T>> found;
        for (const Ref<SceneObject>& element : PickInInterface(screenPoint))
            found.push_back(element->GetComponent<T>());
        return found;
    }

protected:
    virtual std::vector<Ref<SceneObject>> PickInInterface(Vec2 screenPoint) const = 0;
};

/// Picks through the scene's camera.
class RayCaster final : public Tracked, public IRayCaster {
public:
    /// How far a pick reaches beside the point, as a share of the screen's height: 32 pixels of 1080, so that a
    /// fingertip finds a thin syringe or rope.
    static constexpr float Reach = 32.f / 1080;

    explicit RayCaster(Ref<Camera> camera);

    bool IsNotUIObject(Vec2 screenPoint) const override;

    using IRayCaster::TryGetUI;
    /// Whether any interface element is there, with the `T` of the topmost one, which may be none.
    template <class T>
    bool TryGetUI(Vec2 screenPoint, Ref<T>& e) const {
        const std::vector<Ref<T>> found = TryGetUI<T>(screenPoint);
        e = found.empty() ? nullptr : found.front();
        return !found.empty();
    }

    /// Picks as `TryGetEntity` does, but gives the `T` on the object of the collider's body.
    template <class T>
    Ref<T> TryGetItemEntity(Vec2 screenPoint) const {
        const Ref<Component> picked = TryGetEntity<T>(screenPoint).template As<Component>();
        const Ref<SceneObject> body = picked ? BodyOf(picked->Object()) : nullptr;
        return body ? body->GetComponent<T>() : nullptr;
    }

private:
    static Ref<SceneObject> BodyOf(const SceneObject& object);

    Ref<SceneObject> PickInWorld(Vec2 screenPoint, ObjectTest accepts, bool nearby) const override;
    std::vector<Ref<SceneObject>> PickInInterface(Vec2 screenPoint) const override;

    Ref<Camera> _camera;
    int _uiLayer;
};

}  // namespace sandlark::core
