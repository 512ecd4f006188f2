#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace sandlark::core {

/// An object for a virtual camera to follow: late in each frame it moves to the weighted centre of its members,
/// and while it has none it stays where it is.
class CameraTargetGroup final : public Component {
public:
    struct Member {
        Ref<SceneObject> target;
        float weight = 1;
        /// How much room it wants around it; kept for whoever frames the group.
        float radius = 0;
    };

    void AddMember(Ref<SceneObject> target, float weight, float radius);
    void RemoveMember(const SceneObject& target);
    const std::vector<Member>& Members() const { return _members; }

private:
    void OnLateUpdate() override;

    std::vector<Member> _members;
};

}  // namespace sandlark::core
