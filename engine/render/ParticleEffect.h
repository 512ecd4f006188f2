#pragma once

#include "engine/art/Sprite.h"
#include "engine/base/Curve.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Random.h"

namespace sandlark {

/// Emits sprites that fly on by themselves, wherever the object goes. Lengths and speeds grow with the object's
/// scale. A `Vec2` named as a range is [least, most]. An effect at rest costs nothing. See docs/drawing.md.
class ParticleEffect final : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Paint(Painter& painter) override;

    /// These four take in the effects below its object. `Play` starts over, and does nothing unless it is live.
    void Play();
    /// Ends the emission; what is in the air flies on.
    void Stop();
    /// Removes what is in the air.
    void Clear();
    /// Whether it emits or has particles in the air.
    bool IsPlaying() const;

    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    /// Tints all its particles.
    void SetColor(Color color) { _color = color; }

private:
    friend class ParticleRunner;

    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float rotation;
        float spin;
        float size;
        /// The object's scale when it was emitted.
        float scale;
        float age;
        float lifetime;
        int sprite;
        Color color;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Start();
    /// Gives whether there is more to do.
    bool Advance();
    void RunEmitter(float seconds);
    void Emit(int count);
    float Pick(Vec2 range) { return _random.Range(range.x, range.y); }
    Color ColorAt(float life) const;

    std::vector<Sprite> _sprites;
    int _burst = 0;
    float _rate = 0;
    float _duration = 0;
    float _delay = 0;
    bool _loop = false;
    bool _playOnEnable = true;
    bool _destroyWhenDone = false;
    bool _realTime = false;
    float _direction = 0;
    float _spread = 360;
    float _radius = 0;
    Vec2 _area;
    Vec2 _speed{1, 1};
    Vec2 _lifetime{1, 1};
    Vec2 _size{0.2f, 0.2f};
    Vec2 _rotation;
    Vec2 _spin;
    float _gravity = 0;
    float _drag = 0;
    bool _alignToVelocity = false;
    bool _additive = false;
    Color _color;
    std::vector<Color> _palette;
    std::vector<Color> _colorOverLife;
    Curve _sizeOverLife{};
    Curve _alphaOverLife{};

    RandomSource _random{0};
    std::vector<Particle> _particles;
    /// Seconds into the current cycle; negative during the delay.
    float _time = 0;
    /// The fraction of a particle that the rate has built up.
    float _owed = 0;
    bool _emitting = false;
    bool _burstIsDue = false;
    bool _running = false;
};

}  // namespace sandlark
