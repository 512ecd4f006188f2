/*
 * Collects damage stamps as they are enabled and, once late in the frame, paints each onto the
 * sprites it touches. Targets register when they load and stay listed, while stamps are dropped
 * after one pass. A stamp is tested first against world boxes measured before the pass, then
 * against the picture itself, and only then converted into the picture's own space. Marks go into
 * a second sprite held by the renderer, so the unmarked one stays at hand.
 */
#include "engine/render/DestructibleSprite.h"

#include "engine/art/Geometry.h"
#include "engine/art/MarkedPicture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Random.h"
#include "engine/scene/System.h"

namespace sandlark {

/// Applies the frame's damage stamps.
class Stamper final : public System {
public:
    void Add(DestructibleSprite& target) {
        // Null refs are swept out only when the vector is full, so the sweep runs just before it
        // would grow and not on every add.
        if (_targets.size() == _targets.capacity()) std::erase(_targets, nullptr);
        _targets.emplace_back(target);
    }
    void Add(DamageStamp& stamp) { _stamps.emplace_back(stamp); }

private:
    struct Placed {
        DestructibleSprite* target;
        Rect bounds;
    };

    void LateFrame() override {
        if (_stamps.empty()) return;
        // Once for all stamps, since a blast in a crowd makes hundreds.
        _placed.clear();
        for (const Ref<DestructibleSprite>& target : _targets) {
            if (!target || !target->IsLive() || !target->HasPicture()) continue;
            _placed.push_back({target.Get(), target->WorldBounds()});
        }
        for (const Ref<DamageStamp>& stamp : _stamps) {
            if (stamp && stamp->IsLive()) Apply(*stamp);
        }
        _stamps.clear();
    }

    void Apply(DamageStamp& stamp) {
        // Comes before the sprite check, so that a stamp without a picture is removed too.
        Destroy(stamp.Object());
        if (!stamp._sprite) return;
        const Pose& place = stamp.Object().WorldPose();
        const Pose pose = Pose::Of(place.position, stamp._randomAngle ? _random.Range(0.f, 360.f) : place.rotation,
                                   stamp._size * place.scale / stamp._sprite.Bounds().Size());
        // A contact point lies on the very edge, or just off it, so the inner half of the mark counts as the point.
        const float reach = Abs(stamp._size * place.scale).x / 4;
        const Rect near{place.position - Vec2{reach, reach}, place.position + Vec2{reach, reach}};
        for (const auto& [target, bounds] : _placed) {
            if (bounds.Overlaps(near)) target->Stamp(stamp._sprite, pose, reach);
        }
    }

    std::vector<Ref<DestructibleSprite>> _targets;
    std::vector<Ref<DamageStamp>> _stamps;
    std::vector<Placed> _placed;
    RandomSource _random{1};
};

void DestructibleSprite::OnLoaded() {
    _renderer = Object().GetComponent<SpriteRenderer>();
    if (!_renderer) throw AssetError(Object().Path() + ": a DestructibleSprite needs a SpriteRenderer beside it");
    SystemOf<Stamper>().Add(*this);
}

bool DestructibleSprite::IsDamaged() const {
    return static_cast<bool>(_renderer->_marked);
}

void DestructibleSprite::Rebuild() {
    _renderer->_marked = {};
}

void DestructibleSprite::SetSprite(Sprite sprite) {
    _renderer->SetSprite(std::move(sprite));
}

void DestructibleSprite::Repaint(Sprite sprite) {
    SpriteRenderer& renderer = *_renderer;
    // Must come before the move below, which gives `sprite` away. An undamaged picture gets no
    // marked copy, so `IsDamaged` stays false.
    renderer._marked = renderer._marked ? MarkedPicture::Remarked(renderer._marked, sprite) : Sprite();
    renderer._sprite = std::move(sprite);
}

bool DestructibleSprite::HasPicture() const {
    return _renderer && _renderer->_sprite;
}

Pose DestructibleSprite::PicturePose() const {
    Pose picture = _renderer->Flipped(Object().WorldPose());
    picture.scale = picture.scale * _renderer->Size() / _renderer->_sprite.Bounds().Size();
    return picture;
}

Rect DestructibleSprite::WorldBounds() const {
    return BoundsInWorld(_renderer->_sprite.Bounds(), PicturePose());
}

void DestructibleSprite::Stamp(const Sprite& mark, const Pose& pose, float reach) {
    SpriteRenderer& renderer = *_renderer;
    const Rect bounds = renderer._sprite.Bounds();
    const Pose picture = PicturePose();
    const Vec2 point = picture.ToLocal(pose.position);
    // The nearest point is sought in the picture's space but the gap is measured in the world, so
    // `reach` means the same at any scale. The negated test also turns away a NaN distance.
    if (!(Distance(picture.ToWorld(bounds.Nearest(point)), pose.position) <= reach)) return;

    // The mark takes on the picture's pose when drawn, so that pose is divided out here: a mark at
    // scale 1 on a picture at scale 2 is painted at 0.5.
    const Pose local =
        Pose::Of(point, (pose.rotation - picture.rotation) * picture.Handedness(), pose.scale / picture.scale);
    renderer._marked = (renderer._marked ? renderer._marked : renderer._sprite).Marked(mark, local);
}

void DamageStamp::Describe(Fields& fields) {
    FIELDS(_sprite, _size, _randomAngle);
}

void DamageStamp::OnEnable() {
    SystemOf<Stamper>().Add(*this);
}

}  // namespace sandlark
