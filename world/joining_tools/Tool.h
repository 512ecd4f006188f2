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
    /// Whether the tool is gone, or something at its ends has broken or vanished.
    bool IsLost() const;

    void Fasten(Vec2 start, Vec2 end);
    void Destroy();

private:
    struct End {
        explicit End(Ref<RigidBody> body);

        bool IsLost() const;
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
