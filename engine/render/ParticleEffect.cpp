/*
 * Emits, moves and draws particles. `Start` resets the clock and hands the effect to
 * `ParticleRunner`, whose late frame calls `Advance` until that gives false. `Advance` moves and
 * ages the particles, drops the old ones and then lets `RunEmitter` add new ones through `Emit`.
 * Particles are kept in world space, so `Paint` needs no pose of the object.
 */
#include "engine/render/ParticleEffect.h"

#include "engine/art/Geometry.h"
#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"
#include "engine/scene/System.h"
#include "engine/scene/Time.h"

namespace sandlark {
namespace {

constexpr int MaxParticles = 500;
// A stalled frame must not fling real-time particles away.
constexpr float MaxStep = 0.1f;

template <class Visit>
void ForEachEffect(SceneObject& top, Visit visit) {
    top.ForEach([&](SceneObject& object) {
        for (const auto& component : object.Components()) {
            if (auto* effect = dynamic_cast<ParticleEffect*>(component.get())) visit(*effect);
        }
    });
}

float FactorAt(const Curve& curve, float life) {
    return curve.keys.empty() ? 1 : curve.Evaluate(life);
}

}  // namespace

/// Advances the effects that are playing, late in the frame, when their objects are in place.
class ParticleRunner final : public System {
public:
    void Run(ParticleEffect& effect) {
        // Effects draw on numbers of their own, so that changing one never changes the game.
        effect._random = RandomSource(_seeds.Bits());
        // Playing an effect that is already listed gives it a new seed but no second entry, which
        // would advance it twice a frame.
        if (!std::exchange(effect._running, true)) _effects.emplace_back(effect);
    }

private:
    void LateFrame() override {
        // The test does the advancing itself, and drops effects that are gone, not live or
        // finished.
        std::erase_if(_effects, [](const Ref<ParticleEffect>& effect) {
            if (effect) effect->_running = effect->IsLive() && effect->Advance();
            return !effect || !effect->_running;
        });
    }

    std::vector<Ref<ParticleEffect>> _effects;
    RandomSource _seeds{1};
};

void ParticleEffect::Describe(Fields& fields) {
    Drawable::Describe(fields);
    FIELDS(_sprites, _space, _burst, _rate, _duration, _delay, _loop, _playOnEnable, _destroyWhenDone, _realTime);
    FIELDS(_direction, _spread, _radius, _area, _speed, _lifetime, _size, _rotation, _spin, _gravity, _drag);
    FIELDS(_alignToVelocity, _additive, _color, _palette, _colorOverLife, _sizeOverLife, _alphaOverLife);
}

void ParticleEffect::Play() {
    ForEachEffect(Object(), [](ParticleEffect& effect) { effect.Start(); });
}

void ParticleEffect::Stop() {
    ForEachEffect(Object(), [](ParticleEffect& effect) { effect._emitting = false; });
}

void ParticleEffect::Clear() {
    ForEachEffect(Object(), [](ParticleEffect& effect) { effect._particles.clear(); });
}

bool ParticleEffect::IsPlaying() const {
    bool playing = false;
    ForEachEffect(Object(), [&](ParticleEffect& effect) { playing |= effect._emitting || !effect._particles.empty(); });
    return playing;
}

void ParticleEffect::OnEnable() {
    if (_playOnEnable) Start();
}

void ParticleEffect::OnDisable() {
    _emitting = false;
    _particles.clear();
    SetShown(false);
}

void ParticleEffect::Start() {
    // Not `IsLive`: a parent's creation call may play it ahead of its own enable call.
    if (!Enabled() || !Object().IsActive()) return;
    // A negative clock is the delay still to run. Particles of an earlier run stay in the air.
    _time = -_delay;
    _owed = 0;
    _emitting = _burstIsDue = true;
    SystemOf<ParticleRunner>().Run(*this);
}

bool ParticleEffect::Advance() {
    const float seconds = std::min(_realTime ? Time::RealDelta() : Time::Delta(), MaxStep);
    // The exponential makes drag independent of the frame rate: with a drag of 2, two steps of
    // 0.05 slow as much as one of 0.1, to about 82%.
    const float slowing = std::exp(-_drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity.y -= _gravity * particle.scale * seconds;
        particle.velocity *= slowing;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // Comes before the emitter, so that the dead make room under `MaxParticles`. It also keeps
    // `life` below 1 in `Paint`.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (_emitting) RunEmitter(seconds);

    SetShown(!_particles.empty());
    if (_emitting || !_particles.empty()) return true;
    if (!_destroyWhenDone) return false;
    // This effect is done by now, so the answer is about those below it, which would go with the
    // object.
    if (IsPlaying()) return true;
    Destroy(Object());
    return false;
}

void ParticleEffect::RunEmitter(float seconds) {
    // Only time after the delay counts: a step of 0.1 from -0.04 ends at 0.06 and earns 0.06
    // seconds of the rate.
    const float before = std::max(_time, 0.f);
    _time += seconds;
    if (_time < 0) return;
    if (std::exchange(_burstIsDue, false)) Emit(_burst);

    _owed += _rate * ((_loop ? _time : std::min(_time, _duration)) - before);
    // At 30 a second, steps of 0.05 earn 1.5 each: the first emits 1 and keeps 0.5, the second
    // emits 2.
    const int due = static_cast<int>(_owed);
    _owed -= due;
    Emit(due);

    if (_time < _duration) return;
    _emitting = _loop;
    // With a duration of 1, a clock at 1.03 wraps to 0.03 and a loop bursts again in the next
    // step. With a duration of 0, a loop bursts once and only its rate goes on.
    _burstIsDue = _duration > 0;
    _time = _duration > 0 ? std::fmod(_time, _duration) : 0;
}

void ParticleEffect::Emit(int count) {
    if (count <= 0 || _sprites.empty()) return;
    const Pose pose = Object().DrawPose();
    const float scale = std::sqrt(std::abs(pose.scale.x * pose.scale.y));
    // What exceeds the limit is lost, not owed.
    for (; count > 0 && ParticleCount() < MaxParticles; --count) {
        const Vec2 heading = Vec2::FromAngle(_direction + _spread * Pick({-0.5f, 0.5f}));
        const Vec2 inArea = _area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
        // Scaling before turning mirrors the heading of a flipped object. Normalizing keeps an
        // uneven scale from changing the speed.
        const Vec2 worldHeading = (heading * pose.scale).Rotated(pose.direction).Normalized();
        // The square root spreads the distances evenly over the disc's area: a draw of 0.25 lands
        // at half the radius, which encloses a quarter of it. The least lifetime keeps `Paint`
        // from dividing by zero.
        _particles.push_back({
            .position = pose.ToWorld(inArea + heading * (_radius * std::sqrt(Pick({0, 1})))),
            .velocity = worldHeading * (Pick(_speed) * scale),
            .rotation = Pick(_rotation) + (_alignToVelocity ? worldHeading.Angle() : 0),
            .spin = Pick(_spin),
            .size = Pick(_size) * scale,
            .scale = scale,
            .age = 0,
            .lifetime = std::max(Pick(_lifetime), 0.001f),
            .sprite = _random.Range(0, static_cast<int>(_sprites.size())),
            .color = _palette.empty() ? Color() : _palette[_random.Range(0, static_cast<int>(_palette.size()))],
        });
    }
}

Color ParticleEffect::ColorAt(float life) const {
    Color color = _color;
    color.a *= FactorAt(_alphaOverLife, life);
    if (_colorOverLife.empty()) return color;
    // Four colors make `last` 3, so a life of 0.5 lies at 1.5, halfway between colors 1 and 2.
    const size_t last = _colorOverLife.size() - 1, index = life * last;
    return color * Lerp(_colorOverLife[index], _colorOverLife[std::min(index + 1, last)], life * last - index);
}

void ParticleEffect::Paint(Painter& painter) {
    painter.SetAdditive(_additive);
    for (const Particle& particle : _particles) {
        const Sprite& sprite = _sprites[particle.sprite];
        const Rect bounds = sprite.Bounds();
        const float life = particle.age / particle.lifetime;
        // The sprite's longer side gets the particle's size: 0.2 on bounds of 4 by 2 gives a scale
        // of 0.05.
        const float scale = particle.size * FactorAt(_sizeOverLife, life) / std::max(bounds.Size().x, bounds.Size().y);
        const bool aligned = _alignToVelocity && particle.velocity != Vec2();
        painter.SetPose(
            Pose::Of(particle.position, aligned ? particle.velocity.Angle() : particle.rotation, {scale, scale}));
        painter.DrawSprite(sprite, bounds, particle.color * ColorAt(life));
    }
}

}  // namespace sandlark
