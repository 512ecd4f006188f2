/*
 * Keeps a list of weighted targets and moves its own object to their centre late in the frame,
 * dropping members whose object is gone.
 */
#include "core/camera/CameraTargetGroup.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace sandlark::core {

void CameraTargetGroup::AddMember(Ref<SceneObject> target, float weight, float radius) {
    if (target) _members.push_back({target, weight, radius});
}

void CameraTargetGroup::RemoveMember(const SceneObject& target) {
    std::erase_if(_members, [&](const Member& member) { return member.target.Get() == &target; });
}

void CameraTargetGroup::OnLateUpdate() {
    std::erase_if(_members, [](const Member& member) { return !member.target; });
    Vec2 sum;
    float weights = 0;
    for (const Member& member : _members) {
        if (member.weight <= 0) continue;
        sum += member.target->Position() * member.weight;
        weights += member.weight;
    }
    // Weight 1 at x 0 and weight 3 at x 4 give 12 / 4 = 3; without weights there is nothing to
    // divide by.
    if (weights > 0) Object().SetPosition(sum / weights);
}

}  // namespace sandlark::core
