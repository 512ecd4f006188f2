#pragma once

#include "engine/art/Sprite.h"
#include "engine/scene/Component.h"

namespace sandlark {

class SpriteRenderer;

/// Lets damage stamps mark the `SpriteRenderer` on its object, while it is live.
class DestructibleSprite final : public Component {
public:
    bool IsDamaged() const;
    /// Removes all marks.
    void Rebuild();
    /// Shows another sprite, unmarked.
    void SetSprite(Sprite sprite);
    /// Shows another sprite with the same pivot under the marks that this one has: a face that changes keeps its
    /// wounds.
    void Repaint(Sprite sprite);

private:
    friend class Stamper;

    void OnLoaded() override;
    bool HasPicture() const;
    Pose PicturePose() const;
    Rect WorldBounds() const;
    /// Paints `mark`, placed in the world by `pose`, if it lands within `reach` of the sprite.
    void Stamp(const Sprite& mark, const Pose& pose, float reach);

    Ref<SpriteRenderer> _renderer;
};

/// Late in the frame in which it is enabled, paints its sprite onto every destructible sprite under its object,
/// and then destroys that object.
class DamageStamp final : public Component {
public:
    void Describe(Fields& fields) override;

    /// In world units, times the object's scale.
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }

private:
    friend class Stamper;

    void OnEnable() override;

    Sprite _sprite;
    Vec2 _size{0.2f, 0.2f};
    /// Turns each stamp differently, so that no two wounds look alike.
    bool _randomAngle = true;
};

}  // namespace sandlark
