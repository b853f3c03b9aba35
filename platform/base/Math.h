#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <numbers>

// These vectors are not zeroed by default: write `Vec3 position{};`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegreesToRadians = kPi / 180;
inline constexpr float kRadiansToDegrees = 180 / kPi;

constexpr float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

// Every Lerp clamps `t` to 0..1.
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * Clamp01(t); }

// Where `value` lies between the two, clamped to 0..1; 0 for an empty span.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// Halves go to the even neighbour.
inline int RoundToInt(float value) { return int(std::nearbyint(value)); }

template <int N>
float Length(glm::vec<N, float> v) {
  return glm::length(v);
}
template <int N>
float Distance(glm::vec<N, float> a, glm::vec<N, float> b) {
  return glm::length(a - b);
}
// A zero vector stays zero.
template <int N>
glm::vec<N, float> Normalized(glm::vec<N, float> v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : glm::vec<N, float>(0);
}

inline float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}
template <int N>
glm::vec<N, float> MoveTowards(glm::vec<N, float> from, glm::vec<N, float> to, float maxStep) {
  const float distance = Distance(from, to);
  return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

// Angles are degrees, anticlockwise from the x axis.
inline float AngleOf(Vec2 direction) { return std::atan2(direction.y, direction.x) * kRadiansToDegrees; }
inline Vec2 Rotated(Vec2 v, float degrees) {
  const float c = std::cos(degrees * kDegreesToRadians), s = std::sin(degrees * kDegreesToRadians);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

struct Rect {
  Vec2 min{}, max{};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * .5f; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& o) const { return !Intersection(o).IsEmpty(); }
  Rect Intersection(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
  bool operator==(const Rect&) const = default;
};

// A 2D affine map, given by the images of the two axes and of the origin.
struct Affine {
  Vec2 x{1, 0}, y{0, 1}, origin{0, 0};

  Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
  Vec2 operator()(Vec2 p) const { return Direction(p) + origin; }
  Affine operator*(const Affine& inner) const {
    return {Direction(inner.x), Direction(inner.y), (*this)(inner.origin)};
  }
  // The bounding box of the mapped rectangle.
  Rect Bounds(const Rect& r) const {
    const Vec2 half = r.Size() * .5f, centre = (*this)(r.Center());
    const Vec2 reach = glm::abs(x) * half.x + glm::abs(y) * half.y;
    return {centre - reach, centre + reach};
  }
  // A collapsed map inverts to the map that sends everything to the origin.
  Affine Inverse() const {
    const float determinant = x.x * y.y - x.y * y.x;
    if (determinant == 0) return {{0, 0}, {0, 0}, {0, 0}};
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, {0, 0}};
    inverse.origin = -inverse.Direction(origin);
    return inverse;
  }
};
