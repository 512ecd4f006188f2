#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace sandlark::arcade_modes::pixel_action {

/// A piece of gear lying about for a character to take: a weapon, a hat or a jacket. A character that wears it hides
/// it and carries it along; dropped, it lies where the character stands.
class WeaponCheker final : public Component {
public:
    void Describe(Fields& fields) override;

    enum Kind { Weapon = 0, Hat = 1, Jacket = 2 };

    /// Which of the wearer's models it shows.
    int Id() const { return _id; }
    int Index() const { return _indexItem; }
    bool IsGun() const { return _isGun; }
    float Dist() const { return _dist; }
    int ActionAttack() const { return _actionAttack; }
    bool IsEqup() const { return _isEqup; }

    /// Put on (hidden) or taken off (back in the world where its carrier is, with the tilt that it had).
    void ChangedEqup(bool isEqup);
    /// Carries it at the attachment point.
    void AddParent(SceneObject& parent);

private:
    int _id = 0;
    int _indexItem = Weapon;
    /// What is hidden, carried and dropped; its own object unless set.
    Ref<SceneObject> _parent;
    Vec2 _position;
    /// Carried upright; anything else lies along the arm.
    bool _isJacket = false;
    bool _isGun = false;
    /// The reach that it gives a non-player wearer.
    float _dist = 0.6f;
    /// 0 swipes, anything else stabs.
    int _actionAttack = 0;

    bool _isEqup = false;
};

}  // namespace sandlark::arcade_modes::pixel_action
