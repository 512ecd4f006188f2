#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace sandlark::core {

class IActionStatesList;
class ISoundMaster;

/// Anything that the player places in the sandbox.
class IEntity {
public:
    virtual ~IEntity() = default;

    virtual const std::vector<Ref<SceneObject>>& AllParts() const = 0;
    /// None until it is constructed.
    virtual Ref<IActionStatesList> ActionStates() const = 0;
    virtual SceneObject& Transform() const = 0;
    /// What moves when the entity is dragged or followed.
    virtual Ref<SceneObject> MovingPart() const = 0;
    virtual bool HasConstructed() const = 0;

    /// Brings it to life once it has been placed.
    virtual void Construct(Ref<ISoundMaster> sound, bool isFliped) = 0;
    virtual void Destroy() = 0;
};

/// An entity, or a part of one, that the player can select.
class ISelectedEntity : public virtual IEntity {
public:
    /// The entity that it belongs to, or none.
    virtual Ref<IEntity> Parent() const = 0;
    virtual bool IsChild() const = 0;
    virtual bool IsFreezed() const = 0;
    virtual bool IsPositionFixed() const = 0;

    virtual void OnSelected() = 0;
    /// It is no longer selected.
    virtual void OnReseted() = 0;
    virtual void OnFreezed() = 0;
    virtual void OnUnFreezed() = 0;
    virtual void FixPosition() = 0;
    virtual void UnfixPosition() = 0;
    /// Starts or stops walking.
    virtual void Walk() = 0;
};

/// The base of ragdolls, items, joining tools and their parts.
class Entity : public Component, public virtual ISelectedEntity {
public:
    void Describe(Fields& fields) override;

    const std::vector<Ref<SceneObject>>& AllParts() const override { return _allParts; }
    Ref<IActionStatesList> ActionStates() const override { return _actionStates; }
    SceneObject& Transform() const override { return Object(); }
    Ref<SceneObject> MovingPart() const override { return _movingPart; }
    bool HasConstructed() const override { return _hasConstructed; }
    Ref<IEntity> Parent() const override { return _parent; }
    bool IsChild() const override { return _isChild; }
    bool IsFreezed() const override { return _isFreezed; }
    bool IsPositionFixed() const override { return _isPositionFixed; }
    /// Whether it snaps to the grid.
    bool IsBlock() const { return _isBlock; }
    /// Whether it has been told to walk.
    bool IsMove() const { return _isMove; }
    bool IsSpawn() const { return _isSpawn; }
    virtual bool CheckBroken() const { return false; }

    void Construct(Ref<ISoundMaster> /*sound*/, bool /*isFliped*/) override {}
    /// Only raises `Destroyed`; a subclass removes its object with `sandlark::Destroy`.
    void Destroy() override { Destroyed.Raise(); }
    void OnSelected() override {}
    void OnReseted() override {}
    void OnFreezed() override { _isFreezed = true; }
    void OnUnFreezed() override { _isFreezed = false; }
    void FixPosition() override { _isPositionFixed = true; }
    void UnfixPosition() override { _isPositionFixed = false; }
    void Walk() override { _isMove = !_isMove; }

    Event<> Destroyed;

protected:
    // Subclasses set these, as a rule in `Construct`.
    std::vector<Ref<SceneObject>> _allParts;
    Ref<IActionStatesList> _actionStates;
    Ref<IEntity> _parent;
    bool _isChild = false;
    bool _hasConstructed = false;
    bool _isMove = false;
    bool _isSpawn = false;

private:
    Ref<SceneObject> _movingPart;
    bool _isBlock = false;
    bool _isFreezed = false;
    bool _isPositionFixed = false;
};

}  // namespace sandlark::core
