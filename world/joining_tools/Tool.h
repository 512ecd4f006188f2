#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

namespace sandlark {
class RigidBody;
}

namespace sandlark::core {
class Entity;
}

namespace sandlark::world {

/// What a tool is made of.
struct ToolStruct {
    Ref<RigidBody> FirstBody;
    /// None for a tool that ends in empty space.
    Ref<RigidBody> SecondBody;
    Ref<core::Entity> ToolEntity;
};

/// A built tool with the things at its ends.
class Tool {
public:
    explicit Tool(const ToolStruct& parts);

    Ref<core::Entity> ToolEntity() const { return _toolEntity; }
    /// Whether it is anchored in empty space.
    bool IsEmpty() const { return _isEmpty; }
    bool FirstBroken() const { return _first.IsBroken(); }
    /// Whether the thing at either end is.
    bool BodiesBroken() const { return _first.IsBroken() || _second.IsBroken(); }
    /// Despite their names, these two are true while the first body, or both, are still there.
    bool FirstDestroyed() const { return _first.IsThere(); }
    bool BodiesDestroyed() const { return _first.IsThere() && _second.IsThere(); }
    /// Whether the tool is gone, or something at its ends has broken or vanished.
    bool IsLost() const;

    void Fasten(Vec2 start, Vec2 end);
    void Destroy();
    /// Removes the tool's object, if it is still there.
    void DestroyToolEntity() const;

private:
    struct End {
        explicit End(Ref<RigidBody> body);

        bool IsBroken() const;
        bool IsThere() const;
        /// Where a tool drawn to that point takes hold.
        Vec2 HoldAt(Vec2 point) const;
        void Fix() const;
        void Unfix() const;

        Ref<RigidBody> body;
        Ref<core::Entity> entity;
    };

    End _first;
    End _second;
    Ref<core::Entity> _toolEntity;
    bool _isEmpty;
};

}  // namespace sandlark::world
