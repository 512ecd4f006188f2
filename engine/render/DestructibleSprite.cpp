#include "engine/render/DestructibleSprite.h"

#include "engine/art/Geometry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Random.h"
#include "engine/scene/System.h"

namespace sandlark {

/// Applies the frame's damage stamps.
class Stamper final : public System {
public:
    void Add(DestructibleSprite& target) {
        if (_targets.size() == _targets.capacity()) std::erase(_targets, nullptr);
        _targets.emplace_back(target);
    }
    void Add(DamageStamp& stamp) { _stamps.emplace_back(stamp); }

private:
    void LateFrame() override {
        for (const Ref<DamageStamp>& stamp : _stamps) {
            if (stamp && stamp->IsLive()) Apply(*stamp);
        }
        _stamps.clear();
    }

    void Apply(DamageStamp& stamp) {
        Destroy(stamp.Object());
        if (!stamp._sprite) return;
        const Pose& place = stamp.Object().WorldPose();
        const Pose pose = Pose::Of(place.position, stamp._randomAngle ? _random.Range(0.f, 360.f) : place.rotation,
                                   stamp._size * place.scale / stamp._sprite.Bounds().Size());
        for (const Ref<DestructibleSprite>& target : _targets) {
            if (target && target->IsLive()) target->Stamp(stamp._sprite, pose);
        }
    }

    std::vector<Ref<DestructibleSprite>> _targets;
    std::vector<Ref<DamageStamp>> _stamps;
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

void DestructibleSprite::Stamp(const Sprite& mark, const Pose& pose) {
    if (!_renderer || !_renderer->_sprite) return;
    SpriteRenderer& renderer = *_renderer;
    const Rect bounds = renderer._sprite.Bounds();
    Pose picture = renderer.Flipped(Object().WorldPose());
    picture.scale = picture.scale * renderer.Size() / bounds.Size();

    // A contact point lies on the very edge, or just off it, so the inner half of the mark counts as the point.
    const Vec2 point = picture.ToLocal(pose.position);
    const float reach = Abs(mark.Bounds().Size() * pose.scale).x / 4;
    if (!(Distance(picture.ToWorld(bounds.Nearest(point)), pose.position) <= reach)) return;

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
