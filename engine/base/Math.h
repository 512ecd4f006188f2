#pragma once

#include <cmath>

namespace sandlark {

inline constexpr float Pi = 3.14159265358979f;

constexpr float Radians(float degrees) {
    return degrees * (Pi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / Pi);
}
constexpr float Clamp(float value, float low, float high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}
/// -1 or 1; zero counts as positive.
constexpr float Sign(float value) {
    return value < 0 ? -1.f : 1.f;
}
/// Blends numbers, vectors or colours; `t` is not clamped.
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return from + (to - from) * t;
}
/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
constexpr float MoveTowards(float from, float to, float maxStep) {
    return Clamp(to, from - maxStep, from + maxStep);
}
/// The same direction in [0, 360).
inline float WrapAngle(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    return wrapped < 360 ? wrapped : 0;
}
/// The shortest signed turn between two directions, in (-180, 180].
inline float DeltaAngle(float from, float to) {
    const float turn = WrapAngle(to - from);
    return turn > 180 ? turn - 360 : turn;
}

/// A point or a direction; y is up and angles are counter-clockwise degrees everywhere.
struct Vec2 {
    float x = 0;
    float y = 0;

    static Vec2 FromAngle(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator/(Vec2 other) const { return {x / other.x, y / other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float SquaredLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SquaredLength()); }
    float Angle() const { return Degrees(std::atan2(y, x)); }
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y); }
    /// Of length 1, or zero when shorter than 0.00001.
    Vec2 Normalized() const {
        const float length = Length();
        return length < 1e-5f ? Vec2() : *this / length;
    }
    Vec2 ClampedLength(float maxLength) const {
        const float length = Length();
        return length > maxLength ? *this * (maxLength / length) : *this;
    }
    /// Turned by the angle of the unit vector `direction`.
    constexpr Vec2 Rotated(Vec2 direction) const {
        return {x * direction.x - y * direction.y, x * direction.y + y * direction.x};
    }
    Vec2 Rotated(float degrees) const { return Rotated(FromAngle(degrees)); }
};

constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
constexpr float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    return Distance(from, to) <= maxStep ? to : from + (to - from).ClampedLength(maxStep);
}

/// An upright rectangle.
struct Rect {
    Vec2 min;
    Vec2 max;

    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Center() const { return (min + max) / 2; }
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    constexpr bool Overlaps(Rect other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
    constexpr Vec2 Nearest(Vec2 p) const { return {Clamp(p.x, min.x, max.x), Clamp(p.y, min.y, max.y)}; }
    constexpr bool operator==(const Rect&) const = default;
};

/// Channels from 0 to 1, alpha not premultiplied; white unless set.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr bool operator==(const Color&) const = default;
};

/// A placement in the plane: scale (negative mirrors), then rotation, then translation.
struct Pose {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
    /// Cosine and sine of `rotation`.
    Vec2 direction{1, 0};

    static Pose Of(Vec2 position, float rotation, Vec2 scale = {1, 1}) {
        return {position, rotation, scale, rotation == 0 ? Vec2{1, 0} : Vec2::FromAngle(rotation)};
    }

    /// -1 where the pose is a mirror image, so that local turns go the other way round.
    constexpr float Handedness() const { return Sign(scale.x) * Sign(scale.y); }
    constexpr Vec2 ToWorld(Vec2 local) const { return position + (local * scale).Rotated(direction); }
    constexpr Vec2 ToLocal(Vec2 world) const {
        const Vec2 turned = (world - position).Rotated(Vec2{direction.x, -direction.y});
        return {scale.x == 0 ? 0 : turned.x / scale.x, scale.y == 0 ? 0 : turned.y / scale.y};
    }
    /// Where a child with the given local pose ends up. Uneven scales never shear it.
    constexpr Pose Then(const Pose& local) const {
        const float hand = Handedness();
        return {ToWorld(local.position), rotation + hand * local.rotation, scale * local.scale,
                direction.Rotated(Vec2{local.direction.x, hand * local.direction.y})};
    }
};

}  // namespace sandlark
